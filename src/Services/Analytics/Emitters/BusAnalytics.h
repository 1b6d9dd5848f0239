#pragma once

#include "Engine/Scene/Component.h"

// Listeners that turn bus events into analytics events of the same name, so that their senders need not know
// analytics. Parameters are read by position from the event's data group.
namespace Brindle {

class Analytics;
struct BusMessage;

/// Reports what the pause screen, the end screens and the voice-overs announce.
class CommonAnalyticsScript final : public Component {
public:
    void Construct(Analytics& analytics) { _analytics = &analytics; }

private:
    void OnEnable() override;
    void OnVoiceOverPlayed(const BusMessage& message);

    Analytics* _analytics = nullptr;
};

/// Reports what the photo game announces.
class ARPhotoAnalyticsEventsHandlerScript final : public Component {
public:
    void Construct(Analytics& analytics) { _analytics = &analytics; }

private:
    void OnEnable() override;

    Analytics* _analytics = nullptr;
};

} // namespace Brindle
