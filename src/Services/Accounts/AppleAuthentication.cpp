/*
 * Signs a player in with an Apple account, either by handing the picker's token straight to the
 * accounts backend or by first trading it for a custom token. Both ways make a fresh nonce, pass
 * its hash to the picker through `Request`, and conclude with the resulting proof. Failures in the
 * picking stage go to the caller's handler and are also reported as exceptions, while the returned
 * task yields nothing.
 */
#include "Services/Accounts/AppleAuthentication.h"

#include "Engine/Core/EventBus.h"
#include "Engine/Core/Text.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Logging/ExceptionThrowerScript.h"
#include "Platform/Backend/BackendServices.h"
#include "Platform/Security/Crypto.h"
#include "Services/Analytics/WrapperAnalyticsEvents.h"

namespace Brindle {

namespace {

using SignInPayload = AppleAuthenticationScript::SignInPayload;

// Counts characters in `PickAccount`, but random bytes before encoding in
// `AppleCustomAuthentication`.
constexpr int NonceLength = 32;
constexpr char NonceAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";

/// Call it in a catch block.
void FailAndReport(const IAuthentication::FailureHandler& onSignInFail) {
    // Taken first, while the exception is still being handled; outside a catch block it would be
    // null. The handler runs before the error is reported.
    const std::exception_ptr error = std::current_exception();
    onSignInFail(nullptr);
    ExceptionThrowerScript::ThrowExceptionInCoroutine(error);
}

// A field that holds something other than text reads as empty, so callers can compare the result
// without checking its type.
std::string TextOf(const DocumentMap& map, std::string_view key) {
    const std::string* text = FieldOf(map, key).TryAs<std::string>();
    return text ? *text : "";
}

} // namespace

Task<SignInPayload> AppleAuthenticationScript::SignIn(AppleLoginOptions options, std::string hashedNonce) {
    return Request([&] { return _picker.SignIn(options, hashedNonce); });
}

Task<SignInPayload> AppleAuthenticationScript::QuickSignIn(std::string hashedNonce) {
    return Request([&] { return _picker.QuickSignIn(hashedNonce); });
}

// Shared path of both sign-in calls. It turns a picker error into `AppleSignInException`, with the
// reason on a second line; exceptions of other types pass through unchanged.
Task<SignInPayload> AppleAuthenticationScript::Request(std::function<Task<AppleIdCredential>()> send) {
    if (!_picker.IsSupported()) {
        throw AppleSignInException("Sign in with Apple is not supported here");
    }
    try {
        const AppleIdCredential credential = co_await send();
        // The name may be absent, which gives empty text; otherwise "Ann" and "Lee" become "Ann
        // Lee".
        const auto& name = credential.FullName;
        co_return SignInPayload{credential.Email, credential.IdentityToken,
                                name ? name->Given + " " + name->Family : ""};
    } catch (const AccountPickerError& error) {
        throw AppleSignInException(fmt::format("{}\nReason: {}", error.what(), error.Reason));
    }
}

IAuthentication::Outcome AppleAuthentication::AuthorizeAsync(FailureHandler onSignInFail) {
    const auto picked = co_await PickAccount(onSignInFail);
    if (!picked) {
        co_return std::nullopt;
    }
    // Must be asked before the sign-in, which may itself add Apple to the address's methods and
    // make a new account look old.
    const bool isNew = co_await IsNewAccount(picked->Result.Email);
    const IAccounts::User user = co_await Conclude(_accounts.SignIn(picked->Proof), onSignInFail, LogName::Yes);
    // The sign-up event needs both a concluded sign-in and an address that had no Apple method
    // before it.
    if (user && isNew) {
        EventBus::Emit(WrapperAnalyticsEvents::SignUpSuccessful);
    }
    // These are the email and name from the picker, not values read back from the backend's user.
    co_return picked->Result;
}

IAuthentication::Outcome AppleAuthentication::LinkAccountAsync(FailureHandler onSignInFail) {
    const auto picked = co_await PickAccount(onSignInFail);
    if (!picked) {
        co_return std::nullopt;
    }
    // Linking attaches the proof through the base class, with no new-account check and no sign-up
    // event.
    co_return co_await Link(picked->Proof, picked->Result, onSignInFail);
}

std::string AppleAuthentication::GetRandomNonce(int length) {
    if (length <= 0) {
        throw std::invalid_argument("Expected nonce to have positive length");
    }
    return Crypto::RandomText(length, NonceAlphabet);
}

std::string AppleAuthentication::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    return Crypto::Sha256Hex(rawNonce);
}

// The picker gets only the hash, while the raw nonce travels with the token in `Proof`, so the
// receiver can hash it and compare it with the nonce the token was issued for. On failure the
// handler has already been called, so callers just return nothing.
Task<std::optional<AppleAuthentication::PickedAccount>> AppleAuthentication::PickAccount(FailureHandler onSignInFail) {
    try {
        const std::string rawNonce = GetRandomNonce(NonceLength);
        const SignInPayload payload =
            co_await _appleAuth.SignIn(AppleLoginOptions::FullNameAndEmail, GenerateSHA256NonceFromRawNonce(rawNonce));
        co_return PickedAccount{{payload.IdToken, rawNonce}, {payload.Email, payload.Name}};
    } catch (...) {
        FailAndReport(onSignInFail);
        co_return std::nullopt;
    }
}

Task<bool> AppleAuthentication::IsNewAccount(std::string email) {
    // The picker tells the address only the first time.
    if (email.empty()) {
        co_return false;
    }
    // With the methods {"password"}, or none, the account is new; with {"password", "Apple.com"}
    // it is not, as case is ignored.
    const std::vector<std::string> methods = co_await _accounts.SignInMethods(email);
    co_return std::ranges::none_of(methods,
                                   [](const std::string& method) { return Contains(ToLower(method), "apple.com"); });
}

IAuthentication::Outcome AppleCustomAuthentication::AuthorizeAsync(FailureHandler onSignInFail) {
    // Declared outside the `try` because the sign-in and the result after it still need them.
    SignInPayload payload;
    std::optional<std::string> token;
    try {
        // The 32 random bytes become 44 Base64 characters, which are then hashed. That same hash
        // goes to both the picker and the backend function, so the two must stay equal.
        const std::string nonce =
            AppleAuthentication::GenerateSHA256NonceFromRawNonce(Crypto::ToBase64(Crypto::RandomBytes(NonceLength)));
        payload = co_await _appleAuth.SignIn(AppleLoginOptions::FullNameAndEmail, nonce);
        token = co_await GetCustomAuthToken(payload.IdToken, nonce);
    } catch (...) {
        FailAndReport(onSignInFail);
        co_return std::nullopt;
    }
    // The function refused, and `GetCustomAuthToken` has logged the details. There is no exception
    // to report here, so only the handler is called.
    if (!token) {
        onSignInFail(nullptr);
        co_return std::nullopt;
    }
    co_await Conclude(_accounts.SignInWithCustomToken(*token), onSignInFail, LogName::Yes);
    co_return AuthenticationResult{payload.Email, payload.Name};
}

IAuthentication::Outcome AppleCustomAuthentication::LinkAccountAsync(FailureHandler) {
    return FailedTask<std::optional<AuthenticationResult>>(std::logic_error("Linking for iOs is not implemented yet."));
}

Task<std::optional<std::string>> AppleCustomAuthentication::GetCustomAuthToken(std::string idToken, std::string nonce) {
    const DocumentMap request{{"payload", DocumentMap{{"idToken", idToken}, {"nonce", nonce}}}, {"vendor", "apple"}};
    // `answer` must stay a named local, because `response` refers to the map inside it.
    const DocumentValue answer = (co_await _functions.Call("GetCustomAuthToken", request)).value_or(DocumentValue());
    const auto& response = answer.As<DocumentMap>();
    // A refusal is an ordinary answer of type "error" and yields nothing. An exception from the
    // call itself instead passes to the catch block in `AuthorizeAsync`.
    if (TextOf(response, "type") == "error") {
        CDebug::LogError("GetCustomAuthToken failed, details: {}", TextOf(response, "details"));
        co_return std::nullopt;
    }
    co_return TextOf(response, "token");
}

} // namespace Brindle
