#include "Frame/Zip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zip.h>

#include <atomic>
#include <cstdarg>
#include <thread>

namespace {

std::atomic<bool> IsSlowingFirstOpening = false;

} // namespace

// Stands in for libzip's own, which it calls through the dynamic linker, to widen the window between the two things
// that its first opening of an archive works out: which sources can be read, and then which can be written.
// Its declaration starts the list after an enumeration, which is passed as an int.
#pragma clang diagnostic ignored "-Wvarargs"
extern "C" zip_int64_t zip_source_make_command_bitmap(zip_source_cmd_t first, ...) {
    va_list commands;
    va_start(commands, first);
    zip_int64_t bitmap = 0;
    for (int command = first; command >= 0; command = va_arg(commands, int)) {
        bitmap |= zip_int64_t{1} << command;
    }
    va_end(commands);
    if (first == ZIP_SOURCE_BEGIN_WRITE && IsSlowingFirstOpening) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return bitmap;
}

namespace Brindle {
namespace {

/// Ends the process: well only if both were made.
void MakeTwoAtOnce() {
    IsSlowingFirstOpening = true;
    const std::vector<OutputFile> files{{"a.txt", ToBytes("apple")}};
    std::jthread first([&] { MakeZip(files); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::jthread second([&] { MakeZip(files); });
    first.join();
    second.join();
    std::exit(0);
}

TEST(ZipTest, TwoZipFilesMadeAtOnceByAFreshProcessAreBothMade) {
    // The death test's process is started afresh, so it is the first to open an archive.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(MakeTwoAtOnce(), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace Brindle
