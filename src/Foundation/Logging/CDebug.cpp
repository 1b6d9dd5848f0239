#include "Foundation/Logging/CDebug.h"

#include "Engine/Async/Threads.h"
#include "Engine/Core/Text.h"
#include "Engine/Core/Time.h"

#include <filesystem>

namespace Brindle {

namespace {

/// "Task<int> Brindle::Pool<T>::Get(int)::(lambda)" gives Brindle, Pool and Get.
std::vector<std::string> QualifiedName(std::string_view signature) {
    std::vector<std::string> parts(1);
    int depth = 0;
    for (const char character : ReplaceAll(signature, "(anonymous namespace)::", "")) {
        if (character == '<' || character == '>') {
            depth += character == '<' ? 1 : -1;
        } else if (depth > 0) {
            continue;
        } else if (character == '(') {
            break;
        } else if (character == ' ' || character == '*' || character == '&') {
            parts.assign(1, {});
        } else if (character != ':') {
            parts.back() += character;
        } else if (!parts.back().empty()) {
            parts.emplace_back();
        }
    }
    return parts;
}

} // namespace

std::string DebugUtils::GetCleanDeclaringTypeName(std::string_view signature, std::string_view file) {
    const auto parts = QualifiedName(signature);
    // The innermost qualifier, even for a nested class: a signature does not tell a namespace from a class, so the
    // one above it would name the namespace of every class in `Brindle::Hub` and its like.
    if (parts.size() < 2 || parts[parts.size() - 2] == "Brindle") {
        return std::filesystem::path(file).stem();
    }
    return parts[parts.size() - 2];
}

std::string DebugUtils::GetCleanMethodName(std::string_view signature) {
    return QualifiedName(signature).back() + "()";
}

void CDebug::Write(LogLevel level, std::string_view message, Caller caller) {
    if (!Dispatcher::IsMainThread()) {
        // The clock, which may be replaced at any time, belongs to the main thread, and the engine's log hands a
        // worker's lines to the main thread anyway; so the line is stamped and written there, at the latest when the
        // app ends.
        Dispatcher::PostLasting([level, text = std::string(message), caller] { Write(level, text, caller); });
        return;
    }
    const std::string_view signature = caller.function_name();
    if (signature.empty()) {
        Log::Warning(fmt::format("methodBase is null! Message: {}", message));
        return;
    }
    Log::Write(level, fmt::format("[{}][<b><color=#7BCF3A>{}</color></b>] <b><color=cyan>{}</color></b>: {}",
                                  FormatDateTime(Time::LocalNow(), "HH:mm:ss.fffff"),
                                  DebugUtils::GetCleanDeclaringTypeName(signature, caller.file_name()),
                                  DebugUtils::GetCleanMethodName(signature), message));
}

} // namespace Brindle
