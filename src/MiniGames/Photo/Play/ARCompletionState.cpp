/*
 * Ends a run by turning the number of correct photos into stars and the stars into coins, then
 * announces the coins, shows the end screen and records the session's figures. `OnEnter` does it
 * all in one pass and leaves the state at once, so the results stay in the fields for
 * `SessionDataToDictionary`.
 */
#include "MiniGames/Photo/Play/ARCompletionState.h"

#include "Data/Local/UserData.h"
#include "Engine/Core/EventBus.h"
#include "Engine/Core/Time.h"
#include "Foundation/Session/IEndGameComponent.h"
#include "MiniGameFramework/EndScreen/CoinsCalculator.h"
#include "MiniGames/Photo/Ui/ARFeedbackViews.h"
#include "MiniGames/Photo/Ui/ARPhotoGallery.h"

namespace Brindle::Photo {

namespace {

constexpr char CoinsEarnedEvent[] = "coins_earned";

} // namespace

std::vector<ARSessionState::Parameter> ARCompletionState::RequiredParameters() const {
    // `UserData` isn't listed because `OnEnter` copes without it; the members listed here are used
    // there unchecked.
    return {{"Gallery", Gallery != nullptr},
            {"EndScreen", EndScreen != nullptr},
            {"EndScreenCustomContent", static_cast<bool>(EndScreenCustomContent)}};
}

int ARCompletionState::CalculateStars(int correctPhotos) {
    // Only a full gallery of correct photos earns three stars. Below that, 0 to 2 correct give one
    // star and 3 or more give two, so no run ends with none.
    if (correctPhotos == ARPhotoGallery::GalleryLimit) {
        return 3;
    }
    return correctPhotos < 3 ? 1 : 2;
}

void ARCompletionState::OnEnter() {
    CorrectPhotosCount = Gallery->GetCorrectAmount();
    Score = CalculateStars(CorrectPhotosCount);
    Coins = CoinsCalculator::CalculateNumberOfCoins(MaxReward, Score);
    if (UserData) {
        UserData->CityWrapper.SetCharacterEmotionState(Score);
    }
    EventBus::Emit(CoinsEarnedEvent, Coins);
    AREndScreenCustomContent& content = EndScreenCustomContent();
    // The content is filled from the gallery before the end screen receives it.
    content.Setup(*Gallery, WinScreenCustomFieldTypeParam);
    EndScreen->Show(&content.Object(), Score, Coins);
    SaveSessionData(*Gallery);
    Exit();
}

void ARCompletionState::SaveSessionData(const ARPhotoGallery& gallery) {
    // Fractions are cut off: 61.9 seconds count as 61.
    _totalSecondsSpentInThisSession = static_cast<int>(Time::RealTime() - SessionStartTime);
    // Relies on `CorrectPhotosCount` being set already: 5 photos with 3 correct leave 2 wrong.
    _incorrectNumberOfPhotos = gallery.Count() - CorrectPhotosCount;
}

std::vector<std::pair<std::string, int>> ARCompletionState::SessionDataToDictionary() const {
    return {{"TimeSpentInSecondsPerSession", _totalSecondsSpentInThisSession},
            {"NumberOfCorrectShots", CorrectPhotosCount},
            {"NumberOfWrongShots", _incorrectNumberOfPhotos},
            {"TotalCoinsEarned", Coins},
            {"TotalStarsEarned", Score}};
}

} // namespace Brindle::Photo
