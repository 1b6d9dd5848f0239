#include "Engine/Rendering/Renderer.h"

#include "Engine/Core/Global.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DrawSubmitter.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Rendering/Stage.h"

namespace Brindle {
namespace {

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
}

void Renderer::DrawFrame() {
    if (DrawSubmitter* submitter = Submitter()) {
        const Color ground = GatherScreen();
        submitter->Submit(_list, RenderTarget::Window, ground);
        submitter->Backend().Present();
        ReleasePictures();
    }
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
