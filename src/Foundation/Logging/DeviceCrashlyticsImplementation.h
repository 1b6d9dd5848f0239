#pragma once

#include "Foundation/Logging/Crashlytics.h"
#include "Platform/Storage/JsonLinesFile.h"

#include <deque>
#include <map>

namespace Brindle {

/// Files reports under the device's id in "crash_reports.jsonl" of the data folder, once collection is enabled.
/// A report carries the custom keys and the latest log messages. Nothing leaves the machine.
class DeviceCrashlyticsImplementation final : public ICrashlyticsImplementation {
public:
    DeviceCrashlyticsImplementation(std::string deviceId, FileStore& files);

    std::string Id() const override { return _id; }
    void Log(const std::string& message) override;
    void LogException(std::exception_ptr exception) override;
    void SetCustomKey(const std::string& key, const std::string& value) override { _customKeys[key] = value; }

private:
    std::string _id;
    JsonLinesFile _reports;
    std::deque<std::string> _messages;
    std::map<std::string, std::string> _customKeys;
};

} // namespace Brindle
