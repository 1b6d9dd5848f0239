#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Foundation/Utils/Decimal.h"

#include <string>

namespace Brindle {
class Label;
class Slider;
class UiRect;
struct Place;
} // namespace Brindle

namespace Brindle::Cooking {

struct GameplayDataKeeper;
class RunManager;

/// The run's money, tips, time left, and the coin of a paid drink.
class HudScript final : public Component {
public:
    static constexpr float CoinSeconds = 3;

    HudScript(Label& moneyLabel, Label& tipLabel, Slider& runTimeBar, UiRect& coin, Label& coinLabel)
        : _moneyLabel(moneyLabel), _tipLabel(tipLabel), _runTimeBar(runTimeBar), _coin(coin), _coinLabel(coinLabel) {}

    void Init(GameplayDataKeeper& dataKeeper, const RunManager& runManager);
    /// At a point of the coin's own canvas.
    void ShowCoin(Decimal money, Decimal tip, Vec2 position);

private:
    void Update() override;
    void OnDestroy() override;
    void ShowAmounts();

    Label& _moneyLabel;
    Label& _tipLabel;
    Slider& _runTimeBar;
    UiRect& _coin;
    Label& _coinLabel;
    GameplayDataKeeper* _dataKeeper = nullptr;
    const RunManager* _runManager = nullptr;
    std::string _moneyFormat;
    std::string _tipFormat;
    Sequence _coinTween;
};

HudScript& AddHud(UiRect& parent, UiRect& coinLayer);

} // namespace Brindle::Cooking
