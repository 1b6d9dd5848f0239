#include "Services/Accounts/AuthenticationFactory.h"

#include "Platform/Storage/Settings.h"
#include "Services/Accounts/AppleAuthentication.h"

namespace Brindle {

std::unique_ptr<IAuthentication> AuthenticationFactory::Create(AuthenticationOptions option) const {
    switch (option) {
    case AuthenticationOptions::Anonymous: return std::make_unique<AnonymousAuthentication>(_accounts);
    case AuthenticationOptions::Google:
        return std::make_unique<GoogleAuthentication>(_accounts, _google, _settings.WebClientId);
    case AuthenticationOptions::Apple: return std::make_unique<AppleAuthentication>(_accounts, _apple);
    case AuthenticationOptions::Email: return std::make_unique<EmailAuthentication>(_accounts);
    case AuthenticationOptions::None: break;
    }
    return nullptr;
}

} // namespace Brindle
