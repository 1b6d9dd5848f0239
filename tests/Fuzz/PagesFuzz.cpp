// A group of pages built from JSON, as the first run and the menus show them, walked from page to page.
#include "Engine/Core/Runtime.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/UI/Pages/ConfigurableGroupDisplayerScript.h"
#include "FuzzTarget.h"

namespace {

using namespace Brindle;

constexpr double FrameSeconds = 1.0 / 60;

void Step(Runtime& runtime, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        runtime.RunFrame(FrameSeconds);
    }
}

/// One engine and one scene for the whole run; each input gets a fresh object in it.
Canvas& Surface(Runtime& runtime) {
    static Canvas* surface = [&] {
        Scenes().Register("fuzz_pages", [](Scene&) {});
        const auto loading = Scenes().Load("fuzz_pages");
        while (!loading->IsDone()) {
            Step(runtime, 1);
        }
        return &Ui::AddCanvas(Scenes().Active()->Root(), "Canvas");
    }();
    return *surface;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Runtime runtime;
    Fuzz::QuietLog();
    UiRect& holder = Ui::AddBox(Surface(runtime), "Pages");
    auto& pages = holder.Object().AddComponent<ConfigurableGroupDisplayerScript>();
    Step(runtime, 1);
    if (pages.Setup(Fuzz::AsText(data, size))) {
        // As the pages' own buttons do.
        for (int move = 0; move < 3 && pages.CurrentSlideId() < pages.SlideCount(); ++move) {
            pages.NextSlide();
            Step(runtime, 2);
        }
        pages.PreviousSlide();
        pages.Skip();
    }
    holder.Object().Destroy();
    Step(runtime, 1);
    return 0;
}
