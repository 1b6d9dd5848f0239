#pragma once

#include "Engine/Core/Lifetime.h"
#include "Services/Analytics/EventParameter.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindle {

/// Keeps every analytics event of the running app in order, by name, mask and parameters, for checks of what was
/// reported.
class AnalyticsRecorder final {
public:
    struct Entry {
        std::string Name;
        int Mask;
        EventParameters Parameters;

        bool operator==(const Entry&) const = default;
    };

    /// Forgets what was kept and listens to the app now running. Call it again after the engine restarts, since the
    /// listeners end with the app.
    void Start();
    void Clear() { _entries.clear(); }

    const std::vector<Entry>& All() const { return _entries; }
    std::vector<Entry> Named(std::string_view name) const { return Named({name}); }
    std::vector<Entry> Named(std::initializer_list<std::string_view> names) const;
    std::vector<std::string> Names() const;

private:
    std::vector<Entry> _entries;
    std::optional<Owner> _listening;
};

} // namespace Brindle
