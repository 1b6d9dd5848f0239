#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Brindle {

class Image;

/// One level bar of the speech indicator.
class SpeechInputIndicatorBarScript final : public Component {
public:
    static constexpr float Width = 16;
    static constexpr float MinHeight = 16;
    static constexpr float MaxHeight = 320;

    explicit SpeechInputIndicatorBarScript(Image& bar) : _bar(bar) {}

    /// From 0 to 1.
    void SetSize(float size);
    void SetPlaybackCompleted(bool isCompleted);

private:
    Image& _bar;
};

/// Keeps idle bars, inactive, below its own object.
class SpeechInputIndicatorBarPoolScript final : public Component {
public:
    void Prewarm(int count);
    SpeechInputIndicatorBarScript& GetIndicator();
    void ReturnIndicator(SpeechInputIndicatorBarScript& bar);

private:
    SpeechInputIndicatorBarScript& CreateBar();

    std::vector<SpeechInputIndicatorBarScript*> _pool;
};

} // namespace Brindle
