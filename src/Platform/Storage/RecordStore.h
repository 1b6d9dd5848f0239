#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Fields.h"

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace Brindle {

class FileStore;

/// One JSON record for each identifier. A record is anything that converts to and from `Json` (include Json.h to use
/// the templates). One that cannot be read is logged and kept aside, and counts as missing from then on.
class RecordStore : public Owner {
public:
    explicit RecordStore(FileStore& files);

    bool Exists(std::string_view identifier) const;
    /// Sorted.
    std::vector<std::string> Identifiers() const;

    template <typename Record>
    Record Load(std::string_view identifier, Record fallback) {
        Read(identifier, [&](const auto& json) { fallback = json.template get<Record>(); });
        return fallback;
    }
    /// Hands the record to `use`, which throws if it is of the wrong shape. False when it is missing or damaged.
    bool Read(std::string_view identifier, const std::function<void(const Json&)>& use);

    void Save(std::string_view identifier, const Json& record);
    void Delete(std::string_view identifier);
    void DeleteAll();

    /// A record could not be read, or a file of the data folder could not be written.
    Event<std::exception_ptr> Failed;

private:
    FileStore& _files;
};

} // namespace Brindle
