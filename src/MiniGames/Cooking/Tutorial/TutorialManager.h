#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "MiniGames/Cooking/Orders/OrderContent.h"

#include <functional>
#include <vector>

namespace Brindle {
class Button;
class ICookingUserAppDataService;
class Image;
class UiRect;
} // namespace Brindle

namespace Brindle::Cooking {

class BlendingStationScript;
class CustomerSpawnerScript;
class CuttingBoardScript;
class IInteractable;
class IngredientInventoryScript;
class InteractivityManager;
class PopupHint;
class TutorialBlocker;
class TutorialHandScript;

/// One guided action: the blocker with its holes, the hand after a moment, and only one control usable until it is
/// used. Shelves, board and blender narrow themselves down each in their own way.
struct TutorialStep {
    enum class OnPress { StayUsable, Lock };
    enum class OnClose { Animated, Immediately };

    InteractivityManager* Interactivity = nullptr;
    IInteractable* Station = nullptr;
    /// None for a basket.
    Brindle::Button* Button = nullptr;
    Event<>* Click = nullptr;
    UiRect* HandTarget = nullptr;
    std::vector<Image*> Holes;
    float HandAngle = 150;
    std::function<void()> NarrowStation;
    OnPress Press = OnPress::StayUsable;
    OnClose Close = OnClose::Animated;
};

/// What the tutorial's steps work on.
struct TutorialStations {
    IngredientInventoryScript& Shelves;
    InteractivityManager& Interactivity;
    CuttingBoardScript& CuttingBoard;
    BlendingStationScript& Blender;
    PopupHint& Hint;
};

/// Leads a child who has not finished it through one guided drink: hint, fruit, cut, blender, ice, water, blend,
/// serve. Each step dims all but its two holes and lets only its control work.
class TutorialManager final : public Owner {
public:
    TutorialManager(TutorialBlocker& blocker, TutorialHandScript& hand, OrderPtr orderData,
                    CustomerSpawnerScript& customerSpawner, ICookingUserAppDataService& cookingUserAppDataService);

    bool IsInTutorial() const;
    /// Saves and pushes a change; the same value does nothing.
    void SetIsInTutorial(bool isInTutorial);
    void SetFixedOrderDataIfNeeded();
    /// Runs the tutorial, until it completes or `session` ends.
    void StartTutorial(TutorialStations stations, Lifetime session);
    /// Closes the blocker and the hand at once, for a session that ends under them.
    void Abort();

    const OrderPtr& TutorialOrder() const { return _orderData; }

    Event<> OnTutorialCompleted;

private:
    Task<> RunTutorial(Lifetime session, TutorialStations stations);
    Task<> RunRecipe(Lifetime session, TutorialStations stations);
    Task<> RunStep(Lifetime session, TutorialStep step);
    /// Gives every station and customer back to the child, whether the tutorial completed or could not go on.
    void ReleaseStations(TutorialStations stations);
    static TutorialStep ButtonStep(InteractivityManager& interactivity, IInteractable& station, Button& button,
                                   std::vector<Image*> holes, float angle,
                                   TutorialStep::OnPress press = TutorialStep::OnPress::StayUsable,
                                   TutorialStep::OnClose close = TutorialStep::OnClose::Animated);

    TutorialBlocker& _blocker;
    TutorialHandScript& _hand;
    OrderPtr _orderData;
    CustomerSpawnerScript& _customerSpawner;
    ICookingUserAppDataService& _cookingUserAppDataService;
};

} // namespace Brindle::Cooking
