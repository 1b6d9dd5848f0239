#pragma once

#include <string>

namespace Brindle {

class IIdGenerator;
class RecordStore;

/// The id under which the device's events go until the customer is known. It is stored as soon as it is made.
class AnonymousIdSaveController {
public:
    AnonymousIdSaveController(RecordStore& records, IIdGenerator& ids);

    const std::string& Id() const { return _id; }

    /// Replaces the id with a new one.
    void Erase();

private:
    RecordStore& _records;
    IIdGenerator& _ids;
    std::string _id;
};

} // namespace Brindle
