#pragma once

#include "Engine/Core/Lifetime.h"
#include "MiniGames/Photo/Play/ARSessionState.h"

#include <any>
#include <functional>
#include <map>
#include <string>

namespace Brindle {
class IEndGameComponent;
class UserData;
} // namespace Brindle

namespace Brindle::Photo {

class ARPhotoGallery;
class AREndScreenCustomContent;

/// Makes a fresh copy of the end screen's photo block.
using AREndScreenContentTemplate = std::function<AREndScreenCustomContent&()>;

/// The end of a run: stars, coins, the child's mood on the map, and the end screen with the photos.
class ARCompletionState final : public ARSessionState {
public:
    static constexpr int MaxReward = 16;
    static constexpr char WinScreenCustomFieldTypeParam[] = "number_of_correct_shots";

    ARPhotoGallery* Gallery = nullptr;
    IEndGameComponent* EndScreen = nullptr;
    AREndScreenContentTemplate EndScreenCustomContent;
    Brindle::UserData* UserData = nullptr;
    /// When the session began, in real seconds.
    double SessionStartTime = 0;

    int Score = 0;
    int Coins = 0;
    int CorrectPhotosCount = 0;

    std::string_view Name() const override { return "ARCompletionState"; }

    static int CalculateStars(int correctPhotos);
    void SaveSessionData(const ARPhotoGallery& gallery);
    /// The run's values for "game_session_finished", in order.
    std::vector<std::pair<std::string, int>> SessionDataToDictionary() const;

private:
    std::vector<Parameter> RequiredParameters() const override;
    void OnEnter() override;

    int _incorrectNumberOfPhotos = 0;
    int _totalSecondsSpentInThisSession = 0;
};

} // namespace Brindle::Photo
