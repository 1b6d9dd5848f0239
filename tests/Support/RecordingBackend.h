/*
 * Turns the calls a renderer makes into plain records that a test can read, and draws nothing.
 * What is asked between two presents gathers in one pending record; presenting moves that to the
 * end of a list owned by the caller, which stays readable while the renderer holds the backend.
 */
#pragma once

#include "Engine/Rendering/IRenderBackend.h"

#include <vector>

namespace Brindle {

/// Keeps the window's picture, as the GL back end does, and notes what each frame asked of it.
class RecordingBackend final : public IRenderBackend {
public:
    struct Frame {
        bool IsBegun = false;
        std::vector<PixelRect> Repairs;
        std::vector<bool> RepairsFromBackdrop;
        /// Where the backdrop was copied.
        std::vector<PixelRect> Copied;
        size_t Calls = 0;
        /// The scissor of each call.
        std::vector<PixelRect> Clips;
        size_t BackdropCalls = 0;
    };

    // Keeps only a reference, so the list has to outlive the backend.
    explicit RecordingBackend(std::vector<Frame>& frames) : _frames(frames) {}

    TextureId CreateTexture(int, int, std::span<const uint8_t>, TextureWrap) override { return TextureId{1}; }
    void DestroyTexture(TextureId) override {}
    void Begin(RenderTarget, int, int, Vec4) override { _frame.IsBegun = true; }
    bool KeepsWindowPicture() const override { return true; }
    void BeginRepair(int, int, Vec4, std::span<const PixelRect> areas, bool fromBackdrop,
                     std::span<const PixelRect> copied) override {
        // Areas and flags add up over the repairs of a frame, while the copied areas are those of
        // the last repair alone. A repair of three areas adds three entries here but one flag, so
        // the two lists don't share indices.
        _frame.Repairs.insert(_frame.Repairs.end(), areas.begin(), areas.end());
        _frame.RepairsFromBackdrop.push_back(fromBackdrop);
        _frame.Copied.assign(copied.begin(), copied.end());
    }
    void DrawBackdrop(int, int, Vec4, std::span<const Vertex>, std::span<const uint32_t>,
                      std::span<const DrawCall> calls) override {
        _frame.BackdropCalls += calls.size();
    }
    void Draw(std::span<const Vertex>, std::span<const uint32_t>, std::span<const DrawCall> calls) override {
        _frame.Calls += calls.size();
        for (const DrawCall& call : calls) {
            _frame.Clips.push_back(call.Clip);
        }
    }
    // The exchange leaves an empty record, so nothing of this frame counts towards the next.
    void Present() override { _frames.push_back(std::exchange(_frame, {})); }
    // Drops what is pending, so a picture that is read back instead of presented adds no entry.
    void ReadBack(std::span<uint8_t>) override { _frame = {}; }

private:
    std::vector<Frame>& _frames;
    Frame _frame;
};

} // namespace Brindle
