/*
 * Plays the smaller backend services locally: readiness, remote values, short links and push
 * messages. The controls set their results and the link their delays and failures. Of these, only
 * the activated remote values are written to the database by this code; links and messages arrive
 * through `Receive`, which raises the event one frame later.
 */
#include "Platform/Backend/Embedded/EmbeddedServices.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/Log.h"
#include "Platform/Backend/Embedded/BackendDatabase.h"
#include "Platform/Backend/Embedded/BackendLink.h"
#include "Platform/Backend/Embedded/EmbeddedAccounts.h"
#include "Platform/Security/IdGenerator.h"

namespace Brindle {

Task<DependencyStatus> EmbeddedReadiness::CheckDependencies() {
    return Check(_controls.CheckResult);
}

Task<DependencyStatus> EmbeddedReadiness::CheckAndFixDependencies() {
    return Check(_controls.FixResult);
}

// The configured result is given only if the signed-in user can be restored. Each check tries that
// again, so a later one can succeed after a failure.
Task<DependencyStatus> EmbeddedReadiness::Check(DependencyStatus atBest) {
    co_await _link.Reach(BackendCall::Readiness);
    try {
        _accounts.Restore();
        co_return atBest;
    } catch (const BackendError& error) {
        Log::Error(std::string("The backend cannot be opened: ") + error.what());
        co_return DependencyStatus::UnavailableOther;
    }
}

Task<> EmbeddedRemoteValues::SetDefaults(RemoteValueMap defaults) {
    _defaults = std::move(defaults);
    return NextFrame();
}

Task<> EmbeddedRemoteValues::FetchAndActivate(double timeoutSeconds) {
    // With a delay of 10 seconds and a timeout of 3, the call fails after 3 seconds and the
    // activated values stay as they were. A delay equal to the timeout still goes through.
    if (_controls[BackendCall::Fetch].DelaySeconds > timeoutSeconds) {
        co_await Delay(timeoutSeconds, TimeBase::Real);
        throw BackendError(BackendErrorCode::Unavailable, "The fetch timed out");
    }
    co_await _link.Reach(BackendCall::Fetch);
    if (Activated() == _controls.ServedValues) {
        co_return;
    }
    // Deleting and inserting in one write replaces the set as a whole, so keys that are no longer
    // served disappear.
    _database.Write([this](SqliteDatabase& sql) {
        sql.Execute("DELETE FROM ActivatedValues");
        for (const auto& [key, value] : _controls.ServedValues) {
            sql.Execute("INSERT INTO ActivatedValues VALUES (?, ?)", key, value.Text);
        }
    });
}

RemoteValueMap EmbeddedRemoteValues::AllValues() const {
    RemoteValueMap values = Activated();
    // `insert` keeps keys that are already there, so activated values win: a=1 with defaults a=0
    // and b=2 gives a=1 and b=2.
    values.insert(_defaults.begin(), _defaults.end());
    return values;
}

RemoteValueMap EmbeddedRemoteValues::Activated() const {
    RemoteValueMap values;
    try {
        _database.Read([&](SqliteDatabase& sql) {
            for (SqliteStatement rows = sql.Query("SELECT Key, Value FROM ActivatedValues"); rows.Step();) {
                values.emplace(rows.Text(0), RemoteValue{rows.Text(1)});
            }
        });
    } catch (const BackendError& error) {
        // Not passed on: `AllValues` then fills in the defaults for whatever was not read.
        Log::Warning(std::string("The activated remote values cannot be read: ") + error.what());
    }
    return values;
}

Task<ShortLink> EmbeddedLinks::CreateShortLink(LinkComponents components) {
    constexpr std::size_t CodeLength = 16;
    // Noted before the wait, so it can be inspected even when the call fails.
    LastRequest = components;
    co_await _link.Reach(BackendCall::ShortLink);
    // The code is the first 16 hex digits of the link's hash, so the same link and prefix give the
    // same short link again.
    co_return ShortLink{components.DomainPrefix + "/" + Crypto::Sha256Hex(components.Link).substr(0, CodeLength),
                        _controls.ShortLinkWarnings};
}

Task<> EmbeddedLinks::Receive(std::string url) {
    co_await NextFrame();
    LinkReceived.Invoke(url);
}

void EmbeddedMessaging::Subscribe() {
    // The flag is set at once and the token follows from the timer, so messages are accepted
    // before the token has arrived. Further calls do nothing.
    if (!std::exchange(_isSubscribed, true)) {
        After(this, 0, [this] { TokenReceived.Invoke(_ids.NewId()); }, TimeBase::Real);
    }
}

Task<> EmbeddedMessaging::Receive(PushMessage message) {
    co_await NextFrame();
    // Tested after the frame, so a subscription made during the wait still gets the message.
    if (_isSubscribed) {
        MessageReceived.Invoke(message);
    }
}

} // namespace Brindle
