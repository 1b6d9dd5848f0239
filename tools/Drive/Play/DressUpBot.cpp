/*
 * Drives the wardrobe by taps alone, choosing each tap from the game's own state. A run first
 * works through the tutorial if one is running, then goes over the categories in a fixed order and
 * takes the first piece that is unlocked or can be paid for. Every tap is followed by a wait for a
 * visible result or by a settling pause, because the next choice is read from the menu that the
 * tap leads to. A wait that runs out, or a missing wardrobe, ends the run with an error.
 */
#include "Drive/Play/DressUpBot.h"

#include "Drive/Driver.h"
#include "Engine/Ui/Controls/Button.h"
#include "MiniGames/DressUp/Scene/DressUpMiniGameSetupSceneScript.h"
#include "MiniGames/DressUp/Tutorial/DressUpGameTutorialScript.h"
#include "MiniGames/DressUp/Wardrobe/InventoryCanvasScript.h"

namespace Brindle {

using DressUp::DressUpMiniGameSetupSceneScript;
using DressUp::InventoryCanvasScript;
using DressUp::UIInventoryItemScript;

namespace {

// Limits the wait for each single hand, not the tutorial as a whole.
constexpr double TutorialLimit = 120;
constexpr double AnswerLimit = 20;
constexpr double SettleSeconds = 1.5;
constexpr int MostTutorialTaps = 10;

/// A wardrobe button is named after its word.
std::string ButtonPath(const UIInventoryItemScript& button) {
    return button.GetButton().Object().Name();
}

} // namespace

bool DressUpBot::HasStarted(Driver& driver) const {
    const auto* controller = driver.FindScript<DressUpMiniGameSetupSceneScript>();
    return controller && controller->IsStarted();
}

void DressUpBot::PlayRun(Driver& driver) {
    if (IsTutorialRunning(driver)) {
        FollowTheTutorial(driver);
    }
    DressUp(driver);
}

bool DressUpBot::IsTutorialRunning(Driver& driver) const {
    return Controller(driver).IsTutorialRunning();
}

int DressUpBot::FollowTheTutorial(Driver& driver) {
    // Gives the name of whichever of the two buttons can be tapped now, or an empty string when
    // neither can. The loop below uses that empty string as its sign that no hand is showing.
    const auto tutorialButton = [&]() -> std::string {
        for (const char* name : {"TutorialButtonVertical", "TutorialButtonHorizontal"}) {
            if (driver.CanTap(name)) {
                return name;
            }
        }
        return {};
    };
    int taps = 0;
    while (IsTutorialRunning(driver)) {
        // Bounds the loop, which would otherwise go on for as long as the tutorial kept offering
        // its button without ending.
        if (taps > MostTutorialTaps) {
            throw DriveError("The wardrobe's tutorial asked for more taps than it has steps. " +
                             driver.DescribeScreen());
        }
        // The tutorial may also end while no button shows, so the wait accepts either. The check
        // after it then makes sure that there is a button name to tap.
        driver.LookUntil(
            "the tutorial's hand", [&] { return !tutorialButton().empty() || !IsTutorialRunning(driver); },
            TutorialLimit);
        if (IsTutorialRunning(driver)) {
            driver.Tap(tutorialButton());
            ++taps;
            // Without this wait the loop could find the same button still up and tap it twice for
            // one step.
            driver.LookUntil("the tutorial's hand to go", [&] { return tutorialButton().empty(); }, AnswerLimit);
        }
    }
    return taps;
}

std::string DressUpBot::DressUp(Driver& driver) {
    DressUpMiniGameSetupSceneScript& controller = Controller(driver);
    auto& inventory = *driver.FindScript<InventoryCanvasScript>();
    driver.Wait(SettleSeconds);
    // From the categories, the first that holds a piece to buy or put on.
    for (const char* category : {"Hats", "Tops", "Accessories", "Shoes", "Bottoms", "Outfits"}) {
        // Depth 1 is the list of categories, 2 the pieces of one, 3 the colours of a piece. A
        // category that had nothing to take leaves the menu at depth 2, so the next round first
        // steps back.
        while (inventory.Depth() > 1) {
            driver.TapWhenReady("WardrobeBack", AnswerLimit);
            driver.Wait(SettleSeconds);
        }
        UIInventoryItemScript* categoryButton = inventory.GetInventoryItem(category);
        if (!categoryButton) {
            continue;
        }
        driver.Tap(ButtonPath(*categoryButton));
        driver.LookUntil("the category's pieces", [&] { return inventory.Depth() == 2; }, AnswerLimit);
        driver.Wait(SettleSeconds);
        for (UIInventoryItemScript* piece : inventory.GetCurrentlyActiveInventoryUiItems()) {
            const InventoryItemPtr item = piece->AssignedItemDataScriptableObject();
            // Two kinds of piece will do: one for sale that the coins cover, which needs the
            // purchase confirmed, and one already unlocked, which a tap alone puts on. A piece for
            // sale beyond the coins is passed over.
            const bool affordable =
                item->ClothingItemState == ClothingItemStates::CanBeBought && controller.CanBuyItem(item->Price);
            if (!affordable && item->ClothingItemState != ClothingItemStates::Unlocked) {
                continue;
            }
            const std::string word = item->ItemWordAndAudio.VoiceOverText;
            driver.Tap(ButtonPath(*piece));
            if (affordable) {
                driver.TapWhenReady("BuyYes", AnswerLimit);
            }
            driver.Wait(SettleSeconds);
            // A piece with colours opens them: put on the first.
            if (inventory.Depth() == 3) {
                // Only an unlocked colour is tapped. If there is none, the menu stays at the
                // colours and the word is still returned.
                const auto colours = inventory.GetCurrentlyActiveInventoryUiItems();
                for (UIInventoryItemScript* colour : colours) {
                    if (colour->AssignedItemDataScriptableObject()->ClothingItemState == ClothingItemStates::Unlocked) {
                        driver.Tap(ButtonPath(*colour));
                        break;
                    }
                }
            }
            driver.Wait(SettleSeconds);
            // Returning here means that one call takes one piece at most, and that the list of
            // pieces is not walked further after the menu has changed.
            return word;
        }
    }
    return {};
}

void DressUpBot::Leave(Driver& driver) {
    driver.TapWhenReady("DressUpHome", AnswerLimit);
}

DressUpMiniGameSetupSceneScript& DressUpBot::Controller(Driver& driver) const {
    auto* controller = driver.FindScript<DressUpMiniGameSetupSceneScript>();
    if (!controller) {
        throw DriveError("There is no wardrobe running. " + driver.DescribeScreen());
    }
    return *controller;
}

} // namespace Brindle
