/*
 * Runs scripts of one command a line. `RunScript` skips blank lines and those that start with #,
 * and `RunCommand` finds the command in a table, checks how many words follow it and calls its
 * function, which acts through the driver and reports results as JSON. A failure is thrown, gets
 * the line's number and text on the way out, and ends the script. Positions in scripts and reports
 * count y from the top, as in a screenshot, and are turned over where they enter and leave.
 */
#include "Drive/Script.h"

#include "Drive/Driver.h"
#include "Drive/Monkey.h"
#include "Drive/Onboard.h"
#include "Drive/Play/PlayGame.h"
#include "Drive/State.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Text.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Ui/UiInspection.h"
#include "Platform/Development/RecordingRecognizer.h"
#include "Platform/Device/NetworkSwitch.h"
#include "Platform/Headless/VirtualMicrophone.h"

#include <fstream>
#include <malloc.h>
#include <sstream>

namespace Brindle {

namespace {

/// Turns y over, between the engine's screen and a screenshot.
Vec2 Flipped(Vec2 point) {
    // The same sum works both ways: at a height of 900, y 100 becomes 800, and 800 becomes 100
    // again.
    return {point.x, Global<Screen>().Size().y - point.y};
}

/// What follows a command's name.
struct Arguments {
    // Doubled spaces leave empty words behind, which would upset the check of the word count, so
    // they are dropped.
    explicit Arguments(std::string_view text) : Text(text), Words(Split(text, ' ')) { std::erase(Words, ""); }

    // Zero is allowed. The test for a finite number also keeps out NaN, which the comparison with
    // zero would let through. An index past the last word throws, so a command with an optional
    // word checks the count first.
    double Seconds(size_t index) const {
        const auto value = ParseNumber<double>(Words.at(index));
        if (!value || !std::isfinite(*value) || *value < 0) {
            throw DriveError("\"" + Words[index] + "\" is not a number of seconds");
        }
        return *value;
    }

    // Needs exactly two words that are both numbers. Anything else is no error here, because `Tap`
    // then takes the text as a name.
    std::optional<Vec2> TryPoint() const {
        const auto x = Words.size() == 2 ? ParseNumber<float>(Words[0]) : std::nullopt;
        const auto y = x ? ParseNumber<float>(Words[1]) : std::nullopt;
        return y ? std::optional(Flipped({*x, *y})) : std::nullopt;
    }

    Vec2 Point() const {
        if (const auto point = TryPoint()) {
            return *point;
        }
        throw DriveError("\"" + Text + "\" is not a position");
    }

    // Everything after the command with its inner spaces kept, for names, paths and typed text
    // that may contain them.
    std::string Text;
    std::vector<std::string> Words;
};

// Rounds first, because the conversion to whole numbers alone would cut 10.6 down to 10.
Json Pixels(Vec2 point) {
    return IVec2(glm::round(point));
}

// The places are turned over but the sizes are not, as a size has no origin. A tappable reports
// the point where it takes a tap, which need not be its centre, and the `tap` command accepts that
// position as printed.
void ListScreen(Driver& driver, const Arguments&) {
    for (const VisibleText& text : ListVisibleTexts()) {
        driver.Report({{"label", text.Name},
                       {"text", text.Text},
                       {"at", Pixels(Flipped(text.ScreenBounds.Center()))},
                       {"size", Pixels(text.ScreenBounds.Size())}});
    }
    for (const Tappable& tappable : ListTappables()) {
        driver.Report({{"tappable", tappable.Name},
                       {"path", tappable.Path},
                       {"state", ToLower(EnumName(tappable.State))},
                       {"at", Pixels(Flipped(tappable.Point))},
                       {"size", Pixels(tappable.ScreenBounds.Size())}});
    }
}

void WaitForEvent(Driver& driver, const Arguments& arguments) {
    driver.WaitForEvent(arguments.Words[0], arguments.Words.size() > 1 ? arguments.Seconds(1) : Driver::DefaultLimit);
}

void Tap(Driver& driver, const Arguments& arguments) {
    // A position is tried first, so two numbers are never looked up as a name.
    const auto point = arguments.TryPoint();
    point ? driver.Tap(*point) : driver.Tap(arguments.Text);
}

// The whole chord is looked up before a key goes down, so one unknown name means that nothing is
// pressed.
void PressKey(Driver& driver, const Arguments& arguments) {
    std::vector<Key> chord;
    for (const std::string& name : Split(arguments.Text, '+')) {
        const auto key = KeyFromName(name);
        if (!key) {
            throw DriveError("There is no key \"" + name + "\"");
        }
        chord.push_back(*key);
    }
    driver.PressKeys(chord);
}

void SwitchNetwork(Driver& driver, const Arguments& arguments) {
    // The comparison is exact, so "On" is refused too.
    if (arguments.Text != "on" && arguments.Text != "off") {
        throw DriveError("Expected on or off");
    }
    auto& network = driver.Services().Resolve<NetworkSwitch>();
    arguments.Text == "on" ? network.GoOnline() : network.GoOffline();
}

/// Words split at spaces, except inside double quotes, so that "ice cream" stays one grammar entry.
std::vector<std::string> QuotedWords(std::string_view text) {
    // Begins with one empty word, so that the first letter has a word to join.
    std::vector<std::string> words(1);
    bool isQuoted = false;
    for (const char letter : text) {
        if (letter == '"') {
            // The quote is dropped and does not end a word: a"b c"d becomes the single word ab cd.
            isQuoted = !isQuoted;
        } else if (letter == ' ' && !isQuoted) {
            words.emplace_back();
        } else {
            words.back() += letter;
        }
    }
    if (isQuoted) {
        throw DriveError("A quote is not closed");
    }
    // Removes what doubled spaces and an empty pair of quotes leave behind.
    std::erase(words, "");
    return words;
}

void Recognize(Driver& driver, const Arguments& arguments) {
    std::vector<std::string> words = QuotedWords(arguments.Text);
    // The file is split off by the same rule as the words, so a path with spaces needs quotes. It
    // is taken out before the words are put in lower case, since paths can depend on case.
    const std::filesystem::path file = words.front();
    words.erase(words.begin());
    std::ranges::transform(words, words.begin(), ToLower);
    const RecognizedRecording outcome = RecordingRecognizer().Recognize(ReadSpeechFile(file), words);
    // The result is JSON text; parsing it puts it into the report as a value instead of one quoted
    // string.
    driver.Report({{"recognized", ParseJson(outcome.FinalResult)}});
}

void VisitCommand(Driver& driver, const Arguments& arguments) {
    VisitGame(driver, arguments.Words[0], arguments.Words.size() == 2 ? arguments.Seconds(1) : 1.0);
}

/// The process's resident memory, as the kernel counts it, for checks that a long run does not grow. The heap in use
/// and the free memory that the allocator keeps tell a leak from memory that is only not given back.
void ReportMemory(Driver& driver, const Arguments&) {
    // Stays negative if the line is absent or its number cannot be read, and both end in the same
    // error.
    long resident = -1;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            // Cuts the 6 characters of the label and the 3 of " kB" at the end: "VmRSS:   51200
            // kB" leaves 51200 once trimmed.
            resident = ParseNumber<long>(Trim(line.substr(6, line.size() - 6 - 3))).value_or(-1);
        }
    }
    if (resident < 0) {
        throw DriveError("The kernel does not say the resident memory");
    }
    // Blocks that the allocator maps on their own are not part of `uordblks`, so `hblkhd` is added
    // for the heap in use. These fields are in bytes and are divided to match the kernel's unit.
    const struct mallinfo2 heap = mallinfo2();
    driver.Report({{"residentKib", resident},
                   {"heapKib", (heap.uordblks + heap.hblkhd) / 1024},
                   {"keptFreeKib", heap.fordblks / 1024}});
}

void RunMonkeyCommand(Driver& driver, const Arguments& arguments) {
    // Tested before the games, so "app" can never be the id of one here.
    if (arguments.Words.size() == 2 && arguments.Words[1] == "app") {
        RunMonkeyInApp(driver, arguments.Seconds(0));
    } else if (arguments.Words.size() == 2) {
        RunMonkeyInGame(driver, arguments.Seconds(0), arguments.Words[1]);
    } else {
        RunMonkey(driver, arguments.Seconds(0));
    }
}

// One row of the table. The word counts are inclusive and leave out the command's own name. `Run`
// is called only after they have been checked, so a function may read its first `FewestWords`
// words without asking.
struct ScriptCommand {
    std::string_view Name;
    std::string_view Usage;
    size_t FewestWords;
    size_t MostWords;
    void (*Run)(Driver&, const Arguments&);
};

// No word count can exceed this, so the upper check passes every time.
constexpr size_t Any = SIZE_MAX;

// Commands that use the whole text, such as a file name, put no upper limit on the words, because
// spaces belong to it. The lambdas capture nothing, which lets them stand as plain function
// pointers in a constant table.
constexpr ScriptCommand Commands[] = {
    {"wait", "SECONDS", 1, 1, [](Driver& driver, const Arguments& given) { driver.Wait(given.Seconds(0)); }},
    {"until", "EVENT [SECONDS]", 1, 2, WaitForEvent},
    {"ls", "", 0, 0, ListScreen},
    {"tap", "NAME | X Y", 1, Any, Tap},
    {"press", "X Y", 2, 2, [](Driver& driver, const Arguments& given) { driver.Press(given.Point()); }},
    {"move", "X Y", 2, 2, [](Driver& driver, const Arguments& given) { driver.Move(given.Point()); }},
    {"release", "", 0, 0, [](Driver& driver, const Arguments&) { driver.Release(); }},
    {"key", "NAME[+NAME...]", 1, 1, PressKey},
    {"type", "TEXT", 1, Any, [](Driver& driver, const Arguments& given) { driver.Type(given.Text); }},
    {"say", "FILE.wav", 1, Any, [](Driver& driver, const Arguments& given) { driver.Microphone().SayWav(given.Text); }},
    {"recognize", "FILE.wav WORD... (\"ice cream\" is one)", 2, Any, Recognize},
    {"shot", "FILE.png", 1, Any, [](Driver& driver, const Arguments& given) { driver.SaveScreenshot(given.Text); }},
    {"record", "FILE.wav", 1, Any, [](Driver& driver, const Arguments& given) { driver.Record(given.Text); }},
    {"online", "on | off", 1, 1, SwitchNetwork},
    {"doc", "PATH", 1, 1,
     [](Driver& driver, const Arguments& given) { driver.Report({{"doc", driver.Document(given.Text)}}); }},
    {"state", "", 0, 0, [](Driver& driver, const Arguments&) { driver.Report({{"state", DescribeState(driver)}}); }},
    {"scene", "NAME", 1, 1, [](Driver& driver, const Arguments& given) { driver.OpenScene(given.Text); }},
    {"onboard", "", 0, 0, [](Driver& driver, const Arguments&) { Onboard(driver); }},
    {"play", "GAME", 1, 1, [](Driver& driver, const Arguments& given) { PlayGame(driver, given.Text); }},
    {"finish", "GAME", 1, 1, [](Driver& driver, const Arguments& given) { FinishGame(driver, given.Text); }},
    {"enter", "GAME", 1, 1, [](Driver& driver, const Arguments& given) { EnterGame(driver, given.Text); }},
    {"visit", "GAME [SECONDS]", 1, 2, VisitCommand},
    {"memory", "", 0, 0, ReportMemory},
    {"monkey", "SECONDS [GAME | app]", 1, 2, RunMonkeyCommand},
};

void RunCommand(Driver& driver, std::string_view line) {
    // Without a space the search finds nothing and the name is the whole line, so "ls" leaves
    // empty arguments and a count of zero.
    const std::string_view name = line.substr(0, line.find(' '));
    const auto* command = std::ranges::find(Commands, name, &ScriptCommand::Name);
    if (command == std::end(Commands)) {
        throw DriveError("There is no such command");
    }
    const Arguments arguments(Trim(line.substr(name.size())));
    if (arguments.Words.size() < command->FewestWords || arguments.Words.size() > command->MostWords) {
        throw DriveError(fmt::format("Expected: {} {}", name, command->Usage));
    }
    command->Run(driver, arguments);
}

} // namespace

void RunScript(Driver& driver, std::istream& script) {
    std::string text;
    // Skipped lines are counted as well, so the number in an error fits the script as written.
    for (int number = 1; std::getline(script, text); ++number) {
        const std::string_view line = Trim(text);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        try {
            // `line` points into `text`, so the command has to be done with it before the next
            // line is read.
            RunCommand(driver, line);
        } catch (const std::exception& error) {
            // Catches every standard exception, not just the driver's own, so an index or file
            // error also names its line.
            throw DriveError(fmt::format("line {}, \"{}\": {}", number, line, error.what()));
        }
    }
}

void RunScript(Driver& driver, std::string_view script) {
    std::istringstream stream{std::string(script)};
    RunScript(driver, stream);
}

// Built from the table that `RunCommand` searches, so a new row appears in the help by itself.
std::string DescribeCommands() {
    std::string text;
    for (const ScriptCommand& command : Commands) {
        text += fmt::format("  {} {}\n", command.Name, command.Usage);
    }
    return text;
}

} // namespace Brindle
