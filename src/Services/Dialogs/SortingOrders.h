#pragma once

/// Where this layer's canvases lie, on the scale of OverlayOrder. The cover and the system's dialogs are above the
/// loader.
namespace Brindle::ServicesSortingOrder {
inline constexpr int PermissionPopup = 700;
inline constexpr int ExpiryCover = 880;
inline constexpr int SystemDialog = 885;
} // namespace Brindle::ServicesSortingOrder
