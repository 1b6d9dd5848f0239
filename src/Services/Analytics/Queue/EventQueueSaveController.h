#pragma once

#include "Platform/Storage/FileStore.h"
#include "Services/Analytics/Queue/BinaryCodec.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace Brindle {

template <class Record>
struct EventQueueSaveData {
    static constexpr int NoneLost = -1;

    /// The front is sent next.
    std::deque<Record> SaveEvents;
    int LostEventsNumber = NoneLost;
};

/// Holds a queue's records and keeps them in "<identifier>.bin": a count, the records and, if the record's type says
/// `StoresLostCount`, the number lost. A record brings `Write(BinaryWriter&)` and a static `Read(BinaryReader&)`.
template <class Record>
class EventQueueSaveController {
public:
    static constexpr int NoneLost = EventQueueSaveData<Record>::NoneLost;

    EventQueueSaveController(FileStore& files, const std::string& identifier)
        : _files(files), _fileName(identifier + ".bin") {}

    int SavedEventsCount() const { return static_cast<int>(_data.SaveEvents.size()); }
    void AddFirst(Record record) { _data.SaveEvents.push_front(std::move(record)); }
    void AddLast(Record record) { _data.SaveEvents.push_back(std::move(record)); }
    const Record& PeekFirst() const { return _data.SaveEvents.front(); }
    Record RemoveFirst() {
        Record first = std::move(_data.SaveEvents.front());
        _data.SaveEvents.pop_front();
        return first;
    }

    int GetNumberOfLostEvents() const { return _data.LostEventsNumber; }
    void IncreaseNumberOfSkippedEvents() {
        _data.LostEventsNumber = std::clamp(_data.LostEventsNumber, 0, INT32_MAX - 1) + 1;
    }
    void DecreaseNumberOfSkippedEvents(int count) {
        _data.LostEventsNumber = _data.LostEventsNumber > count ? _data.LostEventsNumber - count : NoneLost;
    }

    /// The records come back in reverse, so the newest is sent first. A damaged file is kept aside.
    void LoadBinary() {
        _data = {};
        if (const std::optional<std::string> bytes = _files.Read(_fileName)) {
            try {
                _data = Decode(*bytes);
            } catch (const std::runtime_error& error) {
                _files.KeepAside(_fileName, error.what());
            }
        }
    }

    /// Returns at once. The store logs a write that fails.
    void SaveBinary() {
        BinaryWriter writer;
        writer.WriteInt32(SavedEventsCount());
        for (const Record& record : _data.SaveEvents) {
            record.Write(writer);
        }
        if constexpr (Record::StoresLostCount) {
            writer.WriteInt32(_data.LostEventsNumber);
        }
        _files.WriteLatest(_fileName, std::move(writer.Bytes));
    }

    /// What `LoadBinary` makes of a file's bytes. Throws `std::runtime_error` for a damaged one.
    static EventQueueSaveData<Record> Decode(std::string_view bytes) {
        BinaryReader reader(bytes);
        const int count = reader.ReadInt32();
        if (count < 0 || static_cast<size_t>(count) > reader.BytesLeft()) {
            throw std::runtime_error("its record count is impossible");
        }
        EventQueueSaveData<Record> data;
        for (int index = 0; index < count; ++index) {
            data.SaveEvents.push_front(Record::Read(reader));
        }
        if (Record::StoresLostCount && reader.BytesLeft() > 0) {
            data.LostEventsNumber = std::max(reader.ReadInt32(), NoneLost);
        }
        return data;
    }

private:
    FileStore& _files;
    std::string _fileName;
    EventQueueSaveData<Record> _data;
};

} // namespace Brindle
