// Interface pictures: the on-screen control buttons, icon buttons, volume meter cells and
// panels. Sizes are canvas units.

#include "content/PictureFamilies.h"

#include <cmath>
#include <string>

namespace content {

namespace {

using namespace paint;
using namespace colours;
using engine::Picture;

void RoundRect(Picture& p, int x, int y, int w, int h, int r, Argb c) {
    // The two bars form a cross that leaves only the four corner squares open, and a disc rounds
    // off each. Width and height must be at least 2 * r, otherwise a bar gets a negative size.
    FillRect(p, x + r, y, w - 2 * r, h, c);
    FillRect(p, x, y + r, w, h - 2 * r, c);
    for (auto [cx, cy] : {std::pair{x + r, y + r}, std::pair{x + w - r - 1, y + r},
                          std::pair{x + r, y + h - r - 1}, std::pair{x + w - r - 1, y + h - r - 1}}) {
        FillCircle(p, static_cast<float>(cx) + 0.5f, static_cast<float>(cy) + 0.5f,
                   static_cast<float>(r) + 0.3f, c);
    }
}

// A round control button: rim, face with a light top, the icon drawn by `icon` in white.
template <class Icon> Picture RoundButton(const std::string& name, Argb face, Icon icon) {
    // The discs are stacked from large to small. The face sits one texel higher than the rim, so
    // the rim shows 1 texel at the top and 3 at the bottom, which gives the button depth.
    Picture p = Blank(name, 56, 56);
    FillCircle(p, 28, 29, 27, Rgb(0, 0, 0, 90));
    FillCircle(p, 28, 28, 26, OUTLINE);
    FillCircle(p, 28, 28, 24, Mix(face, OUTLINE, 0.35f));
    FillCircle(p, 28, 27, 22, face);
    FillEllipse(p, 28, 16, 15, 7, Mix(face, WHITE, 0.3f));
    Picture glyph = Blank("", 56, 56);
    // The icon is drawn on a picture of its own, so its shape can be reused for the shadow.
    icon(glyph);
    Picture shadow = glyph;
    for (auto& px : shadow.pixels) {
        if (px != CLEAR) {
            // Every painted texel of the copy takes one translucent dark colour, whatever the icon
            // used. The shadow is then stamped 1 right and 2 down, before the icon itself.
            px = WithAlpha(OUTLINE, 140);
        }
    }
    Stamp(p, shadow, 1, 2);
    Stamp(p, glyph, 0, 0);
    return p;
}

// Unlike RoundButton, the icon draws straight onto the face and gets no shadow. That lets icons
// cut holes by painting in the face colour, so such an icon must use the same colour as its
// button.
template <class Icon> Picture IconButton(const std::string& name, Argb face, Icon icon) {
    Picture p = Blank(name, 40, 40);
    RoundRect(p, 0, 1, 40, 39, 8, Rgb(0, 0, 0, 90));
    RoundRect(p, 0, 0, 40, 38, 8, OUTLINE);
    RoundRect(p, 2, 2, 36, 34, 6, face);
    FillRect(p, 6, 3, 28, 3, Mix(face, WHITE, 0.35f));
    icon(p);
    return p;
}

void ArrowLeft(Picture& p) {
    for (int i = 0; i < 14; ++i) {
        // The head widens to the right: one texel at column 14, then two more per column, up to 27
        // at column 27. It is centred on row 28, as is the shaft.
        FillRect(p, 14 + i, 28 - i, 1, 2 * i + 1, WHITE);
    }
    FillRect(p, 28, 22, 14, 13, WHITE);
}

void Fist(Picture& p) {
    RoundRect(p, 16, 18, 22, 18, 5, WHITE);
    for (int i = 0; i < 3; ++i) {
        // Thin grey lines at columns 22, 27 and 32 divide the hand into fingers.
        FillRect(p, 22 + i * 5, 19, 1, 8, Rgb(180, 180, 190));
    }
    RoundRect(p, 12, 26, 10, 9, 3, WHITE);
    FillRect(p, 38, 24, 5, 6, WHITE); // motion lines
    FillRect(p, 40, 19, 4, 2, WHITE);
    FillRect(p, 40, 33, 4, 2, WHITE);
}

// Mark colours the border, the brace and the badge, which is how the enabled and disabled buttons
// share one drawing.
void BoxPlus(Picture& p, Argb mark) {
    FillRect(p, 14, 18, 24, 24, WHITE);
    StrokeRect(p, 14, 18, 24, 24, mark);
    ThickLine(p, 16, 40, 36, 20, 2.5f, mark);
    // The badge covers the box's top right corner. Both bars of the plus are centred on 39, 17
    // like the disc and have to come after it.
    FillCircle(p, 39, 17, 8, mark);
    FillRect(p, 35, 16, 9, 3, WHITE);
    FillRect(p, 38, 13, 3, 9, WHITE);
}

} // namespace

// Each picture is registered as a list of one under its own name. The drawing functions run at
// once inside the button builders, so the ones that capture local helpers by reference never
// outlive them.
void PaintUi(const RegisterList& add) {
    const Argb blue = Rgb(72, 132, 214);
    const Argb orange = Rgb(236, 134, 52);
    const Argb red = Rgb(220, 70, 70);
    const Argb green = Rgb(70, 176, 96);
    const Argb grey = Rgb(130, 130, 140);

    add("ui.button.left", {RoundButton("ui.button.left", blue, ArrowLeft)});
    add("ui.button.right", {RoundButton("ui.button.right", blue, [](Picture& p) {
            Picture l = Blank("", 56, 56);
            ArrowLeft(l);
            // The left arrow is drawn on a spare picture and stamped mirrored, so both buttons
            // always match. It spans columns 14 to 41, which is symmetric in 56 columns, so it
            // stays centred.
            Stamp(p, l, 0, 0, true);
        })});
    add("ui.button.jump", {RoundButton("ui.button.jump", green, [](Picture& p) {
            for (int i = 0; i < 14; ++i) {
                // The same head as the left arrow turned upwards: one texel at row 13, growing to
                // 27 at row 26, where the shaft takes over.
                FillRect(p, 28 - i, 13 + i, 2 * i + 1, 1, WHITE);
            }
            FillRect(p, 22, 27, 13, 14, WHITE);
        })});
    add("ui.button.punch", {RoundButton("ui.button.punch", red, Fist)});
    add("ui.button.makeBox",
        {RoundButton("ui.button.makeBox", orange, [](Picture& p) { BoxPlus(p, WOOD_DARK); })});
    add("ui.button.makeBoxDisabled",
        {RoundButton("ui.button.makeBoxDisabled", grey, [](Picture& p) { BoxPlus(p, Rgb(100, 100, 110)); })});

    add("ui.button.pause", {IconButton("ui.button.pause", blue, [](Picture& p) {
            FillRect(p, 13, 11, 5, 17, WHITE);
            FillRect(p, 22, 11, 5, 17, WHITE);
        })});
    add("ui.button.close", {IconButton("ui.button.close", red, [](Picture& p) {
            ThickLine(p, 12, 10, 28, 27, 4, WHITE);
            ThickLine(p, 28, 10, 12, 27, 4, WHITE);
        })});
    add("ui.button.retry", {IconButton("ui.button.retry", orange, [](Picture& p) {
            StrokeCircle(p, 20, 19, 10, 3.5f, WHITE);
            // Painted in the face colour to open the ring, so it has to change with the button.
            // The lambda can read orange without capturing it only because it is a constant with a
            // value known at compile time.
            FillRect(p, 20, 5, 10, 9, orange); // gap in the ring
            for (int i = 0; i < 6; ++i) {
                // The arrow head points left: 12 rows high at column 20, shrinking to 2 at column
                // 15.
                FillRect(p, 20 - i, 6 + i, 1, 12 - 2 * i, WHITE);
            }
        })});
    add("ui.button.menu", {IconButton("ui.button.menu", blue, [](Picture& p) {
            for (int i = 0; i < 3; ++i) {
                FillRect(p, 10, 10 + i * 7, 20, 4, WHITE);
            }
        })});
    add("ui.button.next", {IconButton("ui.button.next", green, [](Picture& p) {
            for (int i = 0; i < 10; ++i) {
                // Two triangles pointing right; the tip of the first meets the base of the second
                // at column 21.
                FillRect(p, 12 + i, 9 + i, 1, 20 - 2 * i, WHITE);
                FillRect(p, 21 + i, 9 + i, 1, 20 - 2 * i, WHITE);
            }
        })});
    add("ui.button.hint", {IconButton("ui.button.hint", Rgb(214, 170, 40), [](Picture& p) {
            FillCircle(p, 20, 15, 8, WHITE);
            FillRect(p, 16, 21, 8, 6, WHITE);
            FillRect(p, 16, 28, 8, 2, WHITE);
            FillRect(p, 17, 31, 6, 2, WHITE);
            // A slot in the face colour inside the bulb. The value repeats the one passed to
            // IconButton, and the two must stay equal.
            FillRect(p, 19, 11, 2, 9, Rgb(214, 170, 40));
        })});
    // Shared by the on and off buttons, so both show the same note.
    const auto note = [](Picture& p) {
        FillEllipse(p, 14, 27, 5, 4, WHITE);
        FillEllipse(p, 27, 24, 5, 4, WHITE);
        FillRect(p, 17, 9, 3, 18, WHITE);
        FillRect(p, 30, 7, 3, 17, WHITE);
        ThickLine(p, 18, 10, 31, 7, 4, WHITE);
    };
    const auto speaker = [](Picture& p) {
        FillRect(p, 8, 15, 7, 9, WHITE);
        for (int i = 0; i < 8; ++i) {
            // The cone grows by a row above and below in each column, from 9 rows to 23, and stays
            // centred on row 19.
            FillRect(p, 15 + i, 15 - i, 1, 9 + 2 * i, WHITE);
        }
    };
    const auto slash = [](Picture& p) {
        // The wider dark line below leaves a border on both sides of the red one, so the bar
        // stands out from the white note.
        ThickLine(p, 8, 31, 32, 7, 5, OUTLINE);
        ThickLine(p, 8, 31, 32, 7, 3, RED);
    };
    add("ui.button.musicOn", {IconButton("ui.button.musicOn", green, note)});
    add("ui.button.musicOff", {IconButton("ui.button.musicOff", grey, [&](Picture& p) {
            note(p);
            slash(p);
        })});
    add("ui.button.soundOn", {IconButton("ui.button.soundOn", green, [&](Picture& p) {
            speaker(p);
            Picture waves = Blank("", 40, 40);
            StrokeCircle(waves, 22, 19, 8, 2, WHITE);
            StrokeCircle(waves, 22, 19, 13, 2, WHITE);
            // Full rings are drawn first, then columns 0 to 24 are wiped to leave only the arcs on
            // the right. On the button itself this would erase the speaker and the face too, hence
            // the extra picture.
            ClearRect(waves, 0, 0, 25, 40);
            Stamp(p, waves, 0, 0);
        })});
    add("ui.button.soundOff", {IconButton("ui.button.soundOff", grey, [&](Picture& p) {
            speaker(p);
            ThickLine(p, 26, 14, 33, 24, 3, WHITE);
            ThickLine(p, 33, 14, 26, 24, 3, WHITE);
        })});

    add("ui.setting", {IconButton("ui.setting", grey, [](Picture& p) {
            for (int k = 0; k < 8; ++k) {
                // The factor is a quarter of pi, so the eight teeth are 45 degrees apart. They
                // start at the centre, and the disc of radius 9 hides all but their ends.
                const float a = static_cast<float>(k) * 0.785398f;
                ThickLine(p, 20, 19, 20 + std::cos(a) * 12, 19 + std::sin(a) * 12, 4.5f, WHITE);
            }
            FillCircle(p, 20, 19, 9, WHITE);
            // The hole is painted in the button's own grey.
            FillCircle(p, 20, 19, 4, grey);
        })});
    add("ui.minus", {IconButton("ui.minus", blue, [](Picture& p) { FillRect(p, 10, 16, 20, 6, WHITE); })});
    add("ui.plus", {IconButton("ui.plus", blue, [](Picture& p) {
            FillRect(p, 10, 16, 20, 6, WHITE);
            FillRect(p, 17, 9, 6, 20, WHITE);
        })});

    Picture plain = Blank("ui.button.plain", 96, 32);
    // The shadow ends at row 31 and the outline at row 29, so two rows of shadow show below the
    // button. The stage button has the same offset.
    RoundRect(plain, 0, 1, 96, 31, 8, Rgb(0, 0, 0, 90));
    RoundRect(plain, 0, 0, 96, 30, 8, OUTLINE);
    RoundRect(plain, 2, 2, 92, 26, 6, CREAM);
    FillRect(plain, 6, 3, 84, 3, WHITE);
    add("ui.button.plain", {plain});
    Picture stage = Blank("ui.button.stage", 40, 40);
    RoundRect(stage, 0, 1, 40, 39, 6, Rgb(0, 0, 0, 90));
    RoundRect(stage, 0, 0, 40, 38, 6, OUTLINE);
    RoundRect(stage, 2, 2, 36, 34, 4, WOOD);
    FillRect(stage, 4, 3, 32, 3, WOOD_LIGHT);
    StrokeRect(stage, 5, 7, 30, 26, WOOD_DARK);
    add("ui.button.stage", {stage});

    Picture on = Blank("ui.volume.on", 10, 20);
    // The lit and unlit cells have the same size and border, so one can replace the other without
    // a shift.
    FillRect(on, 0, 0, 10, 20, OUTLINE);
    FillRect(on, 1, 1, 8, 18, GREEN);
    FillRect(on, 1, 1, 8, 3, Mix(GREEN, WHITE, 0.4f));
    add("ui.volume.on", {on});
    Picture off = Blank("ui.volume.off", 10, 20);
    FillRect(off, 0, 0, 10, 20, OUTLINE);
    FillRect(off, 1, 1, 8, 18, Rgb(80, 80, 96));
    add("ui.volume.off", {off});

    Picture panel = Blank("ui.panel", 96, 96);
    RoundRect(panel, 0, 0, 96, 96, 12, OUTLINE);
    // Each layer is inset by 3 more and has a radius smaller by 2, so the corners stay nested and
    // the bands even.
    RoundRect(panel, 3, 3, 90, 90, 10, CREAM);
    RoundRect(panel, 6, 6, 84, 84, 8, Rgb(248, 232, 196));
    add("ui.panel", {panel});
    Picture dark = Blank("ui.panel.dark", 96, 96);
    RoundRect(dark, 0, 0, 96, 96, 12, OUTLINE);
    RoundRect(dark, 3, 3, 90, 90, 10, Rgb(52, 58, 96, 240));
    RoundRect(dark, 6, 6, 84, 84, 8, Rgb(36, 40, 72, 240));
    add("ui.panel.dark", {dark});
    Picture shade = Blank("ui.shade", 8, 8);
    // One flat colour throughout, so stretching the picture to any size does not change how it
    // looks.
    FillRect(shade, 0, 0, 8, 8, Rgb(0, 0, 0, 150));
    add("ui.shade", {shade});
}

} // namespace content
