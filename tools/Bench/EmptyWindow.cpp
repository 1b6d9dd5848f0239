// The reference for the app's start: a window with the app's own context request that only clears and swaps.
#include "Platform/Desktop/FrameTrace.h"
#include "Platform/Desktop/GlWindow.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <chrono>
#include <thread>

int main() {
    try {
        Brindle::GlWindow window("Brindle", 1280, 720);
        const auto clearColor =
            reinterpret_cast<void (*)(GLfloat, GLfloat, GLfloat, GLfloat)>(window.FunctionAddress("glClearColor"));
        const auto clear = reinterpret_cast<void (*)(GLbitfield)>(window.FunctionAddress("glClear"));
        Brindle::FrameTrace* trace = Brindle::FrameTrace::Get();
        // Two seconds at 30 frames a second, long enough for the driver's memory to settle.
        for (int frame = 0; frame < 60; ++frame) {
            if (trace != nullptr) {
                trace->BeginFrame();
            }
            clearColor(0.1f, 0.1f, 0.3f, 1);
            clear(GL_COLOR_BUFFER_BIT);
            window.SwapBuffers();
            if (trace != nullptr) {
                trace->EndFrame("empty");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(33));
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "brindle-empty-window: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
