/*
 * Sizes and colours the level bars and recycles them through a pool. A bar is active while it is
 * handed out and inactive while it waits, and the pool makes a new one when it has run out.
 */
#include "MiniGameFramework/TalkButton/SpeechInputIndicatorBars.h"

#include "Engine/Ui/UiKit.h"

namespace Brindle {

namespace {

constexpr Color PlaybackCompletedColor{0.423f, 0.827f, 0.219f, 1};

} // namespace

void SpeechInputIndicatorBarScript::SetSize(float size) {
    // A level of 0.5 gives 16 + 0.5 * 304 = 168. Samples can be negative, so the height is kept
    // from falling below zero.
    _bar.Box().SetSize({Width, std::max(0.0f, MinHeight + size * (MaxHeight - MinHeight))});
}

void SpeechInputIndicatorBarScript::SetPlaybackCompleted(bool isCompleted) {
    _bar.SetTint(isCompleted ? PlaybackCompletedColor : Palette::White);
}

void SpeechInputIndicatorBarPoolScript::Prewarm(int count) {
    for (int index = 0; index < count; ++index) {
        ReturnIndicator(CreateBar());
    }
}

SpeechInputIndicatorBarScript& SpeechInputIndicatorBarPoolScript::GetIndicator() {
    if (_pool.empty()) {
        return CreateBar();
    }
    SpeechInputIndicatorBarScript& bar = *_pool.back();
    _pool.pop_back();
    bar.Object().SetActive(true);
    return bar;
}

void SpeechInputIndicatorBarPoolScript::ReturnIndicator(SpeechInputIndicatorBarScript& bar) {
    // Resets the colour here, so a reused bar comes out white. Each bar may be returned only once,
    // or it would be handed out twice.
    bar.SetPlaybackCompleted(false);
    bar.Object().SetActive(false);
    bar.Object().SetParent(Object());
    _pool.push_back(&bar);
}

SpeechInputIndicatorBarScript& SpeechInputIndicatorBarPoolScript::CreateBar() {
    using Bar = SpeechInputIndicatorBarScript;
    Image& image =
        Ui::AddPlate(Object(), "Bar", Place::Sized({Bar::Width, Bar::MinHeight}), Palette::White, Bar::Width / 2);
    return image.Object().AddComponent<Bar>(image);
}

} // namespace Brindle
