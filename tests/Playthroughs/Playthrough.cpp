/*
 * Runs the app for a playthrough test and keeps what it reports. Starting installs a callback that
 * appends each output line to one shared report, which the searches then read. A restart keeps
 * both the report and the data folder, so line counts span restarts unless a test clears the
 * report.
 */
#include "Playthroughs/Playthrough.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/UiRect.h"

#include <iostream>

namespace Brindle {

const UiRect* FindShown(const SceneObject& within, std::string_view name) {
    for (const UiRect* rect : within.GetComponentsInChildren<UiRect>()) {
        if (rect->Object().Name() == name && rect->Object().IsActiveInHierarchy()) {
            return rect;
        }
    }
    return nullptr;
}

const UiRect* FindShown(std::string_view name) {
    for (Scene* scene : Scenes().All()) {
        if (const UiRect* shown = FindShown(scene->Root(), name)) {
            return shown;
        }
    }
    return nullptr;
}

Rect ScreenBoundsOf(std::string_view name) {
    const UiRect* shown = FindShown(name);
    // A non-fatal check: the test goes on with an empty rectangle.
    EXPECT_NE(shown, nullptr) << "nothing shown is named " << name;
    return shown ? shown->ScreenBounds() : Rect{};
}

void Playthrough::TearDown() {
    Stop();
    if (HasFailure()) {
        constexpr size_t LinesToShow = 40;
        // Starts at 60 for 100 lines and at 0 for 10; the min keeps the unsigned subtraction from
        // wrapping.
        for (size_t index = Report.size() - std::min(Report.size(), LinesToShow); index < Report.size(); ++index) {
            std::cout << DumpJson(Report[index]) << '\n';
        }
    }
}

Driver& Playthrough::Start(DriverOptions options) {
    Stop();
    options.DataFolder = Folder.Path() / "data";
    options.Output = [this](const Json& line) { Report.push_back(line); };
    _driver = std::make_unique<Driver>(std::move(options));
    return *_driver;
}

Driver& Playthrough::StartOnFreshData(DriverOptions options) {
    // The app must have quit before its folder is deleted; the Stop inside Start then finds no
    // driver.
    Stop();
    std::filesystem::remove_all(Folder.Path() / "data");
    return Start(std::move(options));
}

void Playthrough::Stop() {
    // Empties the member first, so a repeated Stop does nothing; the driver is destroyed when this
    // block ends.
    if (const auto driver = std::move(_driver)) {
        EXPECT_NO_THROW(driver->Quit());
    }
}

std::vector<Json> Playthrough::Lines(const std::string& kind, std::string_view value) const {
    std::vector<Json> lines;
    std::ranges::copy_if(Report, std::back_inserter(lines),
                         [&](const Json& line) { return line.value(kind, "") == value; });
    return lines;
}

size_t Playthrough::Find(const std::string& kind, std::string_view value, size_t from) const {
    for (size_t index = from; index < Report.size(); ++index) {
        if (Report[index].value(kind, "") == value) {
            return index;
        }
    }
    return Report.size();
}

} // namespace Brindle
