#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace Brindle {

/// Where crash reports go.
class ICrashlyticsImplementation {
public:
    virtual ~ICrashlyticsImplementation() = default;

    /// The user id under which reports are filed.
    virtual std::string Id() const = 0;
    virtual void Log(const std::string& message) = 0;
    virtual void LogException(std::exception_ptr exception) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

/// Sends nothing. It serves until the app chooses another back end, and so in tests and tools.
class EditorCrashlyticsImplementation final : public ICrashlyticsImplementation {
public:
    std::string Id() const override { return "EditorFakeCrashlytics"; }
    void Log(const std::string& message) override;
    void LogException(std::exception_ptr exception) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
};

/// Writes to the log and to the crash reporter at once. Safe on any thread.
namespace Crashlytics {

/// From here on reports are kept, and they include the failures that nobody caught.
void EnableCrashlytics();
bool IsEnabled();

void Log(std::string message);
void SetCustomKey(std::string key, std::string value);

/// In a catch block, pass `std::current_exception()`.
void LogException(std::exception_ptr exception);
template <std::derived_from<std::exception> E>
void LogException(E exception) {
    LogException(std::make_exception_ptr(std::move(exception)));
}

/// "runtime_error: The reason".
std::string Describe(std::exception_ptr exception);

/// Chooses the back end, which is made on first use.
void UseImplementation(std::function<std::unique_ptr<ICrashlyticsImplementation>()> factory);

} // namespace Crashlytics

} // namespace Brindle
