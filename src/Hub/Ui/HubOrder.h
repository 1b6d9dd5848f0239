#pragma once

/// The sorting orders of the hub's own canvases. The map lies below them, and the sign-in screens among the overlays.
namespace Brindle::Hub::HubOrder {

inline constexpr int MainButtons = 20;
inline constexpr int Popup = 30;
inline constexpr int QaPanel = 40;
inline constexpr int AvatarScreen = 50;
inline constexpr int Slides = 60;

} // namespace Brindle::Hub::HubOrder
