#pragma once

#include "MiniGames/Maze/Play/GameplayProcessorScript.h"

namespace Brindle::Maze {

/// The first tutorial: the hand presses the talk button at the first waypoint and a voice says the word, then at the
/// second waypoint the hand invites the child to press it; from the first spoken answer on, the run is ordinary.
class TutorialGameplayProcessorScript final : public GameplayProcessorScript {
public:
    static constexpr float HighlightScaleModifier = 1.1f;

    enum class TutorialState { SpeechDemonstration, SpeechIntroduction, Done };

    explicit TutorialGameplayProcessorScript(MazeTutorialConfigScriptableObject config) : _config(std::move(config)) {}

    TutorialState State() const { return _tutorialState; }
    /// The words that the two waypoints need, to be asked of the learning core.
    std::vector<std::string> TutorialWords() const;

protected:
    void ResetGame() override;
    Task<> StartGame(Lifetime run) override;
    DirectionWords GetWordsForTile(const MazeTileModel& tile) override;
    void ChooseMovementDirectionWithSpeechRecognition(MazeTileDirection direction) override;
    void ProcessSpeechRecognitionFailure() override;
    void ProcessRecurredSpeechRecognitionFailure() override;
    void OnWalkieTalkieButtonPointerDown() override;
    void OnArrivedAtWaypoint() override;
    bool AllowsIdleReminders() const override { return _tutorialState != TutorialState::SpeechDemonstration; }

private:
    Task<> DemonstrateSpeechInput(Lifetime run);
    Task<> IntroduceSpeechInput(Lifetime run);
    Task<> PlayAlternativeSFX(Lifetime run, MazeTileDirection direction);
    DirectionWords WordsFrom(const std::map<MazeTileDirection, std::string>& dictionary, std::string_view name,
                             const MazeTileModel& tile) const;

    MazeTutorialConfigScriptableObject _config;
    TutorialState _tutorialState = TutorialState::SpeechDemonstration;
};

/// A tutorial that points at the talk button until the child first presses it.
class TutorialV2GameplayProcessorScript final : public GameplayProcessorScript {
public:
    enum class TutorialState { SpeechHighlight, Done };

    TutorialState State() const { return _tutorialState; }

protected:
    Task<> StartGame(Lifetime run) override;
    void OnWalkieTalkieButtonPointerDown() override;

private:
    TutorialState _tutorialState = TutorialState::SpeechHighlight;
};

} // namespace Brindle::Maze
