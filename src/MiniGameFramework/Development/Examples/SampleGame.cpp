/*
 * Runs a quiz that asks each word of a session once and takes a tapped card as the answer. Start
 * plays the first run and hooks PlayRun to retries. A run restarts the learning session, deals the
 * cards, awaits one Ask for each word and ends in Finish. Taps reach the waiting question through
 * _answer, which the card handlers and Ask share.
 */
#include "MiniGameFramework/Development/Examples/SampleGame.h"

#include "Data/Runs/RunHistory.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Session/IEndGameComponent.h"
#include "Foundation/Session/IGameplayController.h"
#include "Foundation/Session/IPauseComponent.h"
#include "MiniGameFramework/Development/Examples/SampleUserAppData.h"
#include "MiniGameFramework/EndScreen/CoinsCalculator.h"
#include "MiniGameFramework/Session/GameScene.h"

namespace Brindle {

void SampleGameScript::Construct(IGameplayController& gameplayController,
                                 IMiniGameLearningAdaptivity& learningAdaptivity, IPauseComponent& pause,
                                 IEndGameComponent& endGame) {
    _gameplayController = &gameplayController;
    _learningAdaptivity = &learningAdaptivity;
    _pause = &pause;
    _endGame = &endGame;
}

void SampleGameScript::Start() {
    _gameplayController->OnRetry.Add(this, &SampleGameScript::PlayRun);
    PlayRun();
}

Task<> SampleGameScript::PlayRun() {
    // The restart is awaited first, since the check and the words below are read from the session.
    co_await _learningAdaptivity->RestartAdaptivitySession();
    if (!_learningAdaptivity->HasAdaptivity()) {
        _question.SetText("Open this game from a launch scene");
        co_return;
    }
    const InputGroupPtr group =
        _learningAdaptivity->GetInputLearningInfo()->GetLearningDataGroupByIdentifier(GroupIdentifier);
    if (!group) {
        throw std::runtime_error("The session has no words for the sample game");
    }
    DealCards(*group);
    _pause->SetPauseButtonActive(true, PauseButtonPosition::Left);
    _gameplayController->StartRun();

    int mistakes = 0;
    for (const MiniGameInputLearningDataItem& item : group->LearningDataItems) {
        // A wrong tap costs one mistake and the game moves on; the item is not asked again in this
        // run.
        mistakes += co_await Ask(item.LanguageNode) ? 0 : 1;
    }
    Finish(mistakes);
}

void SampleGameScript::DealCards(const MiniGameInputLearningDataGroup& group) {
    // A retry deals again, so the cards of the last run must go first.
    _cards.DestroyChildren();
    for (const MiniGameInputLearningDataItem& item : group.LearningDataItems) {
        const std::string& word = item.LanguageNode->ContentIdentifier;
        auto& card = Ui::AddImageButton(_cards, "Card_" + word, Place::Sized({420, 420}), "ui/card");
        Ui::AddImage(card, "Picture", Place::Fill(50), "words/" + word);
        // The source is replaced before its result is set, because setting it may resume the run
        // at once, and the next question must then wait on a fresh source. A tap while no question
        // waits is spent on a source that nobody reads, so it does not answer a later one. The
        // word is captured as a copy and does not depend on the learning data.
        card.OnClick.Add(this, [this, word] { std::exchange(_answer, {}).SetResult(word); });
    }
}

Task<bool> SampleGameScript::Ask(LanguageNodePtr word) {
    _question.SetText("Find the " + word->BuildString());
    const bool isRight = co_await _answer.GetTask() == word->ContentIdentifier;
    PlaySound(isRight ? "ui/success" : "ui/wrong");
    auto impression = LanguageNodeImpressionBuilder::CreateBuilder();
    impression.SetGroupIdentifier(GroupIdentifier)
        .SetLanguageNodeContentIdentifier(word->ContentIdentifier)
        .SetImpressionTypes({ImpressionFlagsType::TextOutput, ImpressionFlagsType::ImageOutput});
    EmitImpression(isRight ? impression.BuildSuccessfulImpression() : impression.BuildFailureImpression());
    co_return isRight;
}

void SampleGameScript::Finish(int mistakes) {
    constexpr int MostCoins = 30;
    // No mistakes give 3 stars, one gives 2, and two or more give 1, so a finished run still earns
    // a star.
    const int stars = std::max(1, 3 - mistakes);
    _question.SetText("");
    _pause->SetPauseButtonActive(false, PauseButtonPosition::Both);
    _gameplayController->CompleteRun({});
    EventBus::Emit(MiniGameLearningAdaptivityEvents::GameSessionFinished, RunDictionary{{"mistakes", mistakes}});
    _endGame->Show(nullptr, stars, CoinsCalculator::CalculateNumberOfCoins(MostCoins, stars));
}

void BuildSampleGameScene(Scene& scene) {
    InstallMiniGame(scene, MiniGameIdCatalogueSO().ARPhoto);

    auto& canvas = Ui::AddCanvas(scene.Root(), "Canvas");
    Ui::AddBackground(canvas, "ui/sky/starry");
    auto& question = Ui::AddTitle(canvas, "Question", Place::TopBand(200, {300, 220}), {}, Palette::Paper);
    auto& cards = Ui::AddRow(canvas, "Cards", Place::Center({0, -80}, {2600, 420}));
    scene.CreateScript<SampleGameScript>("Game", question, cards.Object());
    scene.CreateScript<SampleUserAppDataTesterScript>("AppDataTester");
}

} // namespace Brindle
