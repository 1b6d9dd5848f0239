#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>

namespace Brindle {

/// A line a frame, for the benchmarks, when BRINDLE_FRAME_TRACE names a file; otherwise nothing at all. Times are in
/// nanoseconds since BRINDLE_TRACE_T0 (the wall clock's nanoseconds when the process was started) or else since the
/// trace was opened. Lines:
///   frame START END CPU RSS SCENE DRAWN
///                                   START to END is the main thread's own work, CPU its thread time, RSS in KiB;
///                                   DRAWN is 1 when the frame showed a new picture, 0 when it kept the last one
///   tap TIME                        a left button was released
///   first-swap TIME                 the first picture handed to the display
///   picture TIME                    the first one that is not of a single colour
class FrameTrace {
public:
    /// Null unless the environment asks for a trace.
    static FrameTrace* Get();

    ~FrameTrace();

    void BeginFrame();
    void EndFrame(std::string_view scene);
    void NoteTap();

    /// Until the first real picture, reads the back buffer, which must be the one drawn.
    void BeforeSwap(void* (*functionAddress)(const char*), int width, int height);
    void AfterSwap();

private:
    explicit FrameTrace(std::FILE* file);

    int64_t Now() const;

    std::FILE* _file;
    int _statm = -1;
    int64_t _origin = 0;
    int64_t _frameStart = 0;
    int64_t _frameCpuStart = 0;
    bool _hasSwapped = false;
    bool _hasSwappedThisFrame = false;
    bool _hasPicture = false;
    bool _isPicture = false;
};

} // namespace Brindle
