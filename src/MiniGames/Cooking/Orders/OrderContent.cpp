/*
 * Builds the drink bar's content from its JSON file and answers lookups and prices over it. `Load`
 * reads the fruits and options first, since the ice and water buttons and the tutorial's order are
 * then resolved to those same shared objects. Phrases are read as bare identifiers, and their
 * language nodes stay empty here. Optional settings fall back to the initial values in the
 * structs, while an empty phrase list or an identifier that resolves to nothing ends the load with
 * an exception.
 */
#include "MiniGames/Cooking/Orders/OrderContent.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Json.h"

#include <algorithm>
#include <stdexcept>

namespace Brindle::Cooking {

namespace {

// A missing key is parsed as "#FFFFFF" and text that does not parse becomes white, so neither
// stops the load.
Color ParseColor(const Json& element) {
    return Color::Parse(element.value("Color", "#FFFFFF")).value_or(Color::White());
}

// Fills the fields that fruits and options share. `Id` has no fallback; both counts default to 1,
// which makes an element without them worth one price unit.
void ReadElement(const Json& json, OrderElementScriptableObject& element) {
    element.ContentIdentifier = json.at("Id").get<std::string>();
    element.CountPerJuice = json.value("CountPerJuice", 1);
    element.BlenderSpotCount = json.value("BlenderSpotCount", 1);
    element.Color = ParseColor(json);
    // The comparison is exact, so any other text, "large" included, gives the small basket.
    element.BasketType = json.value("Basket", "Small") == "Large" ? BasketType::Large : BasketType::Small;
}

// The identifier doubles as part of the file names: "apple" gives "cooking/fruits/apple_whole",
// "cooking/fruits/apple_cut" and so on. Changing an `Id` therefore means renaming its pictures
// too.
IngredientPtr ReadIngredient(const Json& json) {
    auto ingredient = std::make_shared<OrderIngredientDataScriptableObject>();
    ReadElement(json, *ingredient);
    // Every fruit's pictures are variants of one file, named by what happened to the fruit.
    const std::string picture = "cooking/fruits/" + ingredient->ContentIdentifier + "_";
    ingredient->Sprite = picture + "whole";
    ingredient->PreparedSprite = picture + "cut";
    ingredient->OverpreparedSprite = picture + "mush";
    ingredient->BlenderUnpreparedSprite = picture + "jar_whole";
    ingredient->BlenderPreparedSprite = picture + "jar_cut";
    ingredient->BlenderMixSprite = picture + "jar_mix";
    ingredient->BlenderOverpreparedSprite = picture + "jar_mush";
    ingredient->BlenderJuiceSprite = picture + "juice";
    return ingredient;
}

// Makes one object for each identifier, in the order of the file; `Phrase` decides nothing but the
// type.
template <class Phrase>
std::vector<std::shared_ptr<Phrase>> ReadPhrases(const Json& json, std::string_view key) {
    std::vector<std::shared_ptr<Phrase>> phrases;
    for (const Json& identifier : json.at(key)) {
        auto phrase = std::make_shared<Phrase>();
        phrase->ContentIdentifier = identifier.get<std::string>();
        phrases.push_back(std::move(phrase));
    }
    // `Load` calls `front()` on each of these lists, which is undefined on an empty vector, so an
    // empty list has to stop the load here.
    if (phrases.empty()) {
        throw std::runtime_error(std::string(CookingContent::File) + ": " + std::string(key) + " is empty");
    }
    return phrases;
}

// `Look` and `Voice` are required. The numbers fall back to the initial values in
// `CustomerTemplate`, so a default is changed in that struct alone.
CustomerTemplate ReadCustomer(const Json& json) {
    CustomerTemplate customer;
    customer.Look = json.at("Look").get<std::string>();
    customer.Voice = json.at("Voice").get<std::string>();
    customer.Speed = json.value("Speed", customer.Speed);
    customer.MaxWaitTime = json.value("MaxWaitTime", customer.MaxWaitTime);
    customer.AngryWaitTimeRatio = json.value("AngryWaitTimeRatio", customer.AngryWaitTimeRatio);
    customer.TipToPriceRatio = json.value("TipToPriceRatio", customer.TipToPriceRatio);
    customer.InitialPatience = json.value("InitialPatience", customer.InitialPatience);
    return customer;
}

} // namespace

// A fruit with 3 pieces of 2 spots, plus ice and water at 1 by 1, costs 3 * 2 + 1 + 1 = 8 units.
std::int32_t OrderData::GetPriceUnits() const {
    std::int32_t price = 0;
    for (const ElementPtr& ingredient : IngredientDataContainer) {
        price += ingredient->CountPerJuice * ingredient->BlenderSpotCount;
    }
    for (const OptionPtr& option : IncludedOptionDataContainer) {
        price += option->CountPerJuice * option->BlenderSpotCount;
    }
    return price;
}

// Returns the shared object itself, or null without a match; of two fruits with the same
// identifier the first wins.
IngredientPtr CookingContent::FindIngredient(std::string_view contentIdentifier) const {
    const auto found =
        std::ranges::find(Ingredients, contentIdentifier, &OrderIngredientDataScriptableObject::ContentIdentifier);
    return found == Ingredients.end() ? nullptr : *found;
}

// Options whose node has no source yet are passed over rather than dereferenced, and no match
// gives an empty node.
LanguageNodeReplete CookingContent::OptionPhrase(std::string_view contentIdentifier) const {
    const auto found = std::ranges::find_if(Options, [contentIdentifier](const OptionPtr& option) {
        return option->LanguageNode.Source && option->LanguageNode.Source->ContentIdentifier == contentIdentifier;
    });
    return found == Options.end() ? LanguageNodeReplete{} : (*found)->LanguageNode;
}

CookingContent CookingContent::Load() {
    const Json json = Assets::GetJson(File);
    CookingContent content;
    content.RunDuration = json.value("RunDuration", content.RunDuration);
    content.MaxReward = json.value("MaxReward", content.MaxReward);
    content.SpawnDelay = json.value("SpawnDelay", content.SpawnDelay);
    for (const Json& fruit : json.at("Fruits")) {
        content.Ingredients.push_back(ReadIngredient(fruit));
    }
    for (const Json& entry : json.at("Options")) {
        auto option = std::make_shared<OrderOptionDataScriptableObject>();
        ReadElement(entry, *option);
        option->Sprite = "words/" + option->ContentIdentifier;
        content.Options.push_back(option);
        // `OrderGenerator` searches by pointer. Were a copy pushed here, an excluded option would
        // not be recognised in `Options` and would be included as well.
        if (entry.value("IsExcludable", false)) {
            content.ExcludableOptions.push_back(option);
        }
    }
    content.IceIdentifier = json.value("IceButton", content.IceIdentifier);
    content.WaterIdentifier = json.value("WaterButton", content.WaterIdentifier);
    // Needs the full `Options` list, so it runs after the loop above. It throws instead of
    // returning null, so `Ice()` and `Water()` hold an option in any content that `Load` returns.
    const auto findOption = [&content](const std::string& identifier) {
        const auto found =
            std::ranges::find(content.Options, identifier, &OrderOptionDataScriptableObject::ContentIdentifier);
        if (found == content.Options.end()) {
            throw std::runtime_error(std::string(File) + ": the blender needs the option " + identifier);
        }
        return *found;
    };
    content._ice = findOption(content.IceIdentifier);
    content._water = findOption(content.WaterIdentifier);
    content.Types = ReadPhrases<OrderTypeScriptableObject>(json, "Types");
    content.Requests = ReadPhrases<OrderRequestScriptableObject>(json, "Requests");
    content.NegativeRequests = ReadPhrases<OrderNegativeRequestScriptableObject>(json, "NegativeRequests");
    content.PositiveFeedbacks = ReadPhrases<OrderPositiveFeedbackScriptableObject>(json, "PositiveFeedbacks");
    content.NegativeFeedbacks = ReadPhrases<OrderNegativeFeedbackScriptableObject>(json, "NegativeFeedbacks");
    for (const Json& customer : json.at("Customers")) {
        content.Customers.push_back(ReadCustomer(customer));
    }

    // The tutorial's drink: one fruit, ice then water, nothing left out, so that its hint has the seven steps that the
    // tutorial points at.
    const Json& tutorial = json.at("Tutorial");
    // The lookup gives the very object in `Ingredients`, which matters because a served drink is
    // compared with its order by pointer.
    const IngredientPtr fruit = content.FindIngredient(tutorial.at("Fruit").get<std::string>());
    if (!fruit) {
        throw std::runtime_error(std::string(File) + ": the tutorial's fruit is not among the fruits");
    }
    content.TutorialOrder.IngredientDataContainer = {fruit};
    content.TutorialOrder.IncludedOptionDataContainer = {content.Ice(), content.Water()};
    // The tutorial takes the first phrase of each list, so the order of the identifiers in the
    // file decides what it says.
    content.TutorialOrder.OrderType = content.Types.front();
    content.TutorialOrder.Request = content.Requests.front();
    content.TutorialOrder.NegativeRequest = content.NegativeRequests.front();
    content.TutorialOrder.PositiveFeedback = content.PositiveFeedbacks.front();
    content.TutorialOrder.NegativeFeedback = content.NegativeFeedbacks.front();
    return content;
}

} // namespace Brindle::Cooking
