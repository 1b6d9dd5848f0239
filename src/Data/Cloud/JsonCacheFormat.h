#pragma once

#include <map>
#include <memory>
#include <string>

namespace Brindle {

/// A cache as a JSON array of `[key, value]` pairs, which is also the form of the seeds. Of two pairs with one key the
/// first counts. It is instantiated, for each entity, in its source file.
template <class Entity>
struct JsonCacheFormat {
    using Entries = std::map<std::string, std::shared_ptr<Entity>, std::less<>>;

    static std::string Encode(const Entries& entries);
    static Entries Decode(std::string_view bytes);
};

} // namespace Brindle
