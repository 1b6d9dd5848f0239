/*
 * Turns bus messages into analytics events by table: each row names an event and the typed columns
 * that its data must hold. When a component is enabled, ForwardAll subscribes to each row, and
 * Forward later pairs the message's values with the column names and logs them. Played voice-overs
 * take a path of their own, since their data is looked up by key and goes to a single sink.
 */
#include "Services/Analytics/Emitters/BusAnalytics.h"

#include "Engine/Core/EventBus.h"
#include "Foundation/Games/SharedEvents.h"
#include "Foundation/Logging/CDebug.h"
#include "Learning/VoiceOvers/VoiceOverAnalyticsEvents.h"
#include "Services/Analytics/ARPhotoAnalyticsEvents.h"
#include "Services/Analytics/Analytics.h"

namespace Brindle {

namespace {

using enum ParameterType;

struct Column {
    const char* Name;
    ParameterType Type;
};

// The order of the columns is a contract with the sender. A row without columns is forwarded
// whatever its message holds.
struct ForwardedEvent {
    const char* Name;
    std::vector<Column> Columns;
};

// OnResumeButtonTapped, for one, needs the game's name at position 0 and the length of the pause,
// as an integer, at position 1.
std::vector<ForwardedEvent> CommonEvents() {
    using namespace CommonAnalyticsEvents;
    const Column gameName{GameNameParam, String};
    return {
        {OnEndgameHomeTapped},
        {OnEndgamePlayAgainTapped},
        {OnEndgameRewardTapped},
        {OnEndgameCustomField, {{CustomFieldTypeParam, String}}},
        {OnPauseLaunched, {gameName}},
        {OnHomeButtonTapped, {gameName}},
        {OnMenuBackButtonTapped, {gameName}},
        {OnHelpButtonTapped, {gameName}},
        {OnResumeButtonTapped, {gameName, {PauseDurationParam, Integer}}},
    };
}

std::vector<ForwardedEvent> PhotoEvents() {
    using namespace ARPhotoAnalyticsEvents;
    const Column takenPhotos{"taken_photos", Integer};
    const Column correctPhotos{"correct_photos", Integer};
    return {
        {RunStarted, {{"source", String}, {"ux_loader_time", Integer}}},
        {RunFinished, {{"run_time", Integer}, correctPhotos, {"coins", Integer}, {"stars", Integer}}},
        {PhotoTaken, {{"is_correct", Boolean}, {"hint_shown", Boolean}, {"object_in_range", Boolean}}},
        {Hint1Shown, {takenPhotos, correctPhotos}},
        {Hint2Shown, {takenPhotos, correctPhotos}},
        {VoiceoverInterrupted, {{"interrupted_voiceover_type", String}}},
        {FCIconTapped},
        {TargetTapped},
    };
}

// The column's type picks the accessor, and so the type of the logged value. Types without a case
// here are read as text.
EventParameter ReadParameter(const BusMessage& message, size_t index, Column column) {
    switch (column.Type) {
    case Integer: return {column.Name, message.GroupInt(index)};
    case Boolean: return {column.Name, message.GroupBool(index)};
    default: return {column.Name, message.GroupText(index)};
    }
}

void Forward(const ForwardedEvent& event, const BusMessage& message, Analytics& analytics) {
    // Extra values are ignored, but too few drop the whole event. The photo game's RunFinished has
    // four columns, so a group of three only logs a warning.
    if (message.GroupSize() < event.Columns.size()) {
        CDebug::LogWarning("The event {} came without its data and is not reported", event.Name);
        return;
    }
    EventParameters parameters;
    for (const Column& column : event.Columns) {
        // The number of parameters read so far is the position of the next one: the first column
        // reads position 0 while the list is still empty.
        parameters.push_back(ReadParameter(message, parameters.size(), column));
    }
    analytics.LogEventWithParam(event.Name, parameters);
}

void ForwardAll(const std::vector<ForwardedEvent>& events, const Lifetime& owner, Analytics& analytics) {
    for (const ForwardedEvent& event : events) {
        // The handler copies the row, because the table is a temporary that is gone once
        // ForwardAll has returned. Analytics is held by reference and must outlive the
        // subscription.
        EventBus::Listen(event.Name, owner,
                         [event, &analytics](const BusMessage& message) { Forward(event, message, analytics); });
    }
}

} // namespace

void CommonAnalyticsScript::OnEnable() {
    EventBus::Listen(VoiceOverAnalyticsEvents::OnAppVoiceOverPlayed, WhileEnabled(), this,
                     &CommonAnalyticsScript::OnVoiceOverPlayed);
    ForwardAll(CommonEvents(), WhileEnabled(), *_analytics);
}

void CommonAnalyticsScript::OnVoiceOverPlayed(const BusMessage& message) {
    using namespace VoiceOverAnalyticsEvents;
    const Data* data = message.Get<Data>();
    // Without both keys the event is dropped, here with no warning.
    if (data && data->contains(FilePartIdParam) && data->contains(FullFileIdParam)) {
        _analytics->LogEventWithParam(
            OnAppVoiceOverPlayed, AnalyticsType::Tarvex,
            {{FilePartIdParam, data->at(FilePartIdParam)}, {FullFileIdParam, data->at(FullFileIdParam)}});
    }
}

void ARPhotoAnalyticsEventsHandlerScript::OnEnable() {
    ForwardAll(PhotoEvents(), WhileEnabled(), *_analytics);
}

} // namespace Brindle
