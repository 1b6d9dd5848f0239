#pragma once

#include "Platform/Storage/RecordStore.h"

#include <string>

namespace Brindle {

/// Loads, saves and erases one local record, a struct with a field list. Include Json.h where these are called. None
/// of them fails: the store logs a failed write, and a damaged record counts as missing.
template <class T>
class SaveController {
public:
    SaveController(RecordStore& store, std::string identifier) : _store(store), _identifier(std::move(identifier)) {}
    virtual ~SaveController() = default;

    T SaveData{};

    const std::string& Identifier() const { return _identifier; }
    virtual T GetDefaultData() const { return {}; }

    void Load() { SaveData = _store.Load(_identifier, GetDefaultData()); }
    void Save() { _store.Save(_identifier, SaveData); }

    /// Loads, and stores the defaults if there was nothing to load.
    void LoadOrCreate() {
        Load();
        if (!_store.Exists(_identifier)) {
            Save();
        }
    }

    void Erase() {
        SaveData = GetDefaultData();
        Save();
    }

private:
    RecordStore& _store;
    std::string _identifier;
};

} // namespace Brindle
