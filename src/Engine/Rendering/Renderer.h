#pragma once

#include "Engine/Assets/Picture.h"
#include "Engine/Core/Event.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/DrawSubmitter.h"
#include "Engine/Rendering/PresentedFrame.h"

#include <functional>
#include <memory>

namespace Brindle {

class Camera;

/// A capture whose pixels are copied out when taken. Taken a frame later, the graphics library has drawn it behind
/// that frame's work, and the frame that asked pays only for gathering it.
class PendingPicture {
public:
    PendingPicture(std::unique_ptr<IPendingReadBack> readBack, int width, int height)
        : _readBack(std::move(readBack)), _width(width), _height(height) {}

    /// Transparent when there was no back end; empty on a second call.
    Picture Take();

private:
    std::unique_ptr<IPendingReadBack> _readBack;
    int _width;
    int _height;
};

/// Draws the cameras by depth and then the overlays, on the window or into a picture. Reach it with
/// `Global<Renderer>()`. Until it first draws, it has no back end and has decoded nothing.
class Renderer {
public:
    using BackendFactory = std::function<std::unique_ptr<IRenderBackend>()>;

    Renderer();
    ~Renderer();

    /// For the platform. Without a back end nothing is drawn, and captures are transparent.
    void SetBackendFactory(BackendFactory factory);

    /// Shows one frame on the window. What would look as the last one did is not drawn again; where only a part of
    /// the screen changes, only that part is; and a slight change waits until it adds up, or for the next that is
    /// not slight, unless it follows the child's input; one that does neither for a while is shown as it is. Three
    /// seconds after the input, slow motion shows every other frame, and after ten every third; faster motion always
    /// shows at the full rate.
    void DrawFrame();
    /// The next frame is drawn whole, as after the window's pixels were lost.
    void RedrawNextFrame();
    /// On each of the child's inputs, spoken ones too: for a while every change shows at once, however slight.
    void NoteInput();
    /// How the last `DrawFrame` went.
    enum class FrameOutcome { Kept, Repaired, Drawn };
    FrameOutcome LastFrameOutcome() const { return _lastOutcome; }
    /// What the window would show now, at the size of the screen.
    Picture CaptureScreen();
    /// What one camera sees, without overlays; transparent where it draws nothing, unless it has a clear colour.
    /// The camera need not be enabled. `Sprite::FromPicture` makes the result drawable.
    Picture Capture(const Camera& camera, int width, int height);
    /// The same, to be taken later.
    PendingPicture CaptureLater(const Camera& camera, int width, int height);
    /// What `draw` puts into a list with a pixel view, on a transparent ground.
    Picture Capture(int width, int height, const std::function<void(DrawList&)>& draw);

    /// Of the last frame or capture.
    size_t DrawCallCount() const;
    size_t TextureSizeInBytes() const;

    /// Raised before a frame or a capture of the scene is gathered: the last moment to settle layout.
    Event<> OnBeforeDraw;
    /// Raised after the cameras, with a pixel view, for what lies on top of them all.
    Event<DrawList&> OnDrawOverlay;

private:
    /// Returns the colour that lies behind it all.
    Color GatherScreen();
    Picture ReadBack(Color ground);
    void ReleasePictures();
    DrawSubmitter* Submitter();

    DrawList _list;
    BackendFactory _backendFactory;
    std::unique_ptr<DrawSubmitter> _submitter;
    DrawSubmitter::Backdrop ChooseBackdrop();
    /// None when all motion shows.
    std::optional<SlowMotion> SlowMotionThatWaits() const;

    PresentedFrame _presented;
    bool _mustRedraw = true;
    bool _mustRedrawWhole = true;
    /// Of the list, those that the back end's backdrop shows.
    size_t _backdropBatches = 0;
    uint32_t _framesSinceBackdrop = 0;
    /// Frames to come in which a slight change is drawn.
    int _framesAfterInput = 0;
    /// Counts up to a little past idle.
    int _framesSinceInput = 0;
    FrameOutcome _lastOutcome = FrameOutcome::Kept;
    /// Frames in a row in which slow motion waited.
    int _slowFramesWaited = 0;
    /// Frames in a row that left a slight change out.
    int _slightFramesWaited = 0;
};

} // namespace Brindle
