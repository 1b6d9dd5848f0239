/*
 * Plays the app from onboarding into the maze and back to the map through the on-screen controls,
 * then checks the reported analytics. The helpers read the age gate's answer from the same asset
 * that holds its questions, and pull event names out of the report in order.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Core/Json.h"
#include "Playthrough.h"

namespace Brindle {
namespace {

using Launch = Playthrough;

/// What a grown-up types at the age gate: the answer to the question shown.
std::string AgeGateAnswer(Driver& app) {
    const Json questions = Assets::GetJson("hub/age_gate_questions.json");
    // Each key is a question's text and each value a string of digits, which the test taps one by
    // one.
    for (const auto& [question, answer] : questions.items()) {
        if (app.Sees(question)) {
            return answer.get<std::string>();
        }
    }
    ADD_FAILURE() << "The age gate asks no known question";
    return {};
}

// Keeps report order and duplicates; lines without the key are skipped, and a value that is not a
// string throws.
std::vector<std::string> Names(const std::vector<Json>& lines, const std::string& kind) {
    std::vector<std::string> names;
    for (const Json& line : lines) {
        if (line.contains(kind)) {
            names.push_back(line[kind].get<std::string>());
        }
    }
    return names;
}

TEST_F(Launch, ATapOnTheMazeAsksForTheMicrophoneAndASignInThenFliesShowsItsCutSceneAndOpensIt) {
    Run("onboard");
    Driver& app = App();
    app.TapWhenReady("MazeGame/Button");
    app.TapWhenReady("Allow");
    app.TapWhenReady("Grant");
    app.TapWhenReady("Email");
    app.Type("parent@example.com");
    app.Tap("SignInButton");
    // AgeGateAnswer looks at the screen once without waiting, so the gate must be up before it is
    // called.
    app.WaitUntil("the age gate", [&] { return app.CanTap("Digit1"); });
    // An answer of "12" taps Digit1, then Digit2; an empty one taps nothing.
    for (const char digit : AgeGateAnswer(app)) {
        app.Tap(std::string("Digit") + digit);
    }
    app.Tap("AgeGateConfirm");
    app.WaitUntil("the maze", [&] { return app.ActiveSceneName() == "maze_game_scene"; }, 20);

    // From the tap on the landmark, in this order, each once.
    std::vector<std::string> launch;
    for (const std::string& name : Names(Report, "analytics")) {
        // ElementsAre needs an exact match, so any other new wrapper_ event fails the test until
        // it is listed or left out here.
        if (name.starts_with("wrapper_") && name != "wrapper_launched" && name != "wrapper_mini_games_data_received" &&
            name != "wrapper_language_model_received" && !name.starts_with("wrapper_tutorial")) {
            launch.push_back(name);
        }
    }
    EXPECT_THAT(launch,
                testing::ElementsAre("wrapper_cutscene_started", "wrapper_cutscene_finished", "wrapper_minigame_tap",
                                     "wrapper_spaceship_launch", "wrapper_spaceship_arrived",
                                     "wrapper_cutscene_started", "wrapper_cutscene_finished",
                                     "wrapper_game_launch_loader_shown", "wrapper_game_launched_playable"));
    EXPECT_EQ(Lines("analytics", "permission_request_shown").at(0)["params"]["permission_is_denied"], "No");
    EXPECT_EQ(Lines("analytics", "signin_page_shown").at(0)["params"]["signin_context"], "maze");

    // Home from the pause screen leads back to a map whose games can be opened again.
    app.TapWhenReady("PauseLeft");
    app.TapWhenReady("PauseHome");
    app.WaitUntil("the map", [&] { return app.CanTap("MazeGame/Button"); }, 20);
    // A screen that opens late would slip past the checks below if they ran as soon as the map
    // could be tapped.
    app.Wait(2.5);
    EXPECT_TRUE(app.CanTap("RunnerGame/Button"));
    EXPECT_FALSE(app.Sees("For grown-ups"));
}

} // namespace
} // namespace Brindle
