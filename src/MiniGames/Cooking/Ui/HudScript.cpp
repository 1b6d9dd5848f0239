/*
 * Shows the run's money, tips and remaining time, and pops up a coin for a while at a given point.
 * Amounts are pushed: Init subscribes to both values, and a change of either redraws both labels.
 * The time bar is polled in Update instead. The coin has its own timer and lies on a separate
 * layer, so it moves independently of the board.
 */
#include "MiniGames/Cooking/Ui/HudScript.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Ui/UiKit.h"
#include "Foundation/Utils/StringExtensions.h"
#include "MiniGames/Cooking/Play/GameplayDataKeeper.h"
#include "MiniGames/Cooking/Play/RunManager.h"

#include <fmt/format.h>

namespace Brindle::Cooking {

// The labels' starting texts serve as format strings, so they are read before the first
// ShowAmounts overwrites them. With the "{0}" that AddHud sets, a label shows just the amount.
void HudScript::Init(GameplayDataKeeper& dataKeeper, const RunManager& runManager) {
    _dataKeeper = &dataKeeper;
    _runManager = &runManager;
    _moneyFormat = _moneyLabel.Text();
    _tipFormat = _tipLabel.Text();
    dataKeeper.MoneyAmount.OnValueChange.Add(this, &HudScript::ShowAmounts);
    dataKeeper.TipAmount.OnValueChange.Add(this, &HudScript::ShowAmounts);
    ShowAmounts();
}

void HudScript::ShowAmounts() {
    _moneyLabel.SetText(
        fmt::format(fmt::runtime(_moneyFormat), StringExtensions::KiloFormat(_dataKeeper->MoneyAmount.Value())));
    _tipLabel.SetText(
        fmt::format(fmt::runtime(_tipFormat), StringExtensions::KiloFormat(_dataKeeper->TipAmount.Value())));
}

// Does nothing until Init has set the run manager. A ratio below zero, such as -0.02, is shown as
// an empty bar.
void HudScript::Update() {
    if (_runManager) {
        _runTimeBar.SetValueWithoutNotify(std::max(0.0f, _runManager->CompletionRatio()));
    }
}

void HudScript::ShowCoin(Decimal, Decimal, Vec2 position) {
    // A new coin takes the whole time from its own showing.
    _coinTween.Kill();
    // Stops a pop-in that is still running, which would otherwise go on changing the scale that is
    // reset below.
    Tweens::Kill(_coin.Object());
    _coin.SetAnchoredPosition(position);
    _coin.Object().SetActive(true);
    _coin.Object().SetLocalScale(0.2f);
    Tweens::Scale(_coin.Object(), 1.0f, 0.35f).SetEase(Ease::OutBack);
    // Without the Kill above, a coin shown at 0 s would hide a second one, shown at 2 s, after
    // only one second; now that one stays until 5 s.
    _coinTween =
        Sequence(*this).AppendInterval(CoinSeconds).AppendCallback([this] { _coin.Object().SetActive(false); });
    _coinTween.Play();
}

// The hiding callback captures this, so the timer must not outlive the component.
void HudScript::OnDestroy() {
    _coinTween.Kill();
}

HudScript& AddHud(UiRect& parent, UiRect& coinLayer) {
    auto& board =
        Ui::AddPlate(parent, "Hud", Place::TopRight({40, 30}, {760, 150}), Palette::Night.WithAlpha(0.75f), 75);
    Ui::AddImage(board, "MoneyIcon", Place::Left({20, 0}, {120, 120}), "ui/coin");
    auto& money = Ui::AddLabel(board, "Money", Place::Left({150, 0}, {200, 120}), "{0}", Ui::TitleText, Palette::Sun);
    Ui::AddImage(board, "TipIcon", Place::Left({380, 0}, {120, 120}), "cooking/icons/tips");
    auto& tip = Ui::AddLabel(board, "Tips", Place::Left({510, 0}, {200, 120}), "{0}", Ui::TitleText, Palette::Leaf);

    auto& timer =
        Ui::AddPlate(parent, "Timer", Place::TopRight({40, 200}, {760, 110}), Palette::Night.WithAlpha(0.75f), 55);
    Ui::AddImage(timer, "Clock", Place::Left({10, 0}, {100, 100}), "clock", Palette::Paper);
    auto& bar = Ui::AddProgressBar(timer, "RunTime", Place::Right({30, 0}, {600, 56}), Palette::Sun);
    bar.SetValueWithoutNotify(1);

    auto& coin = Ui::AddImage(coinLayer, "Coin", Place::Center({200, 200}), "ui/coin");
    auto& coinLabel = Ui::AddLabel(coin, "Plus", Place::Bottom({0, -70}, {300, 100}), "+", Ui::TitleText, Palette::Sun);
    coin.Object().SetActive(false);
    return board.Object().AddComponent<HudScript>(money, tip, bar, coin.Box(), coinLabel);
}

} // namespace Brindle::Cooking
