/*
 * Holds the settings that the two queued sinks and their EventQueue run on. Each struct lists in
 * Fields() the members that are matched to JSON keys, and leaves out those that Load() fills from
 * Settings.
 */
#pragma once

#include "Engine/Core/Fields.h"

#include <string>

namespace Brindle {

struct Settings;

struct EventQueueSettings {
    /// The stem of the queue's file name.
    std::string QueueIdentifier;
    /// A queue holds one record more than this.
    int MaxEventsInQueue = 0;
    // The wait after a pass that ended offline, before the next single probe.
    int RetryTimeSeconds = 0;
    // The wait after a pass that got through but left records behind. EventQueue divides it by
    // 1000, so 250 waits a quarter of a second.
    int RetryTimeMillisecondsForRemainingEvents = 0;
    // The most records that one batch takes off the queue. With 12 stored and a value of 5, the
    // batches hold 5, 5 and 2.
    int SendBatchCount = 0;

    static constexpr auto Fields() {
        using Self = EventQueueSettings;
        return std::tuple{
            Field{"QueueIdentifier", &Self::QueueIdentifier},
            Field{"MaxEventsInQueue", &Self::MaxEventsInQueue},
            Field{"RetryTimeSeconds", &Self::RetryTimeSeconds},
            Field{"RetryTimeMillisecondsForRemainingEvents", &Self::RetryTimeMillisecondsForRemainingEvents},
            Field{"SendBatchCount", &Self::SendBatchCount},
        };
    }
};

struct TarvexAnalyticsConfig {
    /// The endpoint's address, up to the query.
    std::string Prefix;
    int RequestTimeoutSeconds = 0;
    // The type is qualified because the member takes the same name.
    Brindle::EventQueueSettings EventQueueSettings;

    static constexpr auto Fields() {
        return std::tuple{Field{"RequestTimeoutSeconds", &TarvexAnalyticsConfig::RequestTimeoutSeconds},
                          Field{"EventQueueSettings", &TarvexAnalyticsConfig::EventQueueSettings}};
    }
};

struct CustomerIOAnalyticsConfig {
    std::string Address;
    std::string CustomerIOSiteId;
    std::string CustomerIOApiKey;
    int RequestTimeoutSeconds = 0;
    Brindle::EventQueueSettings EventQueueSettings;

    static constexpr auto Fields() {
        return std::tuple{Field{"RequestTimeoutSeconds", &CustomerIOAnalyticsConfig::RequestTimeoutSeconds},
                          Field{"EventQueueSettings", &CustomerIOAnalyticsConfig::EventQueueSettings}};
    }
};

/// How the two queued sinks send. The numbers are content; addresses and keys come from the user's settings.
struct AnalyticsConfigScriptableObject {
    Brindle::TarvexAnalyticsConfig TarvexAnalyticsConfig;
    Brindle::CustomerIOAnalyticsConfig CustomerIOAnalyticsConfig;

    static AnalyticsConfigScriptableObject Load(const Settings& settings);

    static constexpr auto Fields() {
        // The keys are shorter than the member names and must match the top level of
        // services/analytics.json.
        return std::tuple{Field{"Tarvex", &AnalyticsConfigScriptableObject::TarvexAnalyticsConfig},
                          Field{"CustomerIO", &AnalyticsConfigScriptableObject::CustomerIOAnalyticsConfig}};
    }
};

} // namespace Brindle
