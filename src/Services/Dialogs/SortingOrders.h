#pragma once

/// Where this layer's canvases lie. All are above the hub and the games, and the system's dialogs are above all.
namespace Brindle::ServicesSortingOrder {
inline constexpr int PermissionPopup = 800;
inline constexpr int ExpiryCover = 9000;
inline constexpr int SystemDialog = 9100;
} // namespace Brindle::ServicesSortingOrder
