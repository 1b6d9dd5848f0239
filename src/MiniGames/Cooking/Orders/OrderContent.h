#pragma once

#include "Engine/Core/Math.h"
#include "Foundation/Utils/Decimal.h"
#include "Learning/Session/InputLearningInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace Brindle::Cooking {

enum class BasketType { Small = 0, Large = 1 };

/// The state of one piece in the kitchen. Only `Prepared` fruit counts when a drink is judged.
enum class IngredientState { None = 0, Mixed = 1, Unprepared = 2, Prepared = 3, Overprepared = 4 };

/// Anything that is spoken with a node of the session. The node is replaced at every session start.
struct LanguageNodeContainerScriptableObject {
    virtual ~LanguageNodeContainerScriptableObject() = default;

    std::string ContentIdentifier;
    LanguageNodeReplete LanguageNode;
};

/// Something that goes into the blender.
struct OrderElementScriptableObject : LanguageNodeContainerScriptableObject {
    int CountPerJuice = 1;
    int BlenderSpotCount = 1;
    Brindle::Color Color = Brindle::Color::White();
    Cooking::BasketType BasketType = Cooking::BasketType::Small;

    virtual bool IsIngredient() const = 0;
};

/// A fruit, with its pictures on the shelf, the board and in the blender.
struct OrderIngredientDataScriptableObject final : OrderElementScriptableObject {
    std::string Sprite;
    std::string PreparedSprite;
    std::string OverpreparedSprite;
    std::string BlenderPreparedSprite;
    std::string BlenderUnpreparedSprite;
    std::string BlenderMixSprite;
    std::string BlenderOverpreparedSprite;
    std::string BlenderJuiceSprite;

    bool IsIngredient() const override { return true; }
};

/// Ice, water and the like, which the blender's own buttons add.
struct OrderOptionDataScriptableObject final : OrderElementScriptableObject {
    std::string Sprite;

    bool IsIngredient() const override { return false; }
};

// The phrases of an order, told apart by their use alone.
struct OrderTypeScriptableObject final : LanguageNodeContainerScriptableObject {};
struct OrderRequestScriptableObject final : LanguageNodeContainerScriptableObject {};
struct OrderNegativeRequestScriptableObject final : LanguageNodeContainerScriptableObject {};
struct OrderPositiveFeedbackScriptableObject final : LanguageNodeContainerScriptableObject {};
struct OrderNegativeFeedbackScriptableObject final : LanguageNodeContainerScriptableObject {};

// Content is shared and compared by identity, also in the tutorial's order.
using IngredientPtr = std::shared_ptr<OrderIngredientDataScriptableObject>;
using OptionPtr = std::shared_ptr<OrderOptionDataScriptableObject>;
using ElementPtr = std::shared_ptr<OrderElementScriptableObject>;

/// One customer's drink.
struct OrderData {
    /// A generated order has exactly one, the main ingredient.
    std::vector<ElementPtr> IngredientDataContainer;
    std::vector<OptionPtr> IncludedOptionDataContainer;
    std::vector<OptionPtr> ExcludedOptionDataContainer;
    std::shared_ptr<OrderTypeScriptableObject> OrderType;
    std::shared_ptr<OrderRequestScriptableObject> Request;
    std::shared_ptr<OrderNegativeRequestScriptableObject> NegativeRequest;
    std::shared_ptr<OrderPositiveFeedbackScriptableObject> PositiveFeedback;
    std::shared_ptr<OrderNegativeFeedbackScriptableObject> NegativeFeedback;

    /// Pieces times spots, of the ingredients and the included options; what is left out costs nothing.
    Decimal GetPrice() const { return Decimal(GetPriceUnits()); }
    std::int32_t GetPriceUnits() const;
};

using OrderPtr = std::shared_ptr<OrderData>;

/// How one customer template looks, sounds and moves.
struct CustomerTemplate {
    std::string Look;
    std::string Voice;
    /// World units per 1/60 s.
    float Speed = 0.1f;
    float MaxWaitTime = 25;
    float AngryWaitTimeRatio = 0.5f;
    float TipToPriceRatio = 0.2f;
    /// The meter of a customer who never runs out of patience.
    float InitialPatience = 1;
};

/// Everything the drink bar serves and says, as the game's content lists it.
struct CookingContent {
    std::vector<IngredientPtr> Ingredients;
    std::vector<OptionPtr> Options;
    /// The same option objects as in `Options`: orders compare options by identity.
    std::vector<OptionPtr> ExcludableOptions;
    std::vector<std::shared_ptr<OrderTypeScriptableObject>> Types;
    std::vector<std::shared_ptr<OrderRequestScriptableObject>> Requests;
    std::vector<std::shared_ptr<OrderNegativeRequestScriptableObject>> NegativeRequests;
    std::vector<std::shared_ptr<OrderPositiveFeedbackScriptableObject>> PositiveFeedbacks;
    std::vector<std::shared_ptr<OrderNegativeFeedbackScriptableObject>> NegativeFeedbacks;
    std::vector<CustomerTemplate> Customers;
    OrderData TutorialOrder;
    int RunDuration = 90;
    int MaxReward = 15;
    float SpawnDelay = 1;

    /// The options that the blender's ice and faucet buttons add, found by their identifiers at load.
    const OptionPtr& Ice() const { return _ice; }
    const OptionPtr& Water() const { return _water; }
    /// The session's phrase for the option with `contentIdentifier`: the first option whose node has that identifier.
    LanguageNodeReplete OptionPhrase(std::string_view contentIdentifier) const;
    IngredientPtr FindIngredient(std::string_view contentIdentifier) const;

    static constexpr char File[] = "cooking/tuning.json";
    static CookingContent Load();

    std::string IceIdentifier = "ice";
    std::string WaterIdentifier = "water";

private:
    OptionPtr _ice;
    OptionPtr _water;
};

} // namespace Brindle::Cooking
