#pragma once

#include "Engine/Scene/Component.h"
#include "Foundation/Session/IEndGameComponent.h"
#include "Foundation/Session/IPauseComponent.h"
#include "MiniGameFramework/EndScreen/ClothesProviderBaseComponent.h"
#include "MiniGameFramework/Overlays/IUniversalDialog.h"

#include <map>

// The harness's plain stand-ins for the app's screens. Each builds itself on its object, and names its buttons as the
// real screen does, so that one script can drive both.
namespace Brindle {

class Button;
class Label;

/// Two pause buttons, and a popup with home and resume.
class SingleGamePauseComponent final : public Component, public IPauseComponent {
public:
    void SetPauseButtonEnabled(bool isEnabled, PauseButtonPosition buttonPosition) override;
    void SetPauseButtonActive(bool isActive, PauseButtonPosition buttonPosition) override;
    void ForceExit() override;
    bool StraightExit() const override { return _isStraightExit; }
    void SetStraightExit(bool isStraightExit) override { _isStraightExit = isStraightExit; }

private:
    void OnAttach() override;
    void Pause();
    void Resume();

    SceneObject* _popup = nullptr;
    std::map<PauseButtonPosition, Button*> _pauseButtons;
    bool _isStraightExit = false;
};

/// Shows Pip in place of the dressed character.
class SingleGameClothesProviderComponent final : public ClothesProviderBaseComponent {
public:
    void Setup() override;

private:
    void OnAttach() override;

    SceneObject* _polluScenenode = nullptr;
};

/// Gives the stars and coins as text, over the game's own block.
class SingleGameEndGameComponent final : public Component, public IEndGameComponent {
public:
    void Show(SceneObject* customData, int starsCount, int coinsCount) override;
    void Hide() override;
    void Refresh() override { SetButtonsInteractable(true); }

    ClothesProviderBaseComponent& ClothesProvider() const { return *_clothesProvider; }

private:
    void OnAttach() override;
    void SetButtonsInteractable(bool isInteractable);
    void Choose(Event<>& choice);

    SceneObject* _canvas = nullptr;
    SceneObject* _customContentTransform = nullptr;
    Button* _exitButton = nullptr;
    Button* _retryButton = nullptr;
    Label* _starsCountText = nullptr;
    Label* _coinsCountText = nullptr;
    ClothesProviderBaseComponent* _clothesProvider = nullptr;
};

/// The dialog, without its fades.
class SingleGameUniversalDialog final : public Component, public IUniversalDialog {
public:
    /// Throws std::out_of_range for an actions type that is no member.
    void Show(Lifetime owner, UniversalDialogContent content) override;
    void Close() override;

private:
    void OnAttach() override;
    void Update() override;
    void SetActionsType(UniversalDialogActionsTypes type);

    SceneObject* _canvas = nullptr;
    SceneObject* _closeButton = nullptr;
    SceneObject* _alertActions = nullptr;
    SceneObject* _promptActions = nullptr;
    Label* _title = nullptr;
    Label* _text = nullptr;
    UniversalDialogContent _current;
    Lifetime _currentOwner;
};

} // namespace Brindle
