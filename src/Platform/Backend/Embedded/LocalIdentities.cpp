/*
 * Plays the Google and Apple sign-in with scripted account choices. A picker reads its script and
 * has `IdentityTokens` issue a random token, which stands for a grant: the purpose, the proven
 * login and, for Apple, a hashed nonce. Verifying looks the grant up and returns its login, so a
 * token means something only to the object that issued it.
 */
#include "Platform/Backend/Embedded/LocalIdentities.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/Text.h"
#include "Platform/Security/Crypto.h"

namespace Brindle {

namespace {

// A scripted failure comes before the empty address, which counts as the user closing the picker.
// The result refers to the script itself.
const PickerScript& Pick(const PickerScript& script) {
    if (script.Failure) {
        std::rethrow_exception(script.Failure);
    }
    if (script.Email.empty()) {
        throw AccountPickerError("No account was chosen", "Canceled");
    }
    return script;
}

std::string DisplayNameOf(const PickerScript& account) {
    // Trimming removes the space that is left over when either name is empty.
    return std::string(Trim(account.GivenName + " " + account.FamilyName));
}

bool Includes(AppleLoginOptions options, AppleLoginOptions wanted) {
    return options == wanted || options == AppleLoginOptions::FullNameAndEmail;
}

} // namespace

std::string IdentityTokens::IssueGoogleToken(const std::string& email, const std::string& displayName) {
    return Issue({Purpose::Google, {"google.com", email, displayName}});
}

std::string IdentityTokens::IssueAppleToken(const std::string& email, const std::string& displayName,
                                            const std::string& hashedNonce) {
    return Issue({Purpose::Apple, {"apple.com", email, displayName}, hashedNonce});
}

std::string IdentityTokens::IssueCustomToken(const std::string& appleToken, const std::string& hashedNonce) {
    // The Apple token is checked first, so a bad one throws before anything is issued. The new
    // grant keeps its login, with "apple.com" as the provider.
    return Issue({Purpose::Custom, Check(appleToken, Purpose::Apple, hashedNonce)});
}

Login IdentityTokens::Verify(const GoogleCredential& credential) const {
    return Check(credential.IdToken, Purpose::Google);
}

Login IdentityTokens::Verify(const AppleCredential& credential) const {
    // The token was issued with the hash, while the credential brings the raw nonce; hashing it
    // here makes the two comparable.
    return Check(credential.IdToken, Purpose::Apple, Crypto::Sha256Hex(credential.RawNonce));
}

Login IdentityTokens::VerifyCustomToken(const std::string& token) const {
    return Check(token, Purpose::Custom);
}

std::string IdentityTokens::Issue(Grant grant) {
    // The token is 32 random bytes as 64 hex digits and says nothing by itself. Checking leaves
    // the grant in place, so a token can be presented more than once.
    return _grants.emplace(Crypto::ToHex(Crypto::RandomBytes(32)), std::move(grant)).first->first;
}

Login IdentityTokens::Check(const std::string& token, Purpose purpose, const std::string& hashedNonce) const {
    const auto grant = _grants.find(token);
    // All three must match: a Google token is refused as a custom token, and an Apple token with
    // another nonce. The error does not tell which one failed.
    if (grant == _grants.end() || grant->second.IssuedFor != purpose || grant->second.HashedNonce != hashedNonce) {
        throw BackendError(BackendErrorCode::InvalidCredential, "The token is not valid");
    }
    return grant->second.Proven;
}

Task<GoogleSignInUser> LocalGoogleSignIn::SignIn(GoogleSignInConfiguration configuration) {
    Requests.push_back(configuration);
    co_await NextFrame();
    // The script is read after the frame, so it can still be changed once the call has begun. If
    // picking throws, the former choice remains for silent sign-ins.
    _picked = Pick(Script);
    co_return Describe(configuration);
}

Task<GoogleSignInUser> LocalGoogleSignIn::SignInSilently(GoogleSignInConfiguration configuration) {
    Requests.push_back(configuration);
    co_await NextFrame();
    // Uses the account of the last successful `SignIn` and does not look at the script.
    if (!_picked || FailsSilentSignIn) {
        throw AccountPickerError("Nobody is signed in", "SignInRequired");
    }
    co_return Describe(configuration);
}

// Needs a picked account. Parts that were not requested stay empty, but a token carries the
// address even when `RequestEmail` is false.
GoogleSignInUser LocalGoogleSignIn::Describe(const GoogleSignInConfiguration& configuration) {
    return {
        .Email = configuration.RequestEmail ? _picked->Email : "",
        .IdToken =
            configuration.RequestIdToken ? _tokens.IssueGoogleToken(_picked->Email, DisplayNameOf(*_picked)) : "",
    };
}

Task<AppleIdCredential> LocalAppleSignIn::SignIn(AppleLoginOptions options, std::string hashedNonce) {
    co_await NextFrame();
    const PickerScript& account = Pick(Script);
    AppleIdCredential credential{.IdentityToken =
                                     _tokens.IssueAppleToken(account.Email, DisplayNameOf(account), hashedNonce)};
    // Apple hands out the name and address only at the first authorization. On a repeated one both
    // stay empty here, while the token still proves the address.
    if (!IsRepeatedAuthorization && Includes(options, AppleLoginOptions::Email)) {
        credential.Email = account.Email;
    }
    if (!IsRepeatedAuthorization && Includes(options, AppleLoginOptions::FullName)) {
        credential.FullName = {account.GivenName, account.FamilyName};
    }
    co_return credential;
}

Task<AppleIdCredential> LocalAppleSignIn::QuickSignIn(std::string hashedNonce) {
    // With no options the credential has neither name nor address, only the token.
    return SignIn(AppleLoginOptions::None, std::move(hashedNonce));
}

} // namespace Brindle
