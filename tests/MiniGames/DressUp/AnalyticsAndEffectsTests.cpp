#include "Engine/Animation/Tweens.h"
#include "MiniGames/DressUp/Analytics/DressUpAnalyticsControllerScript.h"
#include "MiniGames/DressUp/View/DressUpButtonAnimationsScript.h"
#include "Services/Analytics/Analytics.h"
#include "Support/EngineTest.h"

namespace Brindle::DressUp {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class DressUpAnalyticsTest : public EngineTest {
protected:
    DressUpAnalyticsTest() {
        Services().Bind<Analytics>();
        LoadScene(
            [&](Scene& scene) { _analytics = &scene.CreateScript<DressUpAnalyticsControllerScript>("Analytics"); });
        Analytics::OnAnyEvent().Add(this,
                                    [this](const std::string& name, AnalyticsType, const EventParameters& parameters) {
                                        Logged.emplace_back(name, parameters);
                                    });
    }

    DressUpAnalyticsControllerScript& Controller() { return *_analytics; }
    std::vector<std::pair<std::string, EventParameters>> Logged;

private:
    DressUpAnalyticsControllerScript* _analytics = nullptr;
};

TEST_F(DressUpAnalyticsTest, TheSessionReportCountsPurchasesRefusalsPutOnsAndHints) {
    Controller().LogDressUpRunStarted("40", 120);
    Controller().LogDressUpPurchaseSucceeded("Hats", "Crown", 25);
    Controller().LogDressUpPurchaseFailed("Outfits", "Spacesuit", 30);
    Controller().LogDressUpPurchaseFailed("Outfits", "Spacesuit", 30);
    Controller().LogDressUpPurchaseCanceled("Tops", "Jacket", 20);
    Controller().LogDressUpItemEquipped("Hats", "Crown");
    Controller().LogDressUpHintButtonTapped("root");
    Advance(2);
    Controller().LogDressUpRunFinished();

    const RunDictionary report = Controller().SessionDataToDictionary();
    EXPECT_THAT(report, ElementsAre(Pair("NumberOfHintInitiationsPerSession", DocumentValue(1)),
                                    Pair("NumberOfItemsBoughtPerSession", DocumentValue(1)),
                                    Pair("NumberOfItemsPutOnPolluPerSession", DocumentValue(1)),
                                    Pair("NumberOfNotEnoughMoneyScreensShownInSession", DocumentValue(2)),
                                    Pair("TimeSpentInSecondsPerSession", ::testing::_),
                                    Pair("TotalCoinsSpentPerSession", DocumentValue(25))));
    EXPECT_NEAR(report.at("TimeSpentInSecondsPerSession").As<double>(), 2, 0.05) << "a real number of seconds";

    ASSERT_EQ(Logged.front().first, "dressup_run_started");
    EXPECT_EQ(Logged.front().second.at(0).Type(), ParameterType::String) << "coins_total is text when the run starts";
    const auto& finished = Logged.back();
    ASSERT_EQ(finished.first, "dressup_run_finished");
    EXPECT_EQ(finished.second.at(1), EventParameter("coins_spent", 25));
    EXPECT_EQ(finished.second.at(2), EventParameter("items_purchased", 1));
    EXPECT_EQ(finished.second.at(3), EventParameter("items_equipped", 1));
}

TEST_F(DressUpAnalyticsTest, WithoutAnalyticsItOnlyCounts) {
    Services().Unbind<Analytics>();
    LoadScene([](Scene& scene) {
        auto& analytics = scene.CreateScript<DressUpAnalyticsControllerScript>("Analytics");
        analytics.LogDressUpPurchaseSucceeded("Hats", "Cap", 5);
        EXPECT_EQ(analytics.SessionDataToDictionary().at("TotalCoinsSpentPerSession"), DocumentValue(5));
    });
}

using DressUpButtonAnimationsTest = EngineTest;

TEST_F(DressUpButtonAnimationsTest, APressDuringAPressIsIgnoredAndTheButtonComesBackToItsSize) {
    DressUpButtonAnimationsScript* animations = nullptr;
    LoadScene([&](Scene& scene) {
        SceneObject& button = scene.CreateObject("Button");
        button.SetLocalScale(2.0f);
        animations = &button.AddComponent<DressUpButtonAnimationsScript>();
    });
    Advance(0.5);
    EXPECT_EQ(animations->Object().LocalScale(), Vec3(2)) << "the pop-in ends at the rest size";
    int finished = 0;
    animations->OnPressAnimationFinishEvent.Add(this, [&finished] { ++finished; });
    animations->OnPressAnimation();
    Advance(0.05);
    animations->OnPressAnimation();
    Advance(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(animations->Object().LocalScale(), Vec3(2));

    animations->Highlight();
    Advance(0.5);
    EXPECT_NEAR(animations->Object().LocalScale().x, 2.4f, 1e-3f);
    bool normal = false;
    animations->MakeNormal([&normal] { normal = true; });
    Advance(0.5);
    EXPECT_TRUE(normal);
    EXPECT_NEAR(animations->Object().LocalScale().x, 2.0f, 1e-3f);
}

} // namespace
} // namespace Brindle::DressUp
