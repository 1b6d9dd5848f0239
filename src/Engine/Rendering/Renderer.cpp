#include "Engine/Rendering/Renderer.h"

#include "Engine/Core/Global.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DrawSubmitter.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Rendering/Stage.h"

namespace Brindle {
namespace {

/// Half a second: what a tap starts has begun within it, and is at full speed by then.
constexpr int FramesAfterInput = 15;
/// Three seconds: what a tap starts has mostly played by then, and what still moves slowly is the screen's own.
constexpr int FramesOfChildMotion = 90;
/// Ten seconds: a child who has not touched the screen that long is watching, or away.
constexpr int FramesUntilIdle = 300;
/// A frame: slow enough that drawn at a third of the rate it still glides.
constexpr float SlowMove = 2.0f;
constexpr int SlowTintStep = 24;
/// A second: what has stood still that long mostly stands still for longer.
constexpr uint32_t BackdropFrames = 30;
/// A third of a second: a slight change that has not added up by then has mostly come to rest, as a fade that ends
/// a few steps short of where it was shown, and is then shown as it is.
constexpr int FramesSlightWaits = 10;

Vec2 CaptureSize(int width, int height) {
    return {std::max(width, 1), std::max(height, 1)};
}

} // namespace

Picture PendingPicture::Take() {
    if (!_readBack) {
        return Picture(0, 0);
    }
    Picture picture(_width, _height);
    std::exchange(_readBack, nullptr)->Read(picture.Pixels);
    return picture;
}

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::SetBackendFactory(BackendFactory factory) {
    _submitter.reset();
    _backendFactory = std::move(factory);
    _presented.Forget();
    _backdropBatches = 0;
    RedrawNextFrame();
}

void Renderer::DrawFrame() {
    DrawSubmitter* submitter = Submitter();
    if (submitter == nullptr) {
        return;
    }
    const Color ground = GatherScreen();
    const bool showsSlight = _framesAfterInput > 0 || _slightFramesWaited >= FramesSlightWaits;
    _framesAfterInput = std::max(_framesAfterInput - 1, 0);
    const bool keepsPicture = submitter->Backend().KeepsWindowPicture();
    _framesSinceInput = std::min(_framesSinceInput + 1, FramesUntilIdle + 1);
    const std::optional<SlowMotion> waits = keepsPicture ? SlowMotionThatWaits() : std::nullopt;
    _slowFramesWaited = waits ? _slowFramesWaited + 1 : 0;
    const TextureCache& textures = submitter->Textures();
    const Uploads uploads{.Count = textures.UploadCount(),
                          .LatestOf = [&](const PictureSource& source) { return textures.LatestUploadOf(source); }};
    const FrameChange change = _presented.Compare(_list, ground, uploads, showsSlight, keepsPicture, waits);
    _slightFramesWaited = change.LeavesOutSlight ? _slightFramesWaited + 1 : 0;
    if (!_mustRedraw && change.What == FrameChange::Kind::None) {
        _lastOutcome = FrameOutcome::Kept;
        ReleasePictures();
        return;
    }
    // Until it is shown, what is kept is not what the window shows.
    _mustRedraw = true;
    if (!keepsPicture) {
        submitter->Submit(_list, RenderTarget::Window, ground);
        _presented.Keep(_list, ground, submitter->Textures().UploadCount());
        _lastOutcome = FrameOutcome::Drawn;
    } else {
        const DrawSubmitter::Backdrop backdrop = ChooseBackdrop();
        const bool mustRedrawWhole = std::exchange(_mustRedrawWhole, false);
        if (change.What == FrameChange::Kind::Areas && !mustRedrawWhole) {
            _presented.KeepAreas(_list);
            submitter->SubmitRepair(_list, ground, change.Areas, _presented.Vertices(), _presented.Indices(), backdrop);
            _lastOutcome = FrameOutcome::Repaired;
        } else {
            // The whole screen, as a repair from the backdrop where there is one.
            const PixelRect whole{0, 0, static_cast<int>(_list.TargetSize().x), static_cast<int>(_list.TargetSize().y)};
            submitter->SubmitRepair(_list, ground, std::span(&whole, 1), _list.Vertices(), _list.Indices(), backdrop);
            _presented.Keep(_list, ground, submitter->Textures().UploadCount());
            _lastOutcome = FrameOutcome::Drawn;
        }
    }
    submitter->Backend().Present();
    _mustRedraw = false;
    ReleasePictures();
}

/// Slow motion that nobody has caused for a while, such as drifting clouds, a breathing hint or a twinkle, shows at
/// a lower rate, even while something else is drawn at the full rate. Faster motion always shows at the full rate.
std::optional<SlowMotion> Renderer::SlowMotionThatWaits() const {
    const int waits = _framesSinceInput > FramesUntilIdle ? 2 : 1;
    if (_mustRedraw || _framesSinceInput <= FramesOfChildMotion || _slowFramesWaited >= waits) {
        return std::nullopt;
    }
    // Since the last picture that showed it.
    const auto frames = static_cast<float>(_slowFramesWaited + 1);
    return SlowMotion{.Move = SlowMove * frames,
                      .TintStep = static_cast<int>(static_cast<float>(SlowTintStep) * frames)};
}

/// The first batches that have stood still for a while are drawn once into the backdrop, and repairs start from it:
/// what lies behind all, such as the sky, then costs nothing more.
DrawSubmitter::Backdrop Renderer::ChooseBackdrop() {
    const size_t still = _presented.StillBatches(BackdropFrames);
    _framesSinceBackdrop = std::min(_framesSinceBackdrop + 1, BackdropFrames);
    if (_backdropBatches > still) {
        _backdropBatches = 0;
    }
    if (still > _backdropBatches && _framesSinceBackdrop >= BackdropFrames) {
        _backdropBatches = still;
        _framesSinceBackdrop = 0;
        return {.Batches = still, .IsRedrawn = true};
    }
    return {.Batches = _backdropBatches};
}

void Renderer::RedrawNextFrame() {
    _mustRedraw = true;
    _mustRedrawWhole = true;
}

void Renderer::NoteInput() {
    _framesAfterInput = FramesAfterInput;
    _framesSinceInput = 0;
}

Picture Renderer::CaptureScreen() {
    return ReadBack(GatherScreen());
}

Picture Renderer::Capture(const Camera& camera, int width, int height) {
    OnBeforeDraw.Invoke();
    _list.Reset(CaptureSize(width, height));
    Global<Stage>().Draw(camera, _list);
    return ReadBack(camera.ClearColor.value_or(Color::Clear()));
}

PendingPicture Renderer::CaptureLater(const Camera& camera, int width, int height) {
    OnBeforeDraw.Invoke();
    _list.Reset(CaptureSize(width, height));
    Global<Stage>().Draw(camera, _list);
    const IVec2 size = _list.TargetSize();
    std::unique_ptr<IPendingReadBack> readBack;
    if (DrawSubmitter* submitter = Submitter()) {
        submitter->Submit(_list, RenderTarget::Offscreen, camera.ClearColor.value_or(Color::Clear()));
        readBack = submitter->Backend().ReadBackLater(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
    }
    ReleasePictures();
    return {std::move(readBack), size.x, size.y};
}

Picture Renderer::Capture(int width, int height, const std::function<void(DrawList&)>& draw) {
    _list.Reset(CaptureSize(width, height));
    draw(_list);
    return ReadBack(Color::Clear());
}

size_t Renderer::DrawCallCount() const {
    return _submitter ? _submitter->DrawCallCount() : 0;
}

size_t Renderer::TextureSizeInBytes() const {
    return _submitter ? _submitter->Textures().SizeInBytes() : 0;
}

Color Renderer::GatherScreen() {
    OnBeforeDraw.Invoke();
    const Vec2 size = Global<Screen>().Size();
    _list.Reset(size);

    Color ground = Color::Black();
    Stage& stage = Global<Stage>();
    for (const Camera* camera : stage.CamerasByDepth()) {
        if (const auto& clear = camera->ClearColor) {
            ground = clear->WithAlpha(1);
            _list.Reset(size);
        }
        stage.Draw(*camera, _list);
    }
    _list.SetPixelView();
    OnDrawOverlay.Invoke(_list);
    return ground;
}

Picture Renderer::ReadBack(Color ground) {
    const IVec2 size = _list.TargetSize();
    Picture picture(size.x, size.y);
    if (DrawSubmitter* submitter = Submitter()) {
        submitter->Submit(_list, RenderTarget::Offscreen, ground);
        submitter->Backend().ReadBack(picture.Pixels);
    }
    ReleasePictures();
    return picture;
}

void Renderer::ReleasePictures() {
    _list.Reset(_list.TargetSize());
}

DrawSubmitter* Renderer::Submitter() {
    if (!_submitter && _backendFactory) {
        _submitter = std::make_unique<DrawSubmitter>(_backendFactory());
    }
    return _submitter.get();
}

} // namespace Brindle
