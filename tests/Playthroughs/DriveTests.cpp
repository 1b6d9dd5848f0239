/*
 * Plays script lines against the app and checks what comes back: the JSON report, the scene, the
 * words on screen and a screenshot. The first test builds its own drivers, each on a new folder,
 * so that whole runs can be compared with each other. The other tests go through the fixture's
 * Run, which works on one running app, so a call starts from the screen that the call before it
 * left. A failing command reaches the test as a DriveError that carries the reason.
 */
#include "Playthroughs/Playthrough.h"

#include "Engine/Assets/Bytes.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/EventBus.h"
#include "Platform/Development/SpokenWords.h"

#include <fstream>

namespace Brindle {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

using DriveTool = Playthrough;

// Opened in binary mode, so the bytes compare exactly. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

TEST_F(DriveTool, SameSeedGivesTheSameReportAndPicture) {
    const auto run = [&](uint64_t seed) {
        // The folder and the report are declared before the driver and so outlive it; the output
        // callback writes to the report by reference.
        const TemporaryFolder data;
        std::string report;
        Driver driver(
            {.DataFolder = data.Path() / "data", .Seed = seed, .Size = {640, 360}, .Output = [&](const Json& line) {
                 report += DumpJson(line) + '\n';
             }});
        RunScript(driver,
                  "wait 2\nmonkey 20\nls\nscene ui_kit\nmonkey 5\nls\nshot " + (data.Path() / "end.png").string());
        driver.Quit();
        return std::pair(report, ReadFile(data.Path() / "end.png"));
    };
    const auto first = run(3);
    const auto second = run(3);
    EXPECT_EQ(first.first, second.first);
    // Inside EXPECT_TRUE, a mismatch does not print the bytes of both pictures.
    EXPECT_TRUE(first.second == second.second);
    EXPECT_FALSE(first.second == run(4).second);
}

TEST_F(DriveTool, RecognizesAWordInAFile) {
    const std::filesystem::path file = Folder.Path() / "word.wav";
    std::ofstream(file, std::ios::binary) << AsText(EncodeWav(SpeakAloud("rabbit").Samples, 16000, 1));
    Run("recognize " + file.string() + " cat Rabbit");
    EXPECT_EQ(Report.back()["recognized"]["text"], "rabbit");

    // Opening the same path again truncates it, so the second recording replaces the first. The
    // quotes in the command keep the two words together as one candidate.
    std::ofstream(file, std::ios::binary) << AsText(EncodeWav(SpeakAloud("ice cream").Samples, 16000, 1));
    Run("recognize " + file.string() + " cat \"Ice Cream\" dog");
    EXPECT_EQ(Report.back()["recognized"]["text"], "ice cream");
}

TEST_F(DriveTool, InputGoesThroughTheHitTest) {
    Run("scene ui_kit\nwait 1\ntap Name\ntype Ada\nkey Enter");
    EXPECT_TRUE(App().Sees("Hello, Ada"));

    // With a second between the two taps, the tap on Continue must not arrive; the same taps
    // without the wait must.
    Run("tap Help\nwait 1\ntap Continue");
    EXPECT_FALSE(App().Sees("Tapped Continue"));
    Run("tap Help\ntap Continue");
    EXPECT_TRUE(App().Sees("Tapped Continue"));
}

// The memory check of the benchmarks makes these round trips: each game is entered from the map and left by the back
// key alone.
TEST_F(DriveTool, VisitsEachGameAndComesBackToTheMap) {
    Run("onboard");
    for (const char* game : {"maze", "cooking", "runner", "arphoto", "dressup", "garden", "music"}) {
        const std::string before = App().ActiveSceneName();
        Run(std::string("visit ") + game + " 1\nmemory");
        EXPECT_EQ(App().ActiveSceneName(), before) << game;
        EXPECT_GT(Report.back().value("residentKib", 0), 10'000) << game;
    }
}

TEST_F(DriveTool, MistakesEndTheRunWithTheirReason) {
    Run("scene ui_kit");
    // Each row pairs a script line with a part of its message. The rows share one app, and the
    // last one still expects the UI kit, so no row before it may change the scene.
    const std::pair<const char*, const char*> mistakes[] = {
        {"jump", "no such command"},
        {"wait soon", "not a number"},
        {"press 1", "Expected: press X Y"},
        {"tap Nothing", "nothing called"},
        {"until never 1", "Timed out"},
        {"scene nowhere", "ui_kit"},
        {"play chess", "no game \"chess\""},
        // A bot that stalls says at which step, and what the screen showed.
        {"play maze", "play maze, on the way to the map: Timed out after 60 s waiting for the map to take a tap. "
                      "Scene \"ui_kit\" shows \"The UI kit\""},
    };
    for (const auto& [line, reason] : mistakes) {
        EXPECT_THAT([&] { Run(line); }, ThrowsMessage<DriveError>(HasSubstr(reason))) << line;
    }

    // Both times count from here. The event at 0.5 s ends the first wait within its limit of 1 s;
    // the exception at 1 s then falls into the second wait, which lasts until about 1.5 s.
    After(App(), 0.5, [] { EventBus::Emit("soon"); });
    After(App(), 1, [] { throw std::runtime_error("nobody waits for this"); });
    Run("until soon 1");
    EXPECT_THAT([&] { Run("wait 1"); }, ThrowsMessage<DriveError>(HasSubstr("nobody waits for this")));
}

} // namespace
} // namespace Brindle
