/*
 * Answers the app's calls to named server functions from local data. `Call` waits for the link,
 * looks the name up in a fixed table and runs the matching handler, which takes the argument map
 * and returns the answer. Handlers that write act for the signed-in user, whose id they take from
 * the accounts or compare with the one in the arguments. Errors leave as `BackendError`, except in
 * `GetCustomAuthToken`, which puts them into its answer.
 */
#include "Platform/Backend/Embedded/EmbeddedFunctions.h"

#include "Engine/Core/Text.h"
#include "Platform/Backend/Embedded/BackendLink.h"
#include "Platform/Backend/Embedded/DocumentTable.h"
#include "Platform/Backend/Embedded/EmbeddedAccounts.h"
#include "Platform/Backend/Embedded/LocalIdentities.h"
#include "Platform/Device/DeviceInformation.h"

#include <fmt/format.h>

namespace Brindle {

namespace {

// A missing value and one of another type give the same error. The result refers into `data` and
// must not outlive it.
template <typename T>
const T& Argument(const DocumentMap& data, std::string_view key) {
    const T* value = FieldOf(data, key).TryAs<T>();
    if (value == nullptr) {
        throw BackendError(BackendErrorCode::InvalidArgument, fmt::format("\"{}\" is missing or of a wrong type", key));
    }
    return *value;
}

// Nothing is looked up: the city is the one that the time zone is named after.
DocumentMap LocationOf(const DeviceDescription& device) {
    // The last slash counts: "America/Argentina/Buenos_Aires" gives "Buenos Aires". "UTC" has no
    // slash and "Etc/GMT+3" names no place, so both give an empty city.
    const std::size_t slash = device.TimeZone.rfind('/');
    const bool namesCity = slash != std::string::npos && !device.TimeZone.starts_with("Etc/");
    return {
        {"Country", device.CountryCode},
        {"City", namesCity ? ReplaceAll(device.TimeZone.substr(slash + 1), "_", " ") : ""},
        {"TimeZone", device.TimeZone},
    };
}

} // namespace

EmbeddedFunctions::EmbeddedFunctions(BackendLink& link, BackendControls& controls, DocumentTable& documents,
                                     AccountTable& accountTable, EmbeddedAccounts& accounts, IdentityTokens& tokens,
                                     IDeviceInformation& device)
    : _link(link), _controls(controls), _documents(documents), _accountTable(accountTable), _accounts(accounts),
      _tokens(tokens), _device(device) {}

Task<std::optional<DocumentValue>> EmbeddedFunctions::Call(std::string name, DocumentMap data) {
    using Function = DocumentValue (EmbeddedFunctions::*)(const DocumentMap&);
    // The names are the ones callers pass, and they differ from the handlers' names in places. A
    // new function needs an entry here to be reachable.
    static constexpr std::pair<std::string_view, Function> Functions[] = {
        {"UpdateUserLocationDataWithGoogle", &EmbeddedFunctions::StoreLocation},
        {"UpdateUserLocationData", &EmbeddedFunctions::TellLocation},
        {"ConsoleHelper", &EmbeddedFunctions::RunConsoleTask},
        {"SaveReferralRewards", &EmbeddedFunctions::SaveReferralRewards},
        {"GetCustomAuthToken", &EmbeddedFunctions::GetCustomAuthToken},
    };

    // Read before the wait, so switching the control affects only calls that start later. While it
    // is set no handler runs, and even an unknown name gets an empty answer instead of `NotFound`.
    const bool answersNothing = _controls.FunctionsAnswerNothing;
    co_await _link.Reach(BackendCall::Function);
    if (answersNothing) {
        co_return std::nullopt;
    }
    for (const auto& [knownName, function] : Functions) {
        if (knownName == name) {
            co_return (this->*function)(data);
        }
    }
    throw BackendError(BackendErrorCode::NotFound, fmt::format("There is no function \"{}\"", name));
}

DocumentValue EmbeddedFunctions::StoreLocation(const DocumentMap&) {
    // The arguments are ignored. What is stored is the answer of `TellLocation` plus the country's
    // full name, and unlike there somebody must be signed in.
    DocumentMap location = LocationOf(_device.Description());
    location["FullCountryName"] = _device.Description().CountryName;
    MergeIntoUser(_accounts.RequireUserId(), {{"UserGeoData", location}});
    return true;
}

DocumentValue EmbeddedFunctions::TellLocation(const DocumentMap&) {
    return LocationOf(_device.Description());
}

// Like a remote server it does not sign the app out; the caller does that next.
DocumentValue EmbeddedFunctions::RunConsoleTask(const DocumentMap& data) {
    // Any other task is answered with false before the user id is looked at. A deletion for
    // somebody else throws instead.
    if (FieldOf(data, "task") != DocumentValue("delete")) {
        return false;
    }
    _accountTable.Delete(RequireOwnUserId(data));
    return true;
}

DocumentValue EmbeddedFunctions::SaveReferralRewards(const DocumentMap& data) {
    MergeIntoUser(RequireOwnUserId(data), {{"ReferralInfo", DocumentMap{{"RefereeProcessed", true}}}});
    return true;
}

DocumentValue EmbeddedFunctions::GetCustomAuthToken(const DocumentMap& data) {
    // The caller has to look at "type", since a failure is an ordinary answer with a null token.
    // The nonce must be the hashed one that the Apple token was issued with, as it is compared
    // unchanged.
    try {
        const auto& payload = Argument<DocumentMap>(data, "payload");
        const std::string token = _tokens.IssueCustomToken(Argument<std::string>(payload, "idToken"),
                                                           Argument<std::string>(payload, "nonce"));
        return DocumentMap{{"type", "success"}, {"details", ""}, {"token", token}};
    } catch (const BackendError& error) {
        return DocumentMap{{"type", "error"}, {"details", error.what()}, {"token", nullptr}};
    }
}

// A missing id throws `InvalidArgument`, no signed-in user `Unauthenticated`, and another user's
// id `PermissionDenied`.
std::string EmbeddedFunctions::RequireOwnUserId(const DocumentMap& data) const {
    const auto& userId = Argument<std::string>(data, "userId");
    if (userId != _accounts.RequireUserId()) {
        throw BackendError(BackendErrorCode::PermissionDenied, "That is not the signed-in user");
    }
    return userId;
}

// While the controls withhold or delay the user document, calls that write to it fail with
// `NotFound`.
void EmbeddedFunctions::MergeIntoUser(const std::string& userId, const DocumentMap& fields) {
    // A merge would create a document without app data, which the app would take for the user.
    if (!_documents.Get(UserDocumentPath(userId)).Exists) {
        throw BackendError(BackendErrorCode::NotFound, "The user has no document");
    }
    _documents.Merge(UserDocumentPath(userId), fields);
}

} // namespace Brindle
