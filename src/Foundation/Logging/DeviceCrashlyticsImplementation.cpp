/*
 * Gathers log messages and custom keys in memory and appends them to the reports file with each
 * exception as one record.
 */
#include "Foundation/Logging/DeviceCrashlyticsImplementation.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Time.h"

namespace Brindle {

DeviceCrashlyticsImplementation::DeviceCrashlyticsImplementation(std::string deviceId, FileStore& files)
    : _id(std::move(deviceId)), _reports(files, "crash_reports.jsonl") {}

void DeviceCrashlyticsImplementation::Log(const std::string& message) {
    constexpr size_t MostMessages = 32;
    _messages.push_back(message);
    // The 33rd message pushes out the first, so a report lists at most 32, oldest first.
    if (_messages.size() > MostMessages) {
        _messages.pop_front();
    }
}

void DeviceCrashlyticsImplementation::LogException(std::exception_ptr exception) {
    if (Crashlytics::IsEnabled()) {
        // Neither the log nor the keys are cleared here, so a second exception reports them again.
        _reports.Append({{"time", FormatIso8601(Time::UtcNow())},
                         {"user", _id},
                         {"exception", Crashlytics::Describe(exception)},
                         {"keys", _customKeys},
                         {"log", _messages}});
    }
}

} // namespace Brindle
