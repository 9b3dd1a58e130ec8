#pragma once
// Panels and wide buttons painted at the exact size of the widget that shows them, one texel per
// canvas unit, so borders and corners keep their width however large the panel is (a stretched
// small picture would thin them unevenly). Painted on first use and kept in the engine's picture
// registry under "ui.sized.<style>.<w>x<h>".

#include "engine/Picture.h"

namespace content {

enum class PanelStyle {
    LIGHT,        // cream dialog body with a dark outline
    HEADED,       // LIGHT with a blue title band across the top (44 texels, or less when small)
    DARK,         // night-blue board, opaque
    PLATE,        // small translucent dark plate behind a caption
    BANNER,       // translucent night-blue board with a gold rim, for the tutorials
    BANNER_STARS, // BANNER with gold stars at both ends, for the final stage
    CLEAR,        // the stage-clear panel: gold frame, red ribbon, "CLEAR!" and confetti
    BUTTON,       // cream text button
    BUTTON_GOLD,  // hint button, locked (a small film mark in the corner)
    BUTTON_HINT,  // hint button, unlocked (a small light bulb in the corner)
    BUTTON_GREEN, // go on: yes, OK, next (with a double chevron on the right)
    BUTTON_GREY,  // back out: no
};

engine::PictureId PanelPicture(PanelStyle style, int width, int height);

} // namespace content
