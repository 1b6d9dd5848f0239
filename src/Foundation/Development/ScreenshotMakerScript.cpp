#include "Foundation/Development/ScreenshotMakerScript.h"

#include "Engine/Async/Waits.h"
#include "Engine/Core/Global.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Screen.h"
#include "Foundation/Logging/CDebug.h"
#include "Platform/Storage/DataFolder.h"
#include "Platform/Storage/FileStore.h"

namespace Brindle {

void ScreenshotMakerScript::Construct(DataFolder& folder, FileStore& files) {
    _folder = &folder;
    _files = &files;
}

void ScreenshotMakerScript::Start() {
    CDebug::LogWarning(_folder->Root().native());
}

void ScreenshotMakerScript::Update() {
    if (Input::KeyWentDown(Key::BackQuote) && _step.IsDone()) {
        _step = Step();
    }
}

Task<> ScreenshotMakerScript::Step() {
    if (_currentObject) {
        co_await Capture(_currentObject->Name());
        co_await NextFrame();
        _currentObject->Destroy();
    }
    if (_nextIndex < _prefabs.size()) {
        _currentObject = Object().Instantiate(_prefabs[_nextIndex++]);
    }
}

Task<> ScreenshotMakerScript::Capture(std::string name) {
    // The window is drawn between frames, so it never sees the larger screen.
    auto& screen = Global<Screen>();
    const IVec2 size(screen.Width(), screen.Height());
    screen.Resize(size.x * ScaleFactor, size.y * ScaleFactor);
    co_await EndOfFrame();
    const Picture picture = Global<Renderer>().CaptureScreen();
    screen.Resize(size.x, size.y);

    const std::string time = FormatDateTime(Time::LocalNow(), "yyyy-MM-dd_HH-mm-ss-fff");
    _files->Write(fmt::format("{}_{}.png", name, time), std::string(AsText(picture.ToPng())));
}

} // namespace Brindle
