#include "Services/Accounts/PushMessaging.h"

#include "Data/Users/UserAppDataServices.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/Text.h"
#include "Foundation/Logging/CDebug.h"
#include "Learning/Entities/UserServices.h"
#include "Platform/Backend/Accounts.h"
#include "Platform/Backend/BackendServices.h"

namespace Brindle {

namespace {

constexpr double SecondsBetweenLooksForUser = 0.2;

void LogMessage(const PushMessage& message) {
    std::vector<std::string> lines{"Received a new message"};
    if (const auto& notice = message.Notification) {
        lines.insert(lines.end(), {"title:", notice->Title, "body:", notice->Body});
        if (notice->AndroidChannelId) {
            lines.push_back("android channel_id: " + *notice->AndroidChannelId);
        }
    }
    if (!message.From.empty()) {
        lines.insert(lines.end(), {"from:", message.From});
    }
    if (!message.Link.empty()) {
        lines.insert(lines.end(), {"link:", message.Link});
    }
    if (!message.Data.empty()) {
        lines.emplace_back("data:");
    }
    for (const auto& [key, value] : message.Data) {
        lines.push_back(fmt::format("  {}: {}", key, value));
    }
    CDebug::Log(Join(lines, "\n"));
}

} // namespace

void PushMessaging::Subscribe() {
    if (std::exchange(_isSubscribed, true)) {
        CDebug::LogError("Attempting to initialize Messaging when it was already initialized.");
        return;
    }
    _messaging.MessageReceived.Add(this, &LogMessage);
    _messaging.TokenReceived.Add(this, &PushMessaging::OnTokenReceived);
    _messaging.Subscribe();
}

Task<> PushMessaging::OnTokenReceived(std::string token) {
    while (!HoldsSignedInUser()) {
        co_await Delay(SecondsBetweenLooksForUser, TimeBase::Real);
    }
    _sharedUserAppData->SetMessageToken(std::move(token));
    const Task<> push = _sharedUserAppData->PushChanges();
    co_await push.Settled();
    if (const std::exception_ptr error = push.Error()) {
        CDebug::LogWarning("The registration token could not be stored: {}", Failures::Describe(error));
    }
    CDebug::Log("Received a registration token");
}

bool PushMessaging::HoldsSignedInUser() const {
    // The loaded user may be one whose account has since been deleted or signed out, and saving the token with it
    // would write that user's document again. The token waits for the user who is signed in now.
    const UserPtr user = _sharedData->User();
    const IAccounts::User account = _accounts.CurrentUser();
    return user && account && user->Id == account->UserId;
}

} // namespace Brindle
