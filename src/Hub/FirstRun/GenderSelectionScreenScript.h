#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Learning/Entities/UserAppData.h"

#include <vector>

namespace Brindle {
class ABTestingController;
class AudioSource;
class Button;
class CharacterEmotionsScript;
class PipScript;
} // namespace Brindle

namespace Brindle::Hub {

class AvatarChoice;

/// The screen on which the child picks the girl or the boy. It builds itself, hidden, on an object of a canvas.
class GenderSelectionScreenScript final : public Component {
public:
    static constexpr float SelectedCharacterSize = 1.3f;
    static constexpr float UnselectedCharacterSize = 1;

    void Construct(AvatarChoice& avatarChoice, ABTestingController& abTestingController);

    void Show();
    void Hide();

    Event<> OnDoneButtonClick;

private:
    struct Character {
        CharacterTypes Gender;
        Button& Tap;
        CharacterEmotionsScript& Face;
        SceneObject& Spotlight;
    };

    void OnAttach() override;
    void Update() override;
    void AddCharacter(CharacterTypes gender, std::string name, float x);
    Task<> Offer(Lifetime shown);
    void Select(CharacterTypes gender);
    void Confirm();

    AvatarChoice* _avatarChoice = nullptr;
    ABTestingController* _abTestingController = nullptr;
    std::vector<Character> _characters;
    Button* _doneButton = nullptr;
    PipScript* _pip = nullptr;
    AudioSource* _voice = nullptr;
    Scope _offer{this};
};

} // namespace Brindle::Hub
