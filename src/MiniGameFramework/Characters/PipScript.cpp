/*
 * Shows Pip's moods through a BlinkingScript and swaps two sprites while the mood is Talking.
 * SetMood builds the sprite path from the lower-cased enum name, so a new mood needs a sprite of
 * that name.
 */
#include "MiniGameFramework/Characters/PipScript.h"

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Text.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/UiKit.h"
#include "MiniGameFramework/Characters/CharacterMotion.h"

namespace Brindle {

namespace {

constexpr float SyllableSeconds = 0.17f;

} // namespace

void PipScript::OnAttach() {
    // The face must exist before SetMood, which uses it unchecked.
    _face = &Object().AddComponent<BlinkingScript>();
    Object().AddComponent<BreathingScript>(0.025f, 2.5f);
    SetMood(_mood);
}

void PipScript::SetMood(PipMood mood) {
    _mood = mood;
    _talkingTime = 0;
    _isMouthOpen = true;
    _face->SetExpression("characters/pip_" + ToLower(EnumName(mood)));
}

void PipScript::Update() {
    if (_mood != PipMood::Talking) {
        return;
    }
    _talkingTime += Time::DeltaTime();
    if (_talkingTime >= SyllableSeconds) {
        _talkingTime = 0;
        _isMouthOpen = !_isMouthOpen;
        _face->SetExpression(_isMouthOpen ? "characters/pip_talking" : "characters/pip_waving");
    }
}

PipScript& AddPip(SceneObject& parent, const Place& place, PipMood mood) {
    UiRect& holder = Ui::AddBox(parent, "Pip", place);
    // The holder takes the given place, while the figure inside has its own pivot at 4% of the
    // height, about which it breathes and sways.
    auto& pip =
        Ui::AddImage(holder, "Figure", Place::Fill().WithPivot({0.5f, 0.04f})).Object().AddComponent<PipScript>();
    pip.SetMood(mood);
    return pip;
}

} // namespace Brindle
