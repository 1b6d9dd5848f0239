#pragma once

#include "Engine/Scene/Scene.h"
#include "Learning/Session/MiniGameLearningAdaptivity.h"

namespace Brindle {

class IEndGameComponent;
class IGameplayController;
class IPauseComponent;
class Label;

/// The smallest game with runs, for trying the framework: it asks for each word of a session in turn, and the player
/// taps its picture. It borrows the photo game's id and words.
class SampleGameScript final : public Component {
public:
    static constexpr char GroupIdentifier[] = "Objects";

    SampleGameScript(Label& question, SceneObject& cards) : _question(question), _cards(cards) {}

    void Construct(IGameplayController& gameplayController, IMiniGameLearningAdaptivity& learningAdaptivity,
                   IPauseComponent& pause, IEndGameComponent& endGame);

private:
    void Start() override;
    Task<> PlayRun();
    void DealCards(const MiniGameInputLearningDataGroup& group);
    Task<bool> Ask(LanguageNodePtr word);
    void Finish(int mistakes);

    Label& _question;
    SceneObject& _cards;
    IGameplayController* _gameplayController = nullptr;
    IMiniGameLearningAdaptivity* _learningAdaptivity = nullptr;
    IPauseComponent* _pause = nullptr;
    IEndGameComponent* _endGame = nullptr;
    TaskSource<std::string> _answer;
};

void BuildSampleGameScene(Scene& scene);

} // namespace Brindle
