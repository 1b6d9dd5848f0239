#pragma once

#include <optional>
#include <string>

namespace Brindle {

class DataFolder;
class FileStore;

/// Keeps passwords apart from the ordinary records.
class ISecretStore {
public:
    virtual ~ISecretStore() = default;

    virtual std::optional<std::string> Get(const std::string& name) = 0;
    virtual void Set(const std::string& name, const std::string& secret) = 0;
    virtual void Delete(const std::string& name) = 0;
};

/// Keeps each secret in an owner-only file of the data folder.
class FileSecretStore final : public ISecretStore {
public:
    explicit FileSecretStore(FileStore& files) : _files(files) {}

    std::optional<std::string> Get(const std::string& name) override;
    void Set(const std::string& name, const std::string& secret) override;
    void Delete(const std::string& name) override;

private:
    FileStore& _files;
};

/// Keeps secrets in the desktop's keyring, or in files when that is absent, locked or does not answer. It never makes
/// the keyring prompt.
class KeyringSecretStore final : public ISecretStore {
public:
    KeyringSecretStore(DataFolder& folder, FileStore& files);

    std::optional<std::string> Get(const std::string& name) override;
    void Set(const std::string& name, const std::string& secret) override;
    void Delete(const std::string& name) override;

private:
    /// Runs `use` on the unlocked keyring and returns whether it succeeded.
    template <typename Use>
    bool TryKeyring(const std::string& name, Use use);

    std::string _folder;
    FileSecretStore _fallback;
    bool _isKeyringUsable = true;
};

} // namespace Brindle
