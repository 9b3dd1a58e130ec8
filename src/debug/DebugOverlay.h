#pragma once
// Builds the debug overlay's canvas (hidden until unlocked) with its three panels and text slots,
// and its DebugManager. A second overlay removes itself at once.

namespace DebugOverlay {

inline constexpr const char* CANVAS_NAME = "CanvasDebugManager";
inline constexpr int CANVAS_SORTING_ORDER = 100; // above every scene canvas

void Create();

} // namespace DebugOverlay
