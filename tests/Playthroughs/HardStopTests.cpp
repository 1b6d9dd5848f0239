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
#include <fstream>
#include <map>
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

/// Counts the changes that a journal begins from where it ended when made, reading only what was added since.
class BegunChanges {
public:
    explicit BegunChanges(fs::path journal) : _journal(std::move(journal)) {
        std::error_code error;
        _offset = fs::file_size(_journal, error);
        if (error) {
            _offset = 0;
        }
    }

    int Count() {
        std::ifstream file(_journal, std::ios::binary);
        file.seekg(static_cast<std::streamoff>(_offset));
        std::string added((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Only whole lines: the rest is read again once its end has been written.
        const std::size_t end = added.rfind('\n');
        if (end == std::string::npos) {
            return static_cast<int>(_begun.size());
        }
        _offset += end + 1;
        for (const std::string& line : Split(std::string_view(added).substr(0, end), '\n')) {
            const std::vector<std::string> parts = Split(line, '\t');
            if (parts.size() == 4 && parts[0] == "B") {
                _begun.insert(parts[1]);
            }
        }
        return static_cast<int>(_begun.size());
    }

private:
    fs::path _journal;
    std::uintmax_t _offset = 0;
    std::set<std::string> _begun;
};

TEST_F(HardStop, KilledAtRandomMomentsOfPlayTheAppStartsAgainWithEveryFileAsBeforeOrAfterAWrite) {
    // Twelve in the suite keep it well inside the time-out under the sanitizers on a busy machine.
    const int rounds = FromEnvironment("BRINDLE_KILL_ROUNDS", 12);
    // A kill comes once a drawn number of changes has begun, which no speed of the machine moves. The start, the
    // first run and a game, played on a folder of their own, set how many that may be: most writes happen in them,
    // and each round plays on far longer.
    int sessionChanges = 0;
    {
        const TemporaryFolder scratch;
        BegunChanges begun(scratch.Path() / "journal");
        DriveProcess whole(scratch.Path() / "whole",
                           {"--data", scratch.Path() / "data", "--write-log", scratch.Path() / "journal"},
                           "onboard\nplay maze\n");
        ASSERT_EQ(whole.Wait(600), 0) << whole.Errors();
        sessionChanges = begun.Count();
        ASSERT_GT(sessionChanges, 100);
    }
    std::mt19937 random(FromEnvironment("BRINDLE_KILL_SEED", 11));
    std::uniform_int_distribution<int> kills(1, sessionChanges);
    Json state = Json::object();
    int killed = 0;
    int restarted = 0;
    for (int round = 0; round < rounds; ++round) {
        const int changes = kills(random);
        const std::string why = fmt::format("round {}, killed once change {} had begun", round, changes);
        {
            BegunChanges begun(Journal());
            DriveProcess play(Folder.Path() / "play", Arguments(round + 1), PlayEverything(round));
            while (!play.HasEnded() && begun.Count() < changes) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            if (play.Kill()) {
                ++killed;
            } else {
                ADD_FAILURE() << why << ": it ended on its own after " << begun.Count() << " changes\n"
                              << play.Errors();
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
                             "after 1 to {} changes of a start\n",
                             killed, restarted, journal.Succeeded(), CountCutOff(Journal()), sessionChanges);
}

/// The files of each change that failed, so that a run can say what its failure met.
std::vector<std::string> FailedPaths(const fs::path& journal) {
    std::map<std::string, std::vector<std::string>> paths;
    std::vector<std::string> failed;
    for (const std::string& line : Split(Disk::Read(journal).value_or(""), '\n')) {
        const std::vector<std::string> parts = Split(line, '\t');
        if (parts.size() == 4 && parts[0] == "B") {
            paths[parts[1]].push_back(fs::path(parts[3]).filename());
        } else if (parts.size() == 3 && parts[0] == "E" && parts[2] == "failed") {
            failed.insert(failed.end(), paths[parts[1]].begin(), paths[parts[1]].end());
        }
    }
    return failed;
}

/// The writes of a session, each failed in turn on the folder that it starts from.
class FullDisk : public HardStop {
protected:
    /// Plays `session` from `start` (a fresh folder when empty) with write `failing` failed, and requires the folder
    /// to hold only finished writes, and the app to start on it again. Gives the files that the failure met.
    std::vector<std::string> PlayWithWriteFailing(int failing, const std::string& session, const fs::path& start = {}) {
        Restore(start);
        const std::string why = fmt::format("{}write {} failing", start.empty() ? "" : session + ": ", failing);
        {
            DriveProcess play(Folder.Path() / "play", Arguments(1, {"--fail-write", std::to_string(failing)}), session);
            const std::optional<int> status = play.Wait(600);
            EXPECT_TRUE(status.has_value()) << why << ": the app crashed or stalled\n" << play.Errors();
            if (!status) {
                return {};
            }
            // Going on and reporting the failure both count; staying silent about it does not.
            const bool isToldOf = !play.Logged("Could not write").empty() || !play.Logged("disk is full").empty();
            EXPECT_TRUE(isToldOf || *status != 0) << why << ": the failure went unmentioned";
            if (*status != 0) {
                EXPECT_THAT(play.Errors(), HasSubstr("brindle-drive:")) << why;
            }
            const WriteJournal::Reading reading(Disk::Read(Journal()).value_or(""));
            EXPECT_EQ(reading.Unfinished(), 0) << why;
        }
        std::vector<std::string> met = FailedPaths(Journal());
        EXPECT_THAT(FindStrayStates(Data(), Journal()), ::testing::IsEmpty()) << why;
        StartAndDescribe(2, why);
        return met;
    }

    /// The data folder and its journal as they were in `start`, or none.
    void Restore(const fs::path& start) const {
        fs::remove_all(Data());
        fs::remove(Journal());
        if (!start.empty()) {
            fs::copy(start / "data", Data(), fs::copy_options::recursive);
            fs::copy_file(start / "journal", Journal());
        }
    }

    /// Plays `session` without a failure and gives the file of each of its writes.
    std::vector<std::string> ListWrites(const std::string& session, const fs::path& start = {}) {
        Restore(start);
        DriveProcess clean(Folder.Path() / "clean", Arguments(1), session);
        EXPECT_EQ(clean.Wait(600), 0) << clean.Errors();
        const Json targets = clean.Find("targets");
        return targets.is_array() ? targets.get<std::vector<std::string>>() : std::vector<std::string>();
    }
};

TEST_F(FullDisk, EachFailedWriteOfAFirstRunAndAMazeSessionLeavesTheFilesWholeAndTheAppStarts) {
    const std::string session = "onboard\nplay maze\n";
    const int writes = static_cast<int>(ListWrites(session).size());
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
        PlayWithWriteFailing(write, session);
        ++failed;
        if (HasFailure()) {
            break;
        }
    }
    std::cout << fmt::format("{} writes in the session, {} failed in turn\n", writes, failed);
}

/// Writes of `targets` from `start` on to fail, at most `most`: the database's first, the first of each file named
/// after `game`, the session's last, then the first of each other file, those of the analytics' logs and queues last.
std::vector<int> WritesWorthFailing(const std::vector<std::string>& targets, int start, const std::string& game,
                                    std::size_t most) {
    const auto rank = [&](int write) {
        const fs::path target = targets[write];
        const std::string folder = target.parent_path().filename();
        return target.filename() == BackendDatabase::FileName                              ? 0
               : Contains(target.filename().string(), game)                                ? 1
               : write == std::ssize(targets) - 1                                          ? 2
               : folder != "Analytics" && !Contains(target.filename().string(), "_events") ? 3
                                                                                           : 4;
    };
    std::vector<std::pair<int, int>> candidates;
    std::set<std::string> seen;
    for (int write = start; write < std::ssize(targets); ++write) {
        if (seen.insert(targets[write]).second || write == std::ssize(targets) - 1) {
            candidates.emplace_back(rank(write), write);
        }
    }
    std::ranges::sort(candidates);
    std::vector<int> writes;
    for (std::size_t index = 0; index < std::min(candidates.size(), most); ++index) {
        writes.push_back(candidates[index].second);
    }
    return writes;
}

/// A session of one game after the first run, each of its writes failed in turn.
class FullDiskInAGame : public FullDisk, public ::testing::WithParamInterface<const char*> {};

TEST_P(FullDiskInAGame, EachFailedWriteOfASessionLeavesTheFilesWholeAndTheAppStarts) {
    const fs::path onboarded = Folder.Path() / "onboarded";
    ListWrites("onboard\n");
    fs::create_directories(onboarded);
    fs::copy(Data(), onboarded / "data", fs::copy_options::recursive);
    fs::copy_file(Journal(), onboarded / "journal");

    // The writes of the start come before the game's, and the maze's session has them failed already.
    const std::string session = fmt::format("onboard\nplay {}\n", GetParam());
    const int start = static_cast<int>(ListWrites("onboard\n", onboarded).size());
    const std::vector<std::string> targets = ListWrites(session, onboarded);
    ASSERT_GT(std::ssize(targets), start);
    // In the suite a few that matter most; by hand a spread of them, or every one.
    std::vector<int> failing = WritesWorthFailing(targets, start, GetParam(), 6);
    if (const int stride = FromEnvironment("BRINDLE_FAILED_WRITE_STRIDE", 0); stride > 0) {
        failing.clear();
        for (int write = start; write < std::ssize(targets); write += stride) {
            failing.push_back(write);
        }
    }
    std::vector<std::string> met;
    for (const int write : failing) {
        for (const std::string& file : PlayWithWriteFailing(write, session, onboarded)) {
            met.push_back(fmt::format("{} {}", write, file));
        }
        if (HasFailure()) {
            break;
        }
    }
    std::cout << fmt::format("{}: writes {} to {} of the session, {} failed in turn, which met {}\n", GetParam(), start,
                             targets.size() - 1, failing.size(), fmt::join(met, ", "));
}

INSTANTIATE_TEST_SUITE_P(EveryGame, FullDiskInAGame, ::testing::ValuesIn(Games),
                         [](const auto& game) { return std::string(game.param); });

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
