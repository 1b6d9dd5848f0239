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

/// The screen on which the child picks the girl or the boy. The girl is chosen until the child taps the boy, and the
/// Done button confirms whichever is chosen.
class GenderSelectionScreenScript final : public Component {
public:
    static constexpr float SelectedCharacterSize = 1.3f;
    static constexpr float UnselectedCharacterSize = 1;

    struct Character {
        CharacterTypes Gender;
        Button& Tap;
        CharacterEmotionsScript& Face;
        SceneObject& Spotlight;
    };

    struct Parts {
        /// Holds all the rest, and is hidden until Show.
        SceneObject& Screen;
        std::vector<Character> Characters;
        Button& Done;
        PipScript& Pip;
        AudioSource& Voice;
    };

    explicit GenderSelectionScreenScript(Parts parts);

    void Construct(AvatarChoice& avatarChoice, ABTestingController& abTestingController);

    void Show();
    void Hide();
    bool IsShown() const;

    Event<> OnDoneButtonClick;

private:
    Task<> Offer(Lifetime shown);
    void Select(CharacterTypes gender);
    void Confirm();

    Parts _parts;
    AvatarChoice* _avatarChoice = nullptr;
    ABTestingController* _abTestingController = nullptr;
    Scope _offer{this};
};

/// Adds the screen, hidden, on a canvas of its own.
GenderSelectionScreenScript& AddAvatarScreen(SceneObject& parent);

} // namespace Brindle::Hub
