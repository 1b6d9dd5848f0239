/*
 * Collects analytics events into one list through a listener on the hook for any event, and
 * answers queries by copying out of that list in the order the events arrived. Nothing is recorded
 * until Start has run.
 */
#include "Services/Development/AnalyticsRecorder.h"

#include "Services/Analytics/Analytics.h"

#include <algorithm>

namespace Brindle {

void AnalyticsRecorder::Start() {
    _entries.clear();
    // A fresh owner drops a listener that an earlier app may have left behind.
    _listening.emplace();
    Analytics::OnAnyEvent().Add(*_listening,
                                [this](const std::string& name, AnalyticsType mask, const EventParameters& parameters) {
                                    _entries.push_back({name, static_cast<int>(mask), parameters});
                                });
}

std::vector<AnalyticsRecorder::Entry> AnalyticsRecorder::Named(std::initializer_list<std::string_view> names) const {
    std::vector<Entry> found;
    // The search runs over names once for each entry, so a name listed twice still yields its
    // entry once, and an empty list matches nothing.
    std::ranges::copy_if(_entries, std::back_inserter(found),
                         [&](const Entry& entry) { return std::ranges::find(names, entry.Name) != names.end(); });
    return found;
}

std::vector<std::string> AnalyticsRecorder::Names() const {
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const Entry& entry : _entries) {
        names.push_back(entry.Name);
    }
    return names;
}

} // namespace Brindle
