#include "Foundation/Logging/Crashlytics.h"

#include "Engine/Core/Global.h"
#include "Foundation/Logging/CDebug.h"
#include "Foundation/Utils/MainThread.h"

#include <cstdlib>
#include <cxxabi.h>

namespace Brindle {

namespace {

struct CrashlyticsState : Owner {
    std::function<std::unique_ptr<ICrashlyticsImplementation>()> Factory = [] {
        return std::make_unique<EditorCrashlyticsImplementation>();
    };
    std::unique_ptr<ICrashlyticsImplementation> Implementation;
    bool IsEnabled = false;
};

ICrashlyticsImplementation& Implementation() {
    auto& state = Global<CrashlyticsState>();
    if (!state.Implementation) {
        state.Implementation = state.Factory();
        CDebug::Log("Crashlytics initialized with id: {}", state.Implementation->Id());
    }
    return *state.Implementation;
}

std::string ShortTypeName(std::exception_ptr exception) {
    if (!exception) {
        return "none";
    }
    const char* mangled = exception.__cxa_exception_type()->name();
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                               &std::free);
    const std::string name = readable ? readable.get() : mangled;
    const std::string withoutArguments = name.substr(0, name.find('<'));
    return withoutArguments.substr(withoutArguments.rfind(':') + 1);
}

} // namespace

void EditorCrashlyticsImplementation::Log(const std::string&) {
    CDebug::Log("Pretending to send text log.");
}

void EditorCrashlyticsImplementation::LogException(std::exception_ptr) {
    CDebug::Log("Pretending to send exception log.");
}

void EditorCrashlyticsImplementation::SetCustomKey(const std::string&, const std::string&) {
    CDebug::Log("Pretending to send key-value pair.");
}

void Crashlytics::EnableCrashlytics() {
    MainThread::RunAsync([] {
        if (auto& state = Global<CrashlyticsState>(); !std::exchange(state.IsEnabled, true)) {
            Failures::OnReported().Add(state, [](std::exception_ptr error) { Implementation().LogException(error); });
        }
    });
}

bool Crashlytics::IsEnabled() {
    return MainThread::GetValue([] { return Global<CrashlyticsState>().IsEnabled; });
}

void Crashlytics::Log(std::string message) {
    CDebug::Log(message);
    MainThread::RunAsync([message = std::move(message)] { Implementation().Log(message); });
}

void Crashlytics::SetCustomKey(std::string key, std::string value) {
    CDebug::Log("{} : {}", key, value);
    MainThread::RunAsync(
        [key = std::move(key), value = std::move(value)] { Implementation().SetCustomKey(key, value); });
}

void Crashlytics::LogException(std::exception_ptr exception) {
    CDebug::LogError(Describe(exception));
    MainThread::RunAsync([exception] { Implementation().LogException(exception); });
}

std::string Crashlytics::Describe(std::exception_ptr exception) {
    return ShortTypeName(exception) + ": " + Failures::Describe(exception);
}

void Crashlytics::UseImplementation(std::function<std::unique_ptr<ICrashlyticsImplementation>()> factory) {
    auto& state = Global<CrashlyticsState>();
    state.Factory = std::move(factory);
    state.Implementation.reset();
}

} // namespace Brindle
