/*
 * Writes timing lines for frames, taps and the first pictures to a file named by the environment.
 * BeginFrame and EndFrame bracket a frame, while BeforeSwap and AfterSwap bracket a swap inside it
 * and leave a flag that EndFrame reads and clears. BeforeSwap judges the picture, and AfterSwap
 * gives it a time once it has been handed over.
 */
#include "Platform/Desktop/FrameTrace.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace Brindle {
namespace {

int64_t WallNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int64_t ThreadCpuNanoseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

/// Resident KiB, from the second field of statm.
long ResidentKib(int statm) {
    char text[128];
    // Reading at offset 0 gets fresh figures from the same open descriptor each time. One byte is
    // kept back for the terminator, and a descriptor that failed to open ends in the -1 below.
    const ssize_t size = pread(statm, text, sizeof text - 1, 0);
    if (size <= 0) {
        return -1;
    }
    text[size] = '\0';
    long total = 0;
    long resident = 0;
    if (std::sscanf(text, "%ld %ld", &total, &resident) != 2) {
        return -1;
    }
    // The field counts pages: with pages of 4096 bytes, 2500 of them give 10000 KiB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace

FrameTrace* FrameTrace::Get() {
    // The environment is read on the first call only, and its outcome, null included, holds for
    // the rest of the run.
    static const std::unique_ptr<FrameTrace> trace = []() -> std::unique_ptr<FrameTrace> {
        const char* path = std::getenv("BRINDLE_FRAME_TRACE");
        if (path == nullptr || *path == '\0') {
            return nullptr;
        }
        std::FILE* file = std::fopen(path, "w");
        return file != nullptr ? std::unique_ptr<FrameTrace>(new FrameTrace(file)) : nullptr;
    }();
    return trace.get();
}

FrameTrace::FrameTrace(std::FILE* file) : _file(file), _statm(open("/proc/self/statm", O_RDONLY | O_CLOEXEC)) {
    const char* origin = std::getenv("BRINDLE_TRACE_T0");
    // Text that does not start with a number parses as 0, which makes the times count from the
    // system clock's epoch.
    _origin = origin != nullptr ? std::strtoll(origin, nullptr, 10) : WallNanoseconds();
}

FrameTrace::~FrameTrace() {
    std::fclose(_file);
    if (_statm >= 0) {
        close(_statm);
    }
}

int64_t FrameTrace::Now() const {
    return WallNanoseconds() - _origin;
}

void FrameTrace::BeginFrame() {
    _frameStart = Now();
    _frameCpuStart = ThreadCpuNanoseconds();
}

void FrameTrace::EndFrame(std::string_view scene) {
    // Taken before the line is formatted and written, so that the trace does not count that work.
    const int64_t cpu = ThreadCpuNanoseconds() - _frameCpuStart;
    std::fprintf(_file, "frame %lld %lld %lld %ld %.*s %d\n", static_cast<long long>(_frameStart),
                 static_cast<long long>(Now()), static_cast<long long>(cpu), ResidentKib(_statm),
                 static_cast<int>(scene.size()), scene.data(), std::exchange(_hasSwappedThisFrame, false) ? 1 : 0);
    // A run ends by a signal as often as not; a line a frame costs little.
    std::fflush(_file);
}

void FrameTrace::NoteTap() {
    // Not flushed here; the line goes out with the next flush in EndFrame or AfterSwap.
    std::fprintf(_file, "tap %lld\n", static_cast<long long>(Now()));
}

void FrameTrace::BeforeSwap(void* (*functionAddress)(const char*), int width, int height) {
    // Reading back the whole buffer is slow, so it ends for good once a picture has been recorded.
    if (_hasPicture || width <= 0 || height <= 0) {
        return;
    }
    using ReadPixels = void (*)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);
    const auto readPixels = reinterpret_cast<ReadPixels>(functionAddress("glReadPixels"));
    if (readPixels == nullptr) {
        return;
    }
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    readPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // One pixel that differs from the first is enough; a buffer cleared to a single colour does
    // not count.
    _isPicture = std::ranges::any_of(pixels, [&](uint32_t pixel) { return pixel != pixels.front(); });
}

void FrameTrace::AfterSwap() {
    // One reading serves both lines, so a first swap that already shows a picture gets the same
    // time in each.
    const int64_t now = Now();
    _hasSwappedThisFrame = true;
    if (!_hasSwapped) {
        _hasSwapped = true;
        std::fprintf(_file, "first-swap %lld\n", static_cast<long long>(now));
    }
    if (_isPicture && !_hasPicture) {
        _hasPicture = true;
        std::fprintf(_file, "picture %lld\n", static_cast<long long>(now));
    }
    std::fflush(_file);
}

} // namespace Brindle
