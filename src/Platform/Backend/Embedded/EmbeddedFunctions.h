/*
 * Declares the local counterpart of the server's callable functions: one public entry, `Call`,
 * picks a private handler by name.
 */
#pragma once

#include "Platform/Backend/BackendServices.h"

namespace Brindle {

class AccountTable;
class BackendControls;
class BackendLink;
class DocumentTable;
class EmbeddedAccounts;
class IDeviceInformation;
class IdentityTokens;

/// The server's functions. One that names a user acts only for the signed-in one.
class EmbeddedFunctions final : public Owner, public IBackendFunctions {
public:
    EmbeddedFunctions(BackendLink& link, BackendControls& controls, DocumentTable& documents,
                      AccountTable& accountTable, EmbeddedAccounts& accounts, IdentityTokens& tokens,
                      IDeviceInformation& device);

    // Empty when the controls make functions answer nothing; throws `NotFound` for an unknown
    // name.
    Task<std::optional<DocumentValue>> Call(std::string name, DocumentMap data) override;

private:
    // The handlers share one signature so that `Call` can keep them in one table; some ignore the
    // map.
    DocumentValue StoreLocation(const DocumentMap& data);
    DocumentValue TellLocation(const DocumentMap& data);
    DocumentValue RunConsoleTask(const DocumentMap& data);
    DocumentValue SaveReferralRewards(const DocumentMap& data);
    DocumentValue GetCustomAuthToken(const DocumentMap& data);

    std::string RequireOwnUserId(const DocumentMap& data) const;
    // Throws `NotFound` instead of creating the document.
    void MergeIntoUser(const std::string& userId, const DocumentMap& fields);

    // None of these are owned, so they must outlive this object.
    BackendLink& _link;
    BackendControls& _controls;
    DocumentTable& _documents;
    AccountTable& _accountTable;
    EmbeddedAccounts& _accounts;
    IdentityTokens& _tokens;
    IDeviceInformation& _device;
};

} // namespace Brindle
