/*
 * Decides at an analytics event whether to ask for a store review, and runs the review flow.
 * LogEventWithParam reads and updates the counter and time stamp in the configuration,
 * HasCooledOff judges them, and the caller classes do the asking.
 */
#include "Services/Rating/RateAppController.h"

#include "Data/Configuration/ABTestingController.h"
#include "Engine/Core/Text.h"
#include "Engine/Core/Time.h"
#include "Foundation/Logging/CDebug.h"
#include "Platform/Device/SystemServices.h"

namespace Brindle {

namespace {

constexpr std::string_view TimeStampPattern = "MM/dd/yyyy HH:mm:ss";

std::optional<DateTime> ParseTimeStamp(std::string_view text) {
    // Text of another length, empty included, counts as no stamp. Otherwise the pieces go from
    // MM/dd/yyyy HH:mm:ss to yyyy-MM-ddTHH:mm:ssZ; the Z fits because the stamp is written from
    // UtcNow.
    if (text.size() != TimeStampPattern.size()) {
        return std::nullopt;
    }
    return ParseIso8601(
        fmt::format("{}-{}-{}T{}Z", text.substr(6, 4), text.substr(0, 2), text.substr(3, 2), text.substr(11)));
}

// Both limits must be met. With CoolOffTime 24 and CoolOffNumber 3, 23.5 hours or 2 runs are too
// few; a CoolOffTime of 0, or no readable stamp, drops the hours but not the runs.
bool HasCooledOff(const RateAppConfigData& data) {
    using Hours = std::chrono::duration<double, std::ratio<3600>>;
    const std::optional<DateTime> lastCall = ParseTimeStamp(data.LastCallTimeStamp);
    const bool isTime =
        data.CoolOffTime == 0 || !lastCall || Hours(Time::UtcNow() - *lastCall) >= Hours(data.CoolOffTime);
    return isTime && data.CurrentCoolOffNumber >= data.CoolOffNumber;
}

} // namespace

void RateAppController::Construct(IRateAppCaller& rateAppCaller, ABTestingController& abTesting) {
    _rateAppCaller = &rateAppCaller;
    _abTesting = &abTesting;
}

void RateAppController::LogEventWithParam(const std::string& eventId, const EventParameters&) {
    auto& config = _abTesting->GetConfig<RateAppConfigScriptableObject>();
    RateAppConfigData& data = config.Data;
    if (!data.IsEnabled) {
        return;
    }
    // Asks before counting, so a listed run event doesn't include its own run: with CoolOffNumber
    // 3 and a counter at 0, the fourth such event is the first that can ask.
    if (std::ranges::count(data.AnalyticsEvents, eventId) > 0 && HasCooledOff(data)) {
        data.CurrentCoolOffNumber = 0;
        data.LastCallTimeStamp = FormatDateTime(Time::UtcNow(), TimeStampPattern);
        _rateAppCaller->CallRateApp();
        config.Save();
    }
    if (Contains(eventId, RunFinishedSuffix)) {
        ++data.CurrentCoolOffNumber;
        config.Save();
    }
}

Task<> AndroidRateAppCaller::CallRateApp() {
    try {
        co_await _reviewFlow.RequestReview();
    } catch (...) {
        CDebug::LogError("Failed to get google play review info");
    }
    // Separate from the first block, so the launch is tried even after a failed request.
    try {
        co_await _reviewFlow.LaunchReview();
    } catch (...) {
        CDebug::LogError("Failed to call rate app flow {}", Failures::Describe(std::current_exception()));
    }
}

Task<> IOSRateAppCaller::CallRateApp() {
    CDebug::LogError("It is not IOS platform, use another implementation of IRateAppCaller");
    return {};
}

} // namespace Brindle
