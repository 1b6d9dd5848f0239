#pragma once

#include "Drive/Driver.h"
#include "Drive/Script.h"
#include "Engine/Core/Json.h"
#include "Platform/Development/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Brindle {

class SceneObject;
class UiRect;

/// Windows of 4:3, 16:9 and 21:9, the shapes on which nothing may clip or overlap.
inline const IVec2 WindowShapes[] = {{1024, 768}, {1280, 720}, {1680, 720}};

/// A shown object of the running app, found by name: the first in any scene, or the one under `within`.
const UiRect* FindShown(std::string_view name);
const UiRect* FindShown(const SceneObject& within, std::string_view name);
/// The screen bounds of a shown object; a failure of the test when there is none.
Rect ScreenBoundsOf(std::string_view name);

/// The real app on a fresh data folder, worked as the drive tool works it.
class Playthrough : public ::testing::Test {
protected:
    void TearDown() override;

    /// Quits the app if it runs, and starts it on the same data. The folder and the output are the fixture's.
    Driver& Start(DriverOptions options = {});

    /// As Start, on a data folder emptied first, as on a new device.
    Driver& StartOnFreshData(DriverOptions options = {});

    /// The running app, started if need be.
    Driver& App() { return _driver ? *_driver : Start(); }
    void Run(std::string_view script) { RunScript(App(), script); }

    /// The lines of the report whose `kind` ("bus", "analytics", "log") has that value.
    std::vector<Json> Lines(const std::string& kind, std::string_view value) const;
    /// Where the first such line at or after `from` stands in the report; the report's size when there is none.
    size_t Find(const std::string& kind, std::string_view value, size_t from = 0) const;

    TemporaryFolder Folder;
    std::vector<Json> Report;

private:
    void Stop();

    std::unique_ptr<Driver> _driver;
};

} // namespace Brindle
