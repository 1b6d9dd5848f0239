#pragma once

#include "Engine/Core/Log.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// Each target defines this. libFuzzer calls it in the fuzz build, and the replay of kept findings in the others. An
// input must end without an exception that the app itself would not catch.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace Brindle::Fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Keeps the log off standard error, where writing a line would cost more than reading the input that caused it.
inline void QuietLog() {
    static Owner listener;
    [[maybe_unused]] static const bool isQuiet = [] {
        Log::OnLine().Add(listener, [](LogLevel, std::string_view) {});
        return true;
    }();
}

/// The first byte picks one of `count` readers of a target; the rest is the reader's input.
struct Choice {
    int Reader = 0;
    std::string_view Text;
    std::span<const std::uint8_t> Bytes;
};

inline Choice Choose(const std::uint8_t* data, std::size_t size, int count) {
    if (size == 0) {
        return {};
    }
    return {data[0] % count, AsText(data + 1, size - 1), {data + 1, size - 1}};
}

} // namespace Brindle::Fuzz
