/*
 * Measures whole frames, update and drawing together, for moving sprites, text and a scene of
 * interface parts. Three of the benchmarks draw into a backend that does nothing, and the last
 * rasterises offscreen and reads the picture back. Each starts a runtime, fills the persistent
 * scene and then repeats a frame. The two idle ones share a loop that also counts allocations.
 */
#include "Allocations.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Development/UiKitScene.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Text/TextLayout.h"
#include "Platform/Headless/OffscreenRendering.h"

#include <benchmark/benchmark.h>

namespace Brindle {
namespace {

constexpr double FrameSeconds = 1.0 / 60;

/// Leaves only the engine's own work to be measured.
class IdleBackend final : public IRenderBackend {
public:
    TextureId CreateTexture(int, int, std::span<const uint8_t>, TextureWrap) override { return TextureId{1}; }
    void DestroyTexture(TextureId) override {}
    void Begin(RenderTarget, int, int, Vec4) override {}
    void Draw(std::span<const Vertex>, std::span<const uint32_t>, std::span<const DrawCall>) override {}
    void Present() override {}
    void ReadBack(std::span<uint8_t>) override {}
};

// Changes its object's position every frame, within 8 units to each side and 4.5 up and down. The
// index is the starting phase, which spreads the objects out: number 0 sets off from about (0,
// 4.5).
class Wanderer final : public Component {
public:
    explicit Wanderer(int index) : _phase(static_cast<float>(index)) {}

private:
    void Update() override {
        _phase += Time::DeltaTime();
        // The factor makes the two swings run at different speeds, so the path is no simple
        // ellipse.
        Object().SetLocalPosition(Vec2(8 * std::sin(_phase), 4.5f * std::cos(_phase * 1.7f)));
    }

    float _phase;
};

/// Has the pixels that a built picture of that size has on a screen of 1280 x 720.
Sprite GreySprite(IVec2 size, uint8_t alpha) {
    // Half of each side is a quarter of the pixels: 2732 x 1536 becomes 1366 x 768.
    Picture picture(size.x / 2, size.y / 2);
    // Colour and alpha get the same value, so a lower alpha also means a darker grey.
    std::ranges::fill(picture.Pixels, alpha);
    return Sprite(Sprite::FromPicture(picture).Source(), {.Size = size, .IsOpaque = alpha == 255});
}

Scene& SceneWithWanderers(int count) {
    Scene& scene = Scenes().Persistent();
    scene.CreateScript<Camera>("Camera");
    const Sprite atlas = GreySprite({800, 200}, 200);
    for (int index = 0; index < count; ++index) {
        // Picks one of four quarters of the shared atlas: index 6 gives 0.5, so its region runs
        // from 0.5 to 0.75. All the sprites use one source, which lets many of them share a draw
        // call.
        const float left = static_cast<float>(index % 4) / 4;
        const Sprite sprite(atlas.Source(), {.Size = {200, 200}, .Region = {left, 0, left + 0.25f, 1}});
        scene.CreateScript<Wanderer>("Wanderer", index).Object().AddComponent<SpriteRenderer>(sprite, index % 7);
    }
    return scene;
}

Renderer& RendererWithIdleBackend() {
    Global<Renderer>().SetBackendFactory([] { return std::make_unique<IdleBackend>(); });
    return Global<Renderer>();
}

/// The goal is at most 4 draw calls and 1 ms.
void TwoThousandMovingSprites(benchmark::State& state) {
    Runtime runtime;
    SceneWithWanderers(2000);
    Renderer& renderer = RendererWithIdleBackend();
    for (auto _ : state) {
        runtime.RunFrame(FrameSeconds);
        renderer.DrawFrame();
    }
    // Read once after the loop, so this is the count as the last frame left it, not a sum over the
    // frames.
    state.counters["draw calls"] = static_cast<double>(renderer.DrawCallCount());
}
BENCHMARK(TwoThousandMovingSprites)->Unit(benchmark::kMillisecond);

// Expects the scene to be complete and the backend chosen, since the first warm-up frame already
// draws.
void MeasureIdleFrames(benchmark::State& state, Runtime& runtime, Renderer& renderer) {
    const auto runFrame = [&] {
        runtime.RunFrame(FrameSeconds);
        renderer.DrawFrame();
    };
    // Lets buffers grow to their lasting size, so that allocations made only in the first frames
    // don't count.
    for (int warmUp = 0; warmUp < 200; ++warmUp) {
        runFrame();
    }
    // A count of nothing means something only if the counter sees an allocation.
    const size_t beforeProbe = AllocationCount();
    // Without this the compiler may leave out the allocation altogether, and the probe would see
    // nothing.
    benchmark::DoNotOptimize(std::make_unique<int>(1));
    // Under the address sanitizer the counting operator is not built in, so the count stands still
    // and the benchmark ends with an error instead of reporting zero.
    if (AllocationCount() == beforeProbe) {
        state.SkipWithError("The allocation counter is not in use");
        return;
    }

    const size_t before = AllocationCount();
    for (auto _ : state) {
        runFrame();
    }
    // A total over all iterations, not an average, so even one allocation in thousands of frames
    // shows.
    const size_t allocations = AllocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
}

/// The goal is no allocation.
void IdleFrame(benchmark::State& state) {
    Runtime runtime;
    SceneWithWanderers(100).CreateScript<ParticleSystem>("Sparkles", ParticleSettings{.Rate = 0, .Burst = 20});
    Renderer& renderer = RendererWithIdleBackend();
    TextLayout text;
    // Built once, before the measuring, so the frames pay for drawing the text but not for laying
    // it out.
    text.Build("Where is the <b>apple</b>?", {}, {{0, 0}, {1280, 720}});
    renderer.OnDrawOverlay.Add(Scenes().Persistent(), [&](DrawList& list) { text.Draw(list, Mat4(1)); });
    MeasureIdleFrames(state, runtime, renderer);
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

/// The goal is no allocation.
void IdleFrameOfTheUiKit(benchmark::State& state) {
    Runtime runtime;
    Scenes().Persistent().Root().Instantiate([](SceneObject& root) { BuildUiKitScene(root.GetScene()); });
    // The middle of 1280 x 720.
    Input::FeedPointerMove({640, 360});
    MeasureIdleFrames(state, runtime, RendererWithIdleBackend());
}
BENCHMARK(IdleFrameOfTheUiKit)->Unit(benchmark::kMicrosecond);

/// The goal is 33 ms at 1280 x 720. Reading the picture back stands in for showing it, and waits for the rasteriser.
void ThreeLayersAndTwoHundredSprites(benchmark::State& state) {
    Runtime runtime;
    UseOffscreenRendering();
    Scene& scene = SceneWithWanderers(200);
    for (const uint8_t alpha : {255, 100, 50}) {
        // The minus sign turns the alpha into an int, giving -255, -100 and -50. All lie below the
        // wanderers' 0 to 6, with the opaque layer lowest.
        scene.CreateScript<SpriteRenderer>("Layer", GreySprite({2732, 1536}, alpha), -alpha).Placement =
            SpritePlacement::CoverView;
    }
    // An untimed picture, so that work done only for the first one stays out of the figures.
    Global<Renderer>().CaptureScreen();
    for (auto _ : state) {
        runtime.RunFrame(FrameSeconds);
        benchmark::DoNotOptimize(Global<Renderer>().CaptureScreen());
    }
}
// Processor time is taken over the whole process, which includes any threads of the rasteriser,
// while the wall clock decides how many iterations run.
BENCHMARK(ThreeLayersAndTwoHundredSprites)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
} // namespace Brindle
