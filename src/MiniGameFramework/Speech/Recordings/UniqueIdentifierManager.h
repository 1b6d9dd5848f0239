#pragma once

#include <string>
#include <string_view>

namespace Brindle {

class RecordStore;

/// Gives recordings a pseudonym that cannot be traced to the user without this installation's salt.
class UniqueIdentifierManager {
public:
    static constexpr std::string_view Identifier = "parvel_speech_recognition_guid";

    /// With the installation's salt, which is made and stored on first use.
    static UniqueIdentifierManager Create(RecordStore& records);
    explicit UniqueIdentifierManager(std::string salt) : _salt(std::move(salt)) {}

    const std::string& Salt() const { return _salt; }
    /// 64 lower-case hexadecimal digits.
    std::string GetUniqueIdentifier(const std::string& userId) const;

private:
    std::string _salt;
};

} // namespace Brindle
