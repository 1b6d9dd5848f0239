#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Brindle {

class FileStore;

/// Numbers and texts by key. Every change is stored at once. Each key has its own file, so a small change never
/// rewrites a large value. A key that is missing, damaged or of another type gives the fallback.
class Preferences {
public:
    explicit Preferences(FileStore& files) : _files(files) {}

    bool HasKey(std::string_view key);
    int GetInt(std::string_view key, int fallback = 0);
    float GetFloat(std::string_view key, float fallback = 0);
    std::string GetString(std::string_view key, std::string fallback = {});

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    void DeleteKey(std::string_view key);
    void DeleteAll();

private:
    using Value = std::variant<int, float, std::string>;

    const std::optional<Value>& Find(std::string_view key);
    void Store(std::string_view key, Value value);

    FileStore& _files;
    std::map<std::string, std::optional<Value>, std::less<>> _known;
};

} // namespace Brindle
