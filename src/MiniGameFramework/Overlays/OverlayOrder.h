#pragma once

/// The sorting orders of the canvases that lie over a scene's own, which take 0 to 99.
namespace Brindle::OverlayOrder {
inline constexpr int StartMenu = 100;
inline constexpr int EndScreen = 200;
inline constexpr int TopButtons = 300;
inline constexpr int PausePanel = 400;
inline constexpr int SupportPage = 450;
inline constexpr int CutScene = 500;
inline constexpr int SignIn = 600;
inline constexpr int AgeGate = 650;
inline constexpr int Permissions = 700;
inline constexpr int Dialog = 750;
inline constexpr int Loader = 800;
inline constexpr int NoInternet = 850;
inline constexpr int VersionLabel = 890;
} // namespace Brindle::OverlayOrder
