/*
 * Reads the cooking tuning through the build and stops with a ContentError at the first thing that
 * the drink bar would lack. A build without the tuning file passes unchecked. Sprite paths are put
 * together from the ids in the tuning and the suffixes in the two tables, so a new suffix demands
 * one more picture of every fruit or customer.
 */
#include "Cooking/CookingStep.h"

#include "Engine/Core/Json.h"

namespace Brindle {
namespace {

constexpr char Tuning[] = "cooking/tuning.json";
// A fruit with the Id "apple" needs eight sprites, from cooking/fruits/apple_whole to
// cooking/fruits/apple_juice.
constexpr std::array FruitPictures{"whole", "cut", "mush", "jar_whole", "jar_cut", "jar_mix", "jar_mush", "juice"};
constexpr std::array Moods{"excited", "waiting", "satisfied", "angry", "disappointed"};

} // namespace

void CheckCooking(ContentBuild& build) {
    if (!build.Exists(Tuning)) {
        return;
    }
    const Json tuning = Blaming(Tuning, [&] { return build.ReadJson(Tuning); });
    const Json& fruits = Blaming(Tuning, [&] { return tuning.at("Fruits"); });
    if (!fruits.is_array() || fruits.empty()) {
        throw ContentError(Tuning, "the drink bar needs at least one fruit to order");
    }
    for (const Json& fruit : fruits) {
        const std::string id = Blaming(Tuning, [&] { return fruit.at("Id").get<std::string>(); });
        for (const char* picture : FruitPictures) {
            build.RequireSprite(fmt::format("cooking/fruits/{}_{}", id, picture), Tuning);
        }
    }
    const Json& options = Blaming(Tuning, [&] { return tuning.at("Options"); });
    // The size is tested first, which keeps both index accesses inside the array. Options after
    // the second are not looked at.
    if (!options.is_array() || options.size() < 2 || options[0].value("Id", "") != "ice" ||
        options[1].value("Id", "") != "water") {
        throw ContentError(Tuning, "the options begin with ice and then water, which the blender's buttons add");
    }
    const Json& customers = Blaming(Tuning, [&] { return tuning.at("Customers"); });
    if (!customers.is_array() || customers.size() < 2) {
        throw ContentError(Tuning, "the customers need at least two looks to take turns");
    }
    for (const Json& customer : customers) {
        const std::string look = Blaming(Tuning, [&] { return customer.at("Look").get<std::string>(); });
        for (const char* mood : Moods) {
            build.RequireSprite(fmt::format("cooking/customers/{}_{}", look, mood), Tuning);
        }
    }
}

} // namespace Brindle
