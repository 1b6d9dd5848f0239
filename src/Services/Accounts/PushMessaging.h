#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Injection/Container.h"

namespace Brindle {

class IAccounts;
class IMessaging;
class ISharedDataService;
class ISharedUserAppDataService;

/// Stores the device's push token with the user, and logs the messages that arrive.
class PushMessaging final : public Owner {
public:
    PushMessaging(IMessaging& messaging, IAccounts& accounts, Lazy<ISharedDataService> sharedData,
                  Lazy<ISharedUserAppDataService> sharedUserAppData)
        : _messaging(messaging), _accounts(accounts), _sharedData(sharedData), _sharedUserAppData(sharedUserAppData) {}

    void Subscribe();

private:
    Task<> OnTokenReceived(std::string token);
    bool HoldsSignedInUser() const;

    IMessaging& _messaging;
    IAccounts& _accounts;
    Lazy<ISharedDataService> _sharedData;
    Lazy<ISharedUserAppDataService> _sharedUserAppData;
    bool _isSubscribed = false;
};

} // namespace Brindle
