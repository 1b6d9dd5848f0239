#pragma once

#include <vector>

namespace Brindle {
class Button;
}

namespace Brindle::Cooking {

/// A station of the drink bar that can be switched off, or narrowed down to one of its buttons.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    virtual bool IsInteractable() const = 0;
    virtual void SetInteractable(bool isInteractable) = 0;
    virtual void DisableAllButtonsExcept(const Button* excludedButton) = 0;
    virtual void EnableAllButtons() = 0;
};

/// Switches whole stations on and off; the tutorial leaves one of them usable.
class InteractivityManager final {
public:
    explicit InteractivityManager(std::vector<IInteractable*> stations) : _stations(std::move(stations)) {
        EnableAll();
    }

    void EnableAll() {
        for (IInteractable* station : _stations) {
            station->SetInteractable(true);
        }
    }

    /// With no station, all are disabled.
    void DisableAllExcept(const IInteractable* excluded) {
        for (IInteractable* station : _stations) {
            if (station != excluded) {
                station->SetInteractable(false);
            }
        }
        for (IInteractable* station : _stations) {
            if (station == excluded) {
                station->SetInteractable(true);
            }
        }
    }

private:
    std::vector<IInteractable*> _stations;
};

} // namespace Brindle::Cooking
