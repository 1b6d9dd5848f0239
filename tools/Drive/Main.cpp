/*
 * Runs a list of commands against the headless app and turns the outcome into an exit code. The
 * arguments are parsed and the script is opened before the Driver is built, so a bad argument or
 * an unreadable script ends the run before the app starts. Reports go to standard output as JSON,
 * and the error that ended a run goes to standard error. When writes are counted, this code and
 * the app's container share one counter.
 */
#include "Drive/Driver.h"
#include "Drive/Script.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Text.h"
#include "Platform/Development/TemporaryFolder.h"
#include "Platform/Storage/WriteFaults.h"
#include "Platform/Storage/WriteJournal.h"

#include <fstream>
#include <iostream>
#include <memory>

namespace Brindle {
namespace {

struct CommandLine {
    DriverOptions Options;
    std::filesystem::path Script;
    std::filesystem::path WriteLog;
    // Unset means that no write is made to fail; 0 is a real choice, the first write.
    std::optional<int> FailingWrite;
};

[[noreturn]] void ThrowUsage() {
    throw DriveError("usage: brindle-drive [--data DIR] [--seed N] [--size WxH] [--write-log FILE] [--fail-write N]\n"
                     "                     [SCRIPT]\n"
                     "--write-log adds each change to the data folder to FILE; --fail-write fails write N\n"
                     "(from 0) as a full disk would. With either, the writes and their files are printed at the "
                     "end.\nCommands, one a line:\n" +
                     DescribeCommands());
}

// The type asked for sets the range, and text that does not parse as that type ends in the usage
// text.
template <class T>
T Number(std::string_view text) {
    const auto value = ParseNumber<T>(text);
    if (!value) {
        ThrowUsage();
    }
    return *value;
}

// Takes exactly two sides: "1280x720" gives {1280, 720}, while "1280" or "1x2x3" ends in the usage
// text. Reading each as uint16_t keeps it to 65535 at most.
IVec2 ParseSize(std::string_view text) {
    const auto sides = Split(text, 'x');
    if (sides.size() != 2) {
        ThrowUsage();
    }
    return {Number<uint16_t>(sides[0]), Number<uint16_t>(sides[1])};
}

CommandLine Parse(const std::vector<std::string_view>& arguments) {
    CommandLine result;
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        // An option in last place has no value, so it matches no branch and ends in the usage
        // text. A value is taken as it stands, even if it begins with a dash.
        const bool hasValue = index + 1 < arguments.size();
        if (argument == "--data" && hasValue) {
            result.Options.DataFolder = arguments[++index];
        } else if (argument == "--seed" && hasValue) {
            result.Options.Seed = Number<uint64_t>(arguments[++index]);
        } else if (argument == "--size" && hasValue) {
            result.Options.Size = ParseSize(arguments[++index]);
        } else if (argument == "--write-log" && hasValue) {
            result.WriteLog = arguments[++index];
        } else if (argument == "--fail-write" && hasValue) {
            result.FailingWrite = Number<int>(arguments[++index]);
        } else if (!argument.starts_with('-') && result.Script.empty()) {
            result.Script = argument;
        } else {
            ThrowUsage();
        }
    }
    return result;
}

void Drive(CommandLine commandLine) {
    std::ifstream file(commandLine.Script);
    // An empty path does not open either, but then the commands come from standard input, so only
    // a named script can be unreadable.
    if (!commandLine.Script.empty() && !file) {
        throw DriveError("Cannot read " + commandLine.Script.string());
    }
    // Declared before the Driver and so destroyed after it, because the folder has to outlast the
    // app that uses it.
    std::optional<TemporaryFolder> scratch;
    if (commandLine.Options.DataFolder.empty()) {
        commandLine.Options.DataFolder = scratch.emplace().Path();
    }
    commandLine.Options.Output = [](const Json& line) { std::cout << DumpJson(line) << std::endl; };
    if (!commandLine.WriteLog.empty()) {
        WriteJournal::Open(commandLine.WriteLog);
    }
    // The writes are counted for whoever fails them in turn; the count includes those of the quit.
    const auto faults = std::make_shared<WriteFaults>();
    // Asks whether a number was given, not what it is, so --fail-write 0 counts too.
    const bool countsWrites = commandLine.FailingWrite || !commandLine.WriteLog.empty();
    if (countsWrites) {
        if (commandLine.FailingWrite) {
            faults->FailOne(*commandLine.FailingWrite);
        }
        faults->KeepTargets();
        commandLine.Options.Overrides = [faults](Container& container) {
            container.Unbind<WriteFaults>();
            container.BindShared(faults);
        };
    }

    Driver driver(std::move(commandLine.Options));
    RunScript(driver, commandLine.Script.empty() ? std::cin : file);
    driver.Quit();
    // Reached only if the script and Quit both succeed; an exception from either skips the totals.
    if (countsWrites) {
        std::cout << DumpJson(Json{{"writes", faults->WriteCount()}, {"targets", faults->Targets()}}) << std::endl;
    }
}

} // namespace
} // namespace Brindle

int main(int argumentCount, char** arguments) {
    try {
        Brindle::Drive(Brindle::Parse({arguments + 1, arguments + argumentCount}));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "brindle-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
