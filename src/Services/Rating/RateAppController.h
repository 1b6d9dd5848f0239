#pragma once

#include "Data/Contracts/AppServices.h"
#include "Services/Analytics/IAnalytics.h"

namespace Brindle {

class ABTestingController;
class IReviewFlow;

/// An analytics sink that asks for a review at a listed event, once enough runs and hours have passed since it last
/// did.
class RateAppController final : public IAnalytics {
public:
    static constexpr char RunFinishedSuffix[] = "_run_finished";

    void Construct(IRateAppCaller& rateAppCaller, ABTestingController& abTesting);

    void LogEventWithParam(const std::string& eventId, const EventParameters& parameters) override;
    void SetAttribute(const std::string&, const std::optional<std::string>&) override {}
    void SetAttributes(const AnalyticsAttributes&) override {}

private:
    IRateAppCaller* _rateAppCaller = nullptr;
    ABTestingController* _abTesting = nullptr;
};

/// Runs the system's review flow. Errors are only logged.
class AndroidRateAppCaller final : public Owner, public IRateAppCaller {
public:
    explicit AndroidRateAppCaller(IReviewFlow& reviewFlow) : _reviewFlow(reviewFlow) {}

    Task<> CallRateApp() override;

private:
    IReviewFlow& _reviewFlow;
};

/// For a store that this build does not run in.
class IOSRateAppCaller final : public IRateAppCaller {
public:
    Task<> CallRateApp() override;
};

} // namespace Brindle
