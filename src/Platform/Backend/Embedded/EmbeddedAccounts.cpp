/*
 * Holds the signed-in user in `_current` and keeps it in step with the account table. Each account
 * coroutine waits for the link before it touches the table. A sign-in then turns its credential
 * into a `Login` or a checked `AccountUser`, goes through `Create` or `Enter` for the database
 * writes, and ends in `Hold`, which updates the memory and announces the change. Users are
 * compared by pointer, so one sign-in session is one shared object for as long as it lasts.
 */
#include "Platform/Backend/Embedded/EmbeddedAccounts.h"

#include "Engine/Async/Threads.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/Log.h"
#include "Platform/Backend/Embedded/BackendDatabase.h"
#include "Platform/Backend/Embedded/BackendLink.h"
#include "Platform/Backend/Embedded/LocalIdentities.h"

namespace Brindle {

namespace {

// Checks only the shape: the last @ needs text on both sides. "a@b" passes, while "a@" and "@b"
// are refused. The password only has to be non-empty.
void RequireUsable(const EmailCredential& credential) {
    const std::size_t at = credential.Email.rfind('@');
    if (at == std::string::npos || at == 0 || at + 1 == credential.Email.size()) {
        throw BackendError(BackendErrorCode::InvalidArgument, "The e-mail address is badly formed");
    }
    if (credential.Password.empty()) {
        throw BackendError(BackendErrorCode::InvalidArgument, "The password is missing");
    }
}

} // namespace

EmbeddedAccounts::EmbeddedAccounts(BackendLink& link, BackendControls& controls, BackendDatabase& database,
                                   AccountTable& table, IdentityTokens& tokens, AccountOptions& options)
    : _link(link), _controls(controls), _database(database), _table(table), _tokens(tokens), _options(options) {
    try {
        Restore();
    } catch (const BackendError& error) {
        // The readiness check tries again, and keeps the app from signing anybody in for as long as this fails.
        Log::Warning(std::string("The signed-in user cannot be restored yet: ") + error.what());
    }
}

// Takes effect once. `_isRestored` is set after the read and the user document have succeeded, so
// a call that throws leaves the work to be repeated by the next one, from the readiness check or
// an anonymous sign-in.
void EmbeddedAccounts::Restore() {
    if (_isRestored) {
        return;
    }
    const std::optional<AccountUser> user = _table.SignedInUser();
    if (user) {
        _current = std::make_shared<AccountUser>(*user);
        ProvideUserDocument(user->UserId);
    }
    _isRestored = true;
    // At construction nobody listens yet. A later restore, as inside a sign-in, must be heard before that ends.
    Announce();
}

IAccounts::User EmbeddedAccounts::CurrentUser() const {
    return _current;
}

std::string EmbeddedAccounts::RequireUserId() const {
    if (!_current) {
        throw BackendError(BackendErrorCode::Unauthenticated, "Nobody is signed in");
    }
    return _current->UserId;
}

Task<IAccounts::User> EmbeddedAccounts::SignInAnonymously() {
    co_await _link.Reach(BackendCall::Account);
    Restore();
    // The restore above has to come first: an anonymous user stored in an earlier run is then
    // reused instead of being replaced by a second account. A current user with a login is not
    // reused.
    co_return _current&& _table.IsAnonymous(_current->UserId) ? _current : Create(std::nullopt);
}

Task<IAccounts::User> EmbeddedAccounts::CreateUser(EmailCredential credential) {
    co_await _link.Reach(BackendCall::Account);
    co_return Create(co_await Prove(std::move(credential)));
}

Task<IAccounts::User> EmbeddedAccounts::SignIn(Credential credential) {
    co_await _link.Reach(BackendCall::Account);
    // An e-mail sign-in needs an existing account and never creates one. The other credentials
    // create an account the first time they are used.
    if (const auto* email = std::get_if<EmailCredential>(&credential)) {
        co_return Enter(co_await CheckPassword(*email));
    }
    co_return EnterOrCreate(co_await Prove(std::move(credential)));
}

Task<IAccounts::User> EmbeddedAccounts::SignInWithCustomToken(std::string token) {
    co_await _link.Reach(BackendCall::Account);
    co_return EnterOrCreate(_tokens.VerifyCustomToken(token));
}

Task<IAccounts::User> EmbeddedAccounts::Link(Credential credential) {
    // The user is noted before the first wait, because somebody else may be signed in by the time
    // the proof is there. Signing out and in again as the same user also makes a new object, so
    // the comparison below fails then too.
    const User user = _current;
    co_await _link.Reach(BackendCall::Account);
    const Login login = co_await Prove(std::move(credential));
    if (!user || user != _current) {
        throw BackendError(BackendErrorCode::Unauthenticated, "The user to link is not signed in");
    }
    _table.AddLogin(user->UserId, login);
    // Read again so that the held user shows the new login.
    co_return Hold(_table.Find(user->UserId).value_or(*user));
}

Task<std::vector<std::string>> EmbeddedAccounts::SignInMethods(std::string email) {
    co_await _link.Reach(BackendCall::Account);
    co_return _table.Providers(email);
}

void EmbeddedAccounts::SignOut() {
    if (!_current) {
        return;
    }
    // Memory is cleared first, so the app is signed out even when the table cannot store it. If
    // another user is held before the scheduled announcement runs, `Announce` finds that user
    // already announced and stays quiet.
    _current.reset();
    try {
        _table.SetSignedInUser(std::nullopt);
    } catch (const BackendError& error) {
        Log::Error(std::string("The sign-out could not be stored: ") + error.what());
    }
    After(this, 0, [this] { Announce(); }, TimeBase::Real);
}

Task<> EmbeddedAccounts::DeleteCurrentUser() {
    const User user = _current;
    co_await _link.Reach(BackendCall::Account);
    if (!user || user != _current) {
        throw BackendError(BackendErrorCode::Unauthenticated, "The user to delete is not signed in");
    }
    // The table goes first: if it throws, the user stays signed in and nothing is announced.
    _table.Delete(user->UserId);
    _current.reset();
    Announce();
}

// Google and Apple tokens are checked against the issued ones. An e-mail credential is not
// compared with any account: it yields a new password hash, for an account or a login about to be
// made.
Task<Login> EmbeddedAccounts::Prove(Credential credential) {
    if (const auto* google = std::get_if<GoogleCredential>(&credential)) {
        co_return _tokens.Verify(*google);
    }
    if (const auto* apple = std::get_if<AppleCredential>(&credential)) {
        co_return _tokens.Verify(*apple);
    }
    const auto& email = std::get<EmailCredential>(credential);
    RequireUsable(email);
    // Password hashing is slow by design, so it runs in the background, on its own copies of the
    // password and cost.
    std::string hash = co_await RunInBackground(
        [password = email.Password, cost = _options.PasswordCost] { return Crypto::HashPassword(password, cost); });
    co_return Login{.Provider = AccountTable::PasswordProvider, .Email = email.Email, .PasswordHash = std::move(hash)};
}

Task<AccountUser> EmbeddedAccounts::CheckPassword(EmailCredential credential) {
    const std::optional<std::string> hash = _table.PasswordHash(credential.Email);
    // An unknown address has no hash and counts as a wrong password, so both end in the same
    // error.
    const bool isRight = co_await RunInBackground(
        [password = credential.Password, hash] { return hash && Crypto::VerifyPassword(password, *hash); });
    const std::optional<AccountUser> user = _table.FindByLogin(AccountTable::PasswordProvider, credential.Email);
    // The account may have been replaced while the password was being checked.
    if (!isRight || !user || _table.PasswordHash(credential.Email) != hash) {
        throw BackendError(BackendErrorCode::InvalidCredential, "The e-mail address or the password is wrong");
    }
    co_return *user;
}

// The lookup uses provider and address. A custom token carries the login of the Apple token it was
// made from, and so leads to the same account as that Apple token.
IAccounts::User EmbeddedAccounts::EnterOrCreate(const Login& login) {
    const std::optional<AccountUser> user = _table.FindByLogin(login.Provider, login.Email);
    return user ? Enter(*user) : Create(login);
}

// Without a login the account is anonymous. `Hold` runs only after the write has returned, so a
// failed write leaves the former user in place.
IAccounts::User EmbeddedAccounts::Create(const std::optional<Login>& login) {
    AccountUser user;
    _database.Write([&](SqliteDatabase&) {
        user = _table.Create(login);
        _table.SetSignedInUser(user.UserId);
        ProvideUserDocument(user.UserId);
    });
    return Hold(user);
}

IAccounts::User EmbeddedAccounts::Enter(const AccountUser& user) {
    _database.Write([&](SqliteDatabase&) {
        _table.SetSignedInUser(user.UserId);
        ProvideUserDocument(user.UserId);
    });
    return Hold(user);
}

IAccounts::User EmbeddedAccounts::Hold(const AccountUser& user) {
    // From here on `Restore` does nothing, so it cannot put the stored user in place of this one.
    _isRestored = true;
    // The same user is updated in place. The pointer stays the same, so no change is announced and
    // a pending `Link` or deletion still recognizes its user.
    if (_current && _current->UserId == user.UserId) {
        *_current = user;
    } else {
        _current = std::make_shared<AccountUser>(user);
    }
    // A listener may sign out or switch users during the announcement; the caller still gets the
    // user it signed in.
    const User held = _current;
    Announce();
    return held;
}

void EmbeddedAccounts::ProvideUserDocument(const std::string& userId) {
    if (_controls.WithholdsUserDocument) {
        return;
    }
    // A delayed document is written by the timer, outside the transaction of `Create` or `Enter`.
    if (_controls.UserDocumentDelaySeconds > 0) {
        After(
            this, _controls.UserDocumentDelaySeconds, [this, userId] { _table.CreateUserDocument(userId); },
            TimeBase::Real);
    } else {
        _table.CreateUserDocument(userId);
    }
}

void EmbeddedAccounts::Announce() {
    if (_announced != _current) {
        // Noted before the listeners run, so that a listener that changes the user causes an
        // announcement of its own and not a repeat of this one.
        _announced = _current;
        Failures::Guard([this] { StateChanged.Invoke(); });
    }
}

} // namespace Brindle
