#include "Drive/Play/PlayGame.h"

#include "Drive/Driver.h"
#include "Drive/Monkey.h"
#include "Drive/Onboard.h"
#include "Drive/Play/CookingBot.h"
#include "Drive/Play/DressUpBot.h"
#include "Drive/Play/GardenBot.h"
#include "Drive/Play/MazeBot.h"
#include "Drive/Play/MusicBot.h"
#include "Drive/Play/PhotoBot.h"
#include "Drive/Play/RunnerBot.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Text.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Key.h"
#include "Foundation/UI/Menu/MiniGameMenuComponentScript.h"
#include "Hub/AgeGate/AgeVerificationScreenScript.h"
#include "Hub/AgeGate/QuestionsLoader.h"

#include <memory>

namespace Brindle {

namespace {

struct PlayableGame {
    std::string_view Id;
    /// The button of the game's place on the map.
    std::string_view Landmark;
    /// Null while the game has no bot.
    std::unique_ptr<GameBot> (*MakeBot)();
    /// The map holds the wardrobe back until another game has been launched once.
    bool OpensAfterAnotherLaunch = false;
};

template <class Bot>
std::unique_ptr<GameBot> Make() {
    return std::make_unique<Bot>();
}

constexpr PlayableGame Games[] = {
    {"maze", "MiniGamesWrapper/MazeGame/Button", Make<MazeBot>},
    {"cooking", "MiniGamesWrapper/CookingGame/Button", Make<CookingBot>},
    {"runner", "MiniGamesWrapper/RunnerGame/Button", Make<RunnerBot>},
    {"arphoto", "MiniGamesWrapper/ARPhotoGame/Button", Make<PhotoBot>},
    {"dressup", "MiniGamesWrapper/DressUpGame/Button", Make<DressUpBot>, true},
    {"garden", "MicroGamesWrapper/MicroGamesGame/Button", Make<GardenBot>},
    {"music", "MicroGamesWrapper/MicroGamesGame/Button", Make<MusicBot>},
};

// The address a grown-up gives when a game asks for a linked account.
constexpr std::string_view GrownUpsAddress = "grown-up@example.com";

// The launch takes a flight, a cut scene of up to three 3 s frames and the loading, besides the dialogs.
constexpr double LaunchLimit = 90;
constexpr double MapLimit = 60;

/// What the bot has already done on the way into a game, so that it does each thing once.
struct LaunchProgress {
    bool HasSentAddress = false;
    /// A grown-up who is told that something went wrong tries again, a few times.
    int Retries = 0;
};

constexpr int MostRetries = 3;

std::string AgeGateAnswer(Driver& driver) {
    const auto* gate = driver.FindScript<Hub::AgeVerificationScreenScript>();
    const auto questions = Hub::QuestionsScriptableObject::Load();
    const auto found = std::ranges::find(questions.Questions(), gate ? gate->Question() : "", &Hub::StringPair::Key);
    if (found == questions.Questions().end()) {
        throw DriveError("The age gate asks a question that has no answer. " + driver.DescribeScreen());
    }
    return found->Value;
}

void AnswerAgeGate(Driver& driver) {
    for (const char digit : AgeGateAnswer(driver)) {
        driver.Tap(fmt::format("Numpad/Digit{}", digit));
    }
    driver.TapWhenReady("AgeGateConfirm", 5);
}

void SendAddress(Driver& driver) {
    driver.Tap("EmailBox/Email");
    driver.Type(GrownUpsAddress);
    driver.TapWhenReady("SigninScreenTypeB/SignInButton", 5);
}

/// Answers one thing that stands in the way, the front one first. False if there was nothing to answer.
bool AnswerWhatIsShown(Driver& driver, LaunchProgress& progress) {
    if (driver.CanTap("Numpad/Digit0")) {
        AnswerAgeGate(driver);
        return true;
    }
    if (!progress.HasSentAddress && driver.CanTap("EmailBox/Email")) {
        SendAddress(driver);
        progress.HasSentAddress = true;
        return true;
    }
    if (progress.HasSentAddress && progress.Retries < MostRetries && driver.Sees("Please try again") &&
        driver.CanTap("SigninScreenTypeB/SignInButton")) {
        driver.Tap("SigninScreenTypeB/SignInButton");
        ++progress.Retries;
        return true;
    }
    for (const std::string_view consent : {"Choice/Grant", "Words/Allow"}) {
        if (driver.CanTap(consent)) {
            driver.Tap(consent);
            return true;
        }
    }
    return false;
}

/// Everything from the tap on the map to the game's own scene: the dialogs are answered, the flight and the cut
/// scene watched.
void PassTheLaunch(Driver& driver, GameBot& bot) {
    LaunchProgress progress;
    for (const double end = Time::RealTime() + LaunchLimit; !bot.HasStarted(driver);) {
        if (Time::RealTime() > end) {
            throw DriveError(fmt::format("Timed out after {} s waiting for the game to start. {}", LaunchLimit,
                                         driver.DescribeScreen()));
        }
        if (!AnswerWhatIsShown(driver, progress) && !bot.AnswerOnTheWay(driver)) {
            driver.TryWaitUntil([] { return false; }, Driver::LookPeriod);
        }
    }
}

void AwaitTheMap(Driver& driver) {
    driver.LookUntil("the map to take a tap", IsMapUsable, MapLimit);
}

// How long the map may take to wake a game's place.
constexpr double PlaceLimit = 5;

/// Launches the maze and leaves it at once by the back key, which is what the map waits for before it opens the games
/// that it holds back.
void LaunchAnotherGameFirst(Driver& driver, std::string_view landmark) {
    if (driver.TryLookUntil([&] { return driver.CanTap(landmark); }, PlaceLimit)) {
        return;
    }
    MazeBot maze;
    driver.TapWhenReady(Games[0].Landmark, MapLimit);
    PassTheLaunch(driver, maze);
    driver.PressKey(Key::Escape);
    AwaitTheMap(driver);
}

bool IsGameMenuShown(const Driver& driver) {
    const auto* menu = driver.FindScript<MiniGameMenuComponentScript>();
    return menu && menu->IsShown();
}

/// Names the step in the reason of a failure.
template <class Work>
void RunStep(std::string_view game, std::string_view step, Work&& work) {
    try {
        work();
    } catch (const DriveError& error) {
        throw DriveError(fmt::format("play {}, {}: {}", game, step, error.what()));
    }
}

const PlayableGame& FindGame(std::string_view game) {
    const auto* playable = std::ranges::find(Games, game, &PlayableGame::Id);
    if (playable == std::end(Games)) {
        throw DriveError(fmt::format("There is no game \"{}\"; there are {}", game, DescribePlayableGames()));
    }
    if (!playable->MakeBot) {
        throw DriveError(fmt::format("There is no bot for {} yet", game));
    }
    return *playable;
}

// How long a monkey that has left its game waits for the map before it backs out of what covers it.
constexpr double MonkeyMapLimit = 5;

/// Back into the game after the monkey left it: the back key closes whatever it opened over the map.
void ReturnToGame(Driver& driver, const PlayableGame& playable, GameBot& bot) {
    if (bot.HasStarted(driver)) {
        return;
    }
    while (!driver.TryLookUntil(IsMapUsable, MonkeyMapLimit)) {
        if (bot.HasStarted(driver)) {
            return;
        }
        driver.PressKey(Key::Escape);
    }
    if (playable.OpensAfterAnotherLaunch) {
        LaunchAnotherGameFirst(driver, playable.Landmark);
    }
    driver.TapWhenReady(playable.Landmark, MapLimit);
    PassTheLaunch(driver, bot);
}

/// Steers a monkey that has the whole app: a grown-up answers the first run and the launch's dialogs after a few tries,
/// and a visit away from the map that has gone on for long ends by the back key, so that every game and the ways
/// between them are reached in one run.
class AppSteering {
public:
    explicit AppSteering(Driver& driver)
        : _driver(driver), _random(driver.Options().Seed * 104729 + 17), _lastOnMap(Time::RealTime()) {
        NewVisit();
    }

    void Steer() {
        if (_random.Value() < 0.25f) {
            if (LaunchProgress fresh; !AnswerWhatIsShown(_driver, fresh)) {
                AnswerTheFirstRun(_driver);
            }
        }
        const double now = Time::RealTime();
        if (now < _nextLook) {
            return;
        }
        _nextLook = now + 1;
        if (IsMapUsable()) {
            if (now - _lastOnMap > 5) {
                NewVisit();
            }
            _lastOnMap = now;
        } else if (now - _lastOnMap > _visit) {
            GoBackToTheMap();
        }
    }

private:
    void NewVisit() { _visit = _random.Range(45.0f, 150.0f); }

    // The back key is not every screen's way out, and finding one is the monkey's task, so this only tries.
    void GoBackToTheMap() {
        for (int press = 0; press < 12 && !_driver.TryLookUntil(IsMapUsable, MonkeyMapLimit); ++press) {
            _driver.PressKey(Key::Escape);
        }
        _lastOnMap = Time::RealTime();
        NewVisit();
    }

    Driver& _driver;
    RandomSource _random;
    double _lastOnMap;
    double _nextLook = 0;
    double _visit = 0;
};

} // namespace

void RunMonkeyInApp(Driver& driver, double seconds) {
    RunStep("the app", "the monkey", [&] {
        AppSteering steering(driver);
        RunMonkey(driver, seconds, [&] { steering.Steer(); });
    });
}

void RunMonkeyInGame(Driver& driver, double seconds, std::string_view game) {
    const PlayableGame& playable = FindGame(game);
    const std::unique_ptr<GameBot> bot = playable.MakeBot();
    RunStep(game, "the monkey", [&] {
        ReturnToGame(driver, playable, *bot);
        RunMonkey(driver, seconds, [&] { ReturnToGame(driver, playable, *bot); });
    });
}

namespace {

/// From the map to the game's own scene.
void Enter(Driver& driver, const PlayableGame& playable, GameBot& bot) {
    const std::string_view game = playable.Id;
    RunStep(game, "on the way to the map", [&] { AwaitTheMap(driver); });
    if (playable.OpensAfterAnotherLaunch) {
        RunStep(game, "launching another game first", [&] { LaunchAnotherGameFirst(driver, playable.Landmark); });
    }
    RunStep(game, "tapping its place", [&] { driver.TapWhenReady(playable.Landmark, MapLimit); });
    RunStep(game, "on the way into the game", [&] { PassTheLaunch(driver, bot); });
}

/// From the map to the end screen of one run.
void PlayToTheEnd(Driver& driver, const PlayableGame& playable, GameBot& bot) {
    Enter(driver, playable, bot);
    RunStep(playable.Id, "in the game", [&] { bot.PlayRun(driver); });
}

} // namespace

void PlayGame(Driver& driver, std::string_view game) {
    const PlayableGame& playable = FindGame(game);
    const std::unique_ptr<GameBot> bot = playable.MakeBot();
    PlayToTheEnd(driver, playable, *bot);
    RunStep(game, "leaving it", [&] { bot->Leave(driver); });
    RunStep(game, "on the way back to the map", [&] { AwaitTheMap(driver); });
}

void FinishGame(Driver& driver, std::string_view game) {
    const PlayableGame& playable = FindGame(game);
    const std::unique_ptr<GameBot> bot = playable.MakeBot();
    PlayToTheEnd(driver, playable, *bot);
}

void EnterGame(Driver& driver, std::string_view game) {
    const PlayableGame& playable = FindGame(game);
    Enter(driver, playable, *playable.MakeBot());
}

// How often the back key may be pressed on the way out of a visit: a game may stand on its own menu, then on the
// micro-games menu, before the map.
constexpr int MostBackKeys = 6;

void VisitGame(Driver& driver, std::string_view game, double seconds) {
    const PlayableGame& playable = FindGame(game);
    const std::unique_ptr<GameBot> bot = playable.MakeBot();
    Enter(driver, playable, *bot);
    driver.Wait(seconds);
    RunStep(game, "leaving it by the back key", [&] {
        for (int pressed = 0; pressed < MostBackKeys; ++pressed) {
            driver.PressKey(Key::Escape);
            if (driver.TryLookUntil(IsMapUsable, MonkeyMapLimit)) {
                return;
            }
        }
        throw DriveError("The back key did not lead to the map. " + driver.DescribeScreen());
    });
}

/// A game with a start menu goes back to it from the end screen, and the pause button is the menu's way out.
void GameBot::Leave(Driver& driver) {
    driver.TapWhenReady("EndHome", 30);
    driver.LookUntil("the map or the game's menu", [&] { return IsMapUsable() || IsGameMenuShown(driver); }, MapLimit);
    if (IsGameMenuShown(driver)) {
        driver.TapWhenReady(driver.CanTap("PauseLeft") ? "PauseLeft" : "PauseRight", 30);
    }
}

std::string DescribePlayableGames() {
    std::vector<std::string> ids;
    for (const PlayableGame& game : Games) {
        ids.emplace_back(game.Id);
    }
    return Join(ids, ", ");
}

} // namespace Brindle
