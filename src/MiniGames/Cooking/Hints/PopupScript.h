/*
 * Runs the showing and hiding of a popup, with StartUp and ShutDown as the places where a derived
 * popup adds its own work. Showing and hiding share one scope, so starting one ends the other's
 * unfinished fade.
 */
#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "MiniGameFramework/Overlays/DarkLayerScript.h"

namespace Brindle::Cooking {

/// A popup of the drink bar over a dark layer, shown with a record of its data.
template <class TData>
class PopupScript : public Component {
public:
    PopupScript(SceneObject& blocker, DarkLayerScript& darkLayer, SceneObject& content)
        : _blocker(blocker), _darkLayer(darkLayer), _content(content) {}

    void Show(TData data) {
        _showing.Reset();
        ShowAsync(_showing, std::move(data));
    }

    // A Show that comes during the fade-out ends this task, so the root stays active and
    // OnHideComplete is not raised for that hide.
    void Hide() {
        _showing.Reset();
        HideAsync(_showing);
    }

    bool IsShown() const { return _isShown; }
    const TData& Data() const { return _data; }
    SceneObject& Blocker() const { return _blocker; }
    SceneObject& Content() const { return _content; }

    Event<> OnHideComplete;

protected:
    virtual void StartUp() {}
    virtual void ShutDown() {}
    /// A popup that must leave the scene behind it usable shows no dark layer.
    virtual bool UsesDarkLayer() const { return true; }

private:
    Task<> ShowAsync(Lifetime, TData data) {
        _isShown = true;
        // The data must be in place before StartUp and UsesDarkLayer, which may read it through
        // Data().
        _data = std::move(data);
        Object().SetActive(true);
        _content.SetActive(true);
        StartUp();
        if (UsesDarkLayer()) {
            co_await _darkLayer.FadeIn();
        }
    }

    Task<> HideAsync(Lifetime) {
        _isShown = false;
        ShutDown();
        _content.SetActive(false);
        // Asks the layer itself, so a popup that never showed one closes without waiting for a
        // fade.
        if (_darkLayer.Object().IsActive()) {
            co_await _darkLayer.FadeOut();
        }
        Object().SetActive(false);
        // Raised last, when the popup is fully off, so a listener can show it again.
        OnHideComplete.Invoke();
    }

    SceneObject& _blocker;
    DarkLayerScript& _darkLayer;
    SceneObject& _content;
    TData _data{};
    bool _isShown = false;
    Scope _showing{this};
};

} // namespace Brindle::Cooking
