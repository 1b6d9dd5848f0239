/*
 * Keeps a cloud moving by letting each finished move start the next one, with a newly drawn sprite
 * and duration.
 */
#include "MiniGames/DressUp/View/CloudScript.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Random.h"
#include "Engine/Ui/Image.h"
#include "Foundation/Utils/ListUtils.h"

namespace Brindle::DressUp {

void CloudScript::Start() {
    // Without points MoveCloud would have nothing to index.
    if (_points.empty()) {
        return;
    }
    _currentTarget = Random::Range(0, static_cast<int>(_points.size()));
    MoveCloud();
}

void CloudScript::MoveCloud() {
    if (!_cloudSprites.empty()) {
        _cloudImage.SetSprite(ListUtils::GetRandomItem(_cloudSprites));
    }
    // Only the first two points are ever visited: the start decides which comes first.
    _currentTarget = _currentTarget == 0 ? 1 : 0;
    // With a single point the index 1 is lowered to 0, so the cloud stays at that point and only
    // its sprite changes.
    const Vec2 target =
        _points.at(static_cast<size_t>(std::min<int>(_currentTarget, static_cast<int>(_points.size()) - 1)));
    const float seconds = Random::Range(MinMoveTime, MaxMoveTime);
    Tweens::LocalMove(_cloudImage.Object(), target, seconds)
        .SetOwner(*this)
        .SetEase(Ease::InOutSine)
        .OnComplete(*this, [this] { MoveCloud(); })
        .Play();
}

} // namespace Brindle::DressUp
