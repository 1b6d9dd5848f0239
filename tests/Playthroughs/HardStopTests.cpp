#include "Engine/Core/Json.h"
#include "Engine/Core/Text.h"
#include "Platform/Backend/Embedded/BackendDatabase.h"
#include "Platform/Development/TemporaryFolder.h"
#include "Platform/Storage/Disk.h"
#include "Platform/Storage/Sqlite.h"
#include "Platform/Storage/WriteJournal.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <set>
#include <thread>

// The drive tool in its own process, stopped by SIGKILL or failing its writes, and the data folder that it leaves.
namespace Brindle {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    const std::optional<int> number = value != nullptr ? ParseNumber<int>(value) : std::nullopt;
    return number.value_or(fallback);
}

/// One run of the drive tool. Its script comes from a file, or from a pipe that stays open until `EndInput`.
class DriveProcess {
public:
    DriveProcess(const fs::path& output, std::vector<std::string> arguments, const std::string& script,
                 bool keepsInputOpen = false)
        : _output(output) {
        arguments.insert(arguments.begin(), BRINDLE_DRIVE_TOOL);
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        int input[2];
        EXPECT_EQ(pipe(input), 0);
        const std::string out = (output.string() + ".out"), err = (output.string() + ".err");
        _pid = fork();
        if (_pid == 0) {
            dup2(input[0], STDIN_FILENO);
            close(input[1]);
            dup2(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
            dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(input[0]);
        _input = input[1];
        EXPECT_EQ(write(_input, script.data(), script.size()), static_cast<ssize_t>(script.size()));
        if (!keepsInputOpen) {
            EndInput();
        }
    }
    ~DriveProcess() {
        if (_pid > 0 && !_status) {
            Kill();
        }
        EndInput();
    }

    void EndInput() {
        if (_input >= 0) {
            close(std::exchange(_input, -1));
        }
    }

    /// Whether it was still running.
    bool Kill() {
        const bool wasRunning = !HasEnded();
        kill(_pid, SIGKILL);
        Wait(10);
        return wasRunning;
    }

    bool HasEnded() {
        int status = 0;
        if (!_status && waitpid(_pid, &status, WNOHANG) == _pid) {
            _status = status;
        }
        return _status.has_value();
    }

    /// The exit code, or nothing if it did not end in time or ended by a signal.
    std::optional<int> Wait(double limitSeconds) {
        for (const auto end = Clock::now() + std::chrono::duration<double>(limitSeconds); !HasEnded();) {
            if (Clock::now() > end) {
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return WIFEXITED(*_status) ? std::optional(WEXITSTATUS(*_status)) : std::nullopt;
    }

    std::string Output() const { return Disk::Read(_output.string() + ".out").value_or(""); }
    std::string Errors() const { return Disk::Read(_output.string() + ".err").value_or(""); }

    /// The report's lines, without a last one that a kill tore.
    std::vector<Json> Lines() const {
        std::vector<Json> lines;
        for (const std::string& line : Split(Output(), '\n')) {
            if (std::optional<Json> json = TryParseJson(line)) {
                lines.push_back(std::move(*json));
            }
        }
        return lines;
    }

    Json Find(std::string_view key) const {
        for (const Json& line : Lines()) {
            if (line.contains(key)) {
                return line[key];
            }
        }
        return nullptr;
    }

    /// Warnings and errors of the app's log that mention `part`.
    std::vector<std::string> Logged(std::string_view part) const {
        std::vector<std::string> found;
        for (const Json& line : Lines()) {
            if (line.value("log", "") != "info" && line.contains("text") && Contains(line.value("text", ""), part)) {
                found.push_back(line.value("text", ""));
            }
        }
        return found;
    }

private:
    fs::path _output;
    pid_t _pid = -1;
    int _input = -1;
    std::optional<int> _status;
};

/// Compares every file of the data folder with the journal of the writes to it: each must hold what its last finished
/// write left, or what the one under way when the process stopped would leave. The database is compared by its rows.
std::vector<std::string> FindStrayStates(const fs::path& data, const fs::path& journal) {
    const WriteJournal::Reading reading(Disk::Read(journal).value_or(""));
    std::vector<std::string> problems;
    const auto check = [&](const fs::path& path, const std::optional<std::string>& state) {
        const auto allowed = reading.AllowedStates(path);
        if (std::ranges::find(allowed, state) == allowed.end()) {
            problems.push_back(fmt::format("{} holds {}, which no write of the journal left", path.string(),
                                           state.value_or("nothing")));
        }
    };
    std::error_code error;
    for (fs::recursive_directory_iterator entry(data, error); !error && entry != fs::recursive_directory_iterator();
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (!entry->is_regular_file() || name.starts_with('.') || name.starts_with("backend.db-")) {
            continue;
        }
        if (Contains(name, ".damaged")) {
            problems.push_back(entry->path().string() + " was kept aside as damaged");
        } else if (name == BackendDatabase::FileName) {
            SqliteDatabase database(entry->path(), SqliteOpenMode::MustExist);
            check(entry->path(), BackendDatabase::Digest(database));
        } else {
            check(entry->path(), WriteJournal::DigestOf(Disk::Read(entry->path()).value_or("")));
        }
    }
    for (const fs::path& path : reading.Paths()) {
        if (!fs::exists(path)) {
            check(path, std::nullopt);
        }
    }
    return problems;
}

/// The changes that began and never ended: those that a kill cut off.
int CountCutOff(const fs::path& journal) {
    std::set<std::string> open;
    for (const std::string& line : Split(Disk::Read(journal).value_or(""), '\n')) {
        const std::vector<std::string> parts = Split(line, '\t');
        if (parts.size() >= 3 && parts[0] == "B") {
            open.insert(parts[1]);
        } else if (parts.size() >= 3 && parts[0] == "E") {
            open.erase(parts[1]);
        }
    }
    return static_cast<int>(open.size());
}

constexpr const char* Games[] = {"maze", "cooking", "runner", "arphoto", "dressup", "garden", "music"};

class HardStop : public ::testing::Test {
protected:
    fs::path Data() const { return Folder.Path() / "data"; }
    fs::path Journal() const { return Folder.Path() / "journal"; }

    std::vector<std::string> Arguments(int seed, std::vector<std::string> more = {}) const {
        std::vector<std::string> arguments = {"--data",      Data(),   "--seed", std::to_string(seed),
                                              "--write-log", Journal()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    }

    /// Starts the app on the folder as it is, waits for the map and reads what it holds.
    Json StartAndDescribe(int seed, std::string_view why) {
        DriveProcess check(Folder.Path() / "check", Arguments(seed), "onboard\nstate\n");
        const std::optional<int> status = check.Wait(600);
        EXPECT_EQ(status, 0) << why << ": the app did not start and reach the map.\n" << check.Errors();
        EXPECT_THAT(check.Logged("damaged"), ::testing::IsEmpty()) << why;
        const Json state = check.Find("state");
        EXPECT_TRUE(state.is_object()) << why << ": " << check.Errors();
        return state.is_object() ? state : Json::object();
    }

    TemporaryFolder Folder;
};

/// Runs are compared by what may only grow, and by the user, who stays once made.
void ExpectNothingLost(const Json& before, const Json& after, std::string_view why) {
    if (before.value("user", Json()).is_string()) {
        EXPECT_EQ(after.value("user", Json()), before["user"]) << why;
    }
    for (const char* growing : {"runs", "coinsEarned"}) {
        EXPECT_GE(after.value(growing, 0), before.value(growing, 0)) << why << ": " << growing;
    }
    EXPECT_GE(after["records"].size(), before.value("records", Json::object()).size()) << why;
}

/// Every game once, from a place that turns with the round, so that a kill meets each of them in time.
std::string PlayEverything(int round) {
    std::string script = "onboard\n";
    for (std::size_t game = 0; game < std::size(Games); ++game) {
        script += fmt::format("play {}\n", Games[(round + game) % std::size(Games)]);
    }
    return script;
}

TEST_F(HardStop, KilledAtRandomMomentsOfPlayTheAppStartsAgainWithEveryFileAsBeforeOrAfterAWrite) {
    // Twelve in the suite keep it well inside the time-out under the sanitizers on a busy machine.
    const int rounds = FromEnvironment("BRINDLE_KILL_ROUNDS", 12);
    // The start, the first run and a game, timed on a folder of their own, set how late a kill may come: most writes
    // happen in them, and the round plays on far longer.
    double sessionSeconds = 0;
    {
        const TemporaryFolder scratch;
        const auto start = Clock::now();
        DriveProcess whole(scratch.Path() / "whole",
                           {"--data", scratch.Path() / "data", "--write-log", scratch.Path() / "journal"},
                           "onboard\nplay maze\n");
        ASSERT_EQ(whole.Wait(600), 0) << whole.Errors();
        sessionSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    std::mt19937 random(FromEnvironment("BRINDLE_KILL_SEED", 11));
    std::uniform_real_distribution<double> delays(0, sessionSeconds);
    Json state = Json::object();
    int killed = 0;
    int restarted = 0;
    for (int round = 0; round < rounds; ++round) {
        const double delay = delays(random);
        const std::string why = fmt::format("round {}, killed after {:.3f} s", round, delay);
        {
            DriveProcess play(Folder.Path() / "play", Arguments(round + 1), PlayEverything(round));
            std::this_thread::sleep_for(std::chrono::duration<double>(delay));
            if (play.Kill()) {
                ++killed;
            } else {
                ADD_FAILURE() << why << ": it ended on its own\n" << play.Errors();
            }
        }
        EXPECT_THAT(FindStrayStates(Data(), Journal()), ::testing::IsEmpty()) << why;
        const Json now = StartAndDescribe(1000 + round, why);
        ExpectNothingLost(state, now, why);
        state = now;
        if (HasFailure()) {
            break;
        }
        ++restarted;
    }
    const WriteJournal::Reading journal(Disk::Read(Journal()).value_or(""));
    std::cout << fmt::format("{} kills, {} restarts passed, {} writes finished and {} cut off; the kills came "
                             "within {:.2f} s of a start\n",
                             killed, restarted, journal.Succeeded(), CountCutOff(Journal()), sessionSeconds);
}

/// The writes of a first run and a maze session, each failed in turn on a fresh folder.
class FullDisk : public HardStop {
protected:
    static constexpr const char* Session = "onboard\nplay maze\n";

    /// Plays the session with write `failing` failed and requires the folder to hold only finished writes, and the
    /// app to start on it again.
    void PlayWithWriteFailing(int failing) {
        fs::remove_all(Data());
        fs::remove(Journal());
        const std::string why = fmt::format("write {} failing", failing);
        {
            DriveProcess play(Folder.Path() / "play", Arguments(1, {"--fail-write", std::to_string(failing)}), Session);
            const std::optional<int> status = play.Wait(600);
            ASSERT_TRUE(status.has_value()) << why << ": the app crashed or stalled\n" << play.Errors();
            // Going on and reporting the failure both count; staying silent about it does not.
            const bool isToldOf = !play.Logged("Could not write").empty() || !play.Logged("disk is full").empty();
            EXPECT_TRUE(isToldOf || *status != 0) << why << ": the failure went unmentioned";
            if (*status != 0) {
                EXPECT_THAT(play.Errors(), HasSubstr("brindle-drive:")) << why;
            }
            const WriteJournal::Reading reading(Disk::Read(Journal()).value_or(""));
            EXPECT_EQ(reading.Unfinished(), 0) << why;
        }
        EXPECT_THAT(FindStrayStates(Data(), Journal()), ::testing::IsEmpty()) << why;
        StartAndDescribe(2, why);
    }
};

TEST_F(FullDisk, EachFailedWriteOfASessionLeavesTheFilesWholeAndTheAppStarts) {
    DriveProcess clean(Folder.Path() / "clean", Arguments(1), Session);
    ASSERT_EQ(clean.Wait(600), 0) << clean.Errors();
    const int writes = clean.Find("writes").get<int>();
    ASSERT_GT(writes, 100);
    // The comparison sees a file or a row that no write left.
    ASSERT_THAT(FindStrayStates(Data(), Journal()), ::testing::IsEmpty());
    const fs::path record = Data() / "Records" / "settings_save_data.json";
    const std::string saved = Disk::Read(record).value();
    Disk::Replace(record, saved.substr(0, saved.size() / 2));
    EXPECT_THAT(FindStrayStates(Data(), Journal()), ElementsAre(HasSubstr("settings_save_data.json holds")));
    Disk::Replace(record, saved);
    SqliteDatabase(Data() / BackendDatabase::FileName).Execute("DELETE FROM Documents WHERE Collection = 'Users'");
    EXPECT_THAT(FindStrayStates(Data(), Journal()), ElementsAre(HasSubstr("backend.db holds")));
    // All of them by hand; in the suite a spread of them, and those that once went wrong: a write of bytes already
    // on the disk that was skipped unseen (17), the grown-up's password and the account's link (185, 188).
    const int stride = FromEnvironment("BRINDLE_FAILED_WRITE_STRIDE", 53);
    std::set<int> failing = {17, 185, 188};
    std::erase_if(failing, [&](int write) { return write >= writes; });
    for (int write = 0; write < writes; write += stride) {
        failing.insert(write);
    }
    int failed = 0;
    for (const int write : failing) {
        PlayWithWriteFailing(write);
        ++failed;
        if (HasFailure()) {
            break;
        }
    }
    std::cout << fmt::format("{} writes in the session, {} failed in turn\n", writes, failed);
}

TEST_F(HardStop, ASecondCopyOnTheSameFolderSaysSoAndExitsWhileTheFirstRuns) {
    DriveProcess first(Folder.Path() / "first", {"--data", Data()}, "onboard\n", true);
    for (const auto end = Clock::now() + std::chrono::seconds(120);
         !Contains(first.Output(), "enable_mini-games_buttons") && Clock::now() < end;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_FALSE(first.HasEnded()) << first.Errors();

    DriveProcess second(Folder.Path() / "second", {"--data", Data()}, "onboard\n");
    EXPECT_EQ(second.Wait(60), 1);
    EXPECT_THAT(second.Errors(), HasSubstr("Brindle is already running on " + fs::absolute(Data()).string()));
    EXPECT_FALSE(first.HasEnded());

    first.EndInput();
    EXPECT_EQ(first.Wait(60), 0) << first.Errors();
}

} // namespace
} // namespace Brindle
