// Devices: cannons and bullets, lifts, conveyors, jump ramps, levers and lever floors, switches,
// device doors and goal doors.

#include "content/PictureFamilies.h"

#include <cmath>
#include <string>

namespace content {

namespace {

using namespace paint;
using namespace colours;
using engine::Picture;

// These three tones also colour the base of the levers, so a change here shows in both.
constexpr Argb CANNON_BODY = Rgb(70, 72, 92);
constexpr Argb CANNON_LIGHT = Rgb(122, 126, 150);
constexpr Argb CANNON_DARK = Rgb(40, 40, 56);

// A floor cannon inside its hit box (rows 13..31, columns 6..25); `barrelDrop` sinks the barrel.
Picture Cannon(const std::string& name, int barrelDrop, bool flash) {
    Picture p = Blank(name, 32, 32);
    // Barrel with a muzzle ring and a red band.
    const int top = 13 + barrelDrop;
    // The height shrinks as top grows, so the barrel's foot stays on row 25 for any drop. With a
    // drop of 2 it covers rows 17 to 25 instead of 15 to 25. The dome painted next hides the foot,
    // which makes the barrel seem to sink into it.
    FillRect(p, 11, top + 2, 10, 24 - top, CANNON_BODY);
    FillRect(p, 12, top + 2, 2, 24 - top, CANNON_LIGHT);
    FillRect(p, 10, top, 12, 3, CANNON_DARK);
    FillRect(p, 11, top, 10, 1, CANNON_LIGHT);
    FillRect(p, 11, top + 6, 10, 2, RED);
    // Dome base on the mount plate.
    FillEllipse(p, 16, 27, 10, 7, CANNON_BODY);
    FillEllipse(p, 14, 25, 5, 3, CANNON_LIGHT);
    // The plate goes over the dome and cuts off its lower half, leaving a flat foot on rows 28 to
    // 31.
    FillRect(p, 6, 28, 20, 4, CANNON_DARK);
    FillRect(p, 6, 28, 20, 1, CANNON_LIGHT);
    Put(p, 9, 30, IRON_LIGHT);
    Put(p, 22, 30, IRON_LIGHT);
    InnerOutline(p, OUTLINE);
    // The flash comes after InnerOutline so that the fire gets no dark edge. It lies above the
    // muzzle, outside the hit box described above.
    if (flash) {
        FillEllipse(p, 16, 8, 6, 5, Rgb(255, 180, 60));
        FillEllipse(p, 16, 9, 3.5f, 3, Rgb(255, 245, 190));
        FillRect(p, 15, 1, 2, 3, Rgb(255, 220, 120));
        FillRect(p, 9, 6, 2, 2, Rgb(255, 200, 90));
        FillRect(p, 21, 6, 2, 2, Rgb(255, 200, 90));
    }
    return p;
}

// The order is rest, fire, recoil. Firing keeps the barrel up and adds the flash; the recoil
// picture drops the barrel by 2 rows without it.
std::vector<Picture> Cannons() {
    return {Cannon("cannon.rest", 0, false), Cannon("cannon.fire", 0, true),
            Cannon("cannon.recoil", 2, false)};
}

// Paints the cracks once on an upright cannon and then turns copies by three angles, so the cracks
// tilt with the metal. The name of the base is replaced in each copy.
std::vector<Picture> BrokenCannons() {
    Picture base = Cannon("cannon.broken", 0, false);
    // Cracks across the barrel.
    Line(base, 12, 17, 19, 21, OUTLINE);
    Line(base, 15, 24, 20, 27, OUTLINE);
    Picture a = Rotated(base, -25);
    a.name = "cannon.broken.0";
    Picture b = Rotated(base, 35);
    b.name = "cannon.broken.1";
    Picture c = Rotated(base, -35);
    c.name = "cannon.broken.2";
    return {a, b, c};
}

// Index 0 is the bullet in flight and 1 to 3 are the burst, so k is both the step of the burst and
// the place in the list.
std::vector<Picture> Bullets() {
    std::vector<Picture> out;
    Picture fly = Blank("bullet.fly", 16, 16);
    SoftCircle(fly, 8, 8, 8, Rgb(255, 90, 60, 150));
    FillCircle(fly, 8, 8, 5, OUTLINE);
    FillCircle(fly, 8, 8, 4, Rgb(60, 56, 80));
    FillCircle(fly, 6.5f, 6.5f, 1.6f, Rgb(200, 200, 230));
    out.push_back(fly);
    for (int k = 1; k <= 3; ++k) {
        Picture p = Blank("bullet.burst." + std::to_string(k), 16, 16);
        // The ring grows through radius 5, 7 and 9 while the alpha falls through 255, 195 and 135.
        const float r = 3.0f + 2.0f * static_cast<float>(k);
        const int a = 255 - 60 * (k - 1);
        StrokeCircle(p, 8, 8, r, 2, Rgb(255, 220, 120, a));
        for (int i = 0; i < 6; ++i) {
            // Six fragments stand a sixth of a turn apart (1.047 radians), and the added 0.3 per
            // picture makes them swirl as they fly out just inside the ring.
            const float ang = static_cast<float>(i) * 1.047f + static_cast<float>(k) * 0.3f;
            const float d = r - 1.5f;
            FillCircle(p, 8 + std::cos(ang) * d, 8 + std::sin(ang) * d, 1.3f, Rgb(90, 86, 110, a));
        }
        if (k == 1) {
            FillCircle(p, 8, 8, 3, Rgb(255, 250, 220));
        }
        out.push_back(p);
    }
    return out;
}

// One picture for each length from 1 to 3 cells, so a lift of n cells is at index n - 1. The
// patterns run over the whole width instead of being repeated per cell, so no joints show.
std::vector<Picture> Lifts() {
    std::vector<Picture> out;
    for (int cells = 1; cells <= 3; ++cells) {
        const int w = 32 * cells;
        Picture p = Blank("lift." + std::to_string(cells), w, 11, static_cast<float>(w) / 2, 6);
        FillRect(p, 0, 0, w, 11, IRON);
        FillRect(p, 0, 0, w, 3, GOLD);
        FillRect(p, 0, 0, w, 1, Mix(GOLD, WHITE, 0.5f));
        FillRect(p, 0, 3, w, 1, GOLD_DARK);
        for (int x = 0; x < w; ++x) {
            for (int y = 7; y < 10; ++y) {
                // Adding y to x slants the stripes: they are 3 pixels wide and move one column
                // left per row. On row 7 the first dark stripe covers columns 2 to 4, on row 8
                // columns 1 to 3.
                Put(p, x, y, ((x + y) / 3) % 2 == 0 ? GOLD_DARK : DARK);
            }
        }
        for (int x = 6; x < w; x += 10) {
            Put(p, x, 5, IRON_LIGHT);
            Put(p, x + 1, 5, IRON_DARK);
        }
        InnerOutline(p, OUTLINE);
        out.push_back(p);
    }
    return out;
}

// The three phases for right come first, then the three for left, so a picture's index is 3 *
// dirIndex + phase.
std::vector<Picture> Conveyors() {
    std::vector<Picture> out;
    for (int dirIndex = 0; dirIndex < 2; ++dirIndex) {
        const bool right = dirIndex == 0;
        for (int phase = 0; phase < 3; ++phase) {
            Picture p = Blank(std::string("conveyor.") + (right ? "right." : "left.") + std::to_string(phase),
                              32, 32);
            FillRect(p, 0, 0, 32, 32, STEEL);
            FillRect(p, 0, 0, 32, 7, DARK);
            // Treads on the belt move with the phase.
            const int shift = right ? phase * 2 : -phase * 2;
            for (int x = 0; x < 32; ++x) {
                // The remainder of a negative number is negative in C++, so 6 is added before the
                // second modulo. For right, phase 2, shift is 4: column 0 gives -4, then 2, no
                // tread, while columns 4 and 5 give 0 and 1 and are painted.
                if ((((x - shift) % 6) + 6) % 6 < 2) {
                    FillRect(p, x, 1, 1, 4, GREY);
                }
            }
            FillRect(p, 0, 6, 32, 1, OUTLINE);
            // Rollers.
            for (int cx : {8, 24}) {
                FillCircle(p, static_cast<float>(cx), 15, 5, IRON_LIGHT);
                FillCircle(p, static_cast<float>(cx), 15, 3, IRON);
                // 2.09 radians is a third of a turn, so the spoke comes full circle over the same
                // three phases as the treads. The sign reverses the spin for the other direction.
                const float ang = (right ? -1.0f : 1.0f) * static_cast<float>(phase) * 2.09f;
                Line(p, cx, 15, cx + static_cast<int>(std::lround(std::cos(ang) * 3)),
                     15 + static_cast<int>(std::lround(std::sin(ang) * 3)), OUTLINE);
            }
            // Direction chevron on the side.
            const Argb arrow = phase == 1 ? Mix(GOLD, WHITE, 0.4f) : GOLD;
            // The two strokes start on rows 23 and 29 and meet on row 26, the tip. For left the
            // columns run backwards from 18, mirroring the shape.
            for (int i = 0; i < 4; ++i) {
                const int x = right ? 13 + i : 18 - i;
                FillRect(p, x, 23 + i, 2, 1, arrow);
                FillRect(p, x, 29 - i, 2, 1, arrow);
            }
            FillRect(p, 0, 30, 32, 2, IRON_DARK);
            InnerOutline(p, OUTLINE);
            out.push_back(p);
        }
    }
    return out;
}

// The index is the number of rows by which the plate is pressed down, from 0 to 13. Base and plate
// keep their height and only the gap between them shrinks.
std::vector<Picture> JumpRamps() {
    std::vector<Picture> out;
    for (int i = 0; i < 14; ++i) {
        Picture p = Blank("jumpRamp." + std::to_string(i), 32, 32);
        const int top = i; // rows above the ramp's top edge stay empty
        // Base.
        FillRect(p, 1, 25, 30, 7, STEEL);
        FillRect(p, 1, 25, 30, 1, IRON_LIGHT);
        // Plate.
        FillRect(p, 0, top, 32, 5, RED);
        FillRect(p, 0, top, 32, 2, Mix(RED, WHITE, 0.45f));
        FillRect(p, 0, top + 4, 32, 1, RED_DARK);
        FillRect(p, 11, top + 1, 10, 2, WHITE);
        // Side rails keep the outline on the hit box's edges.
        FillRect(p, 0, top + 5, 1, 25 - top - 5, DARK);
        FillRect(p, 31, top + 5, 1, 25 - top - 5, DARK);
        FillRect(p, 0, top + 5, 32, 25 - top - 5, Rgb(40, 30, 50, 110));
        // Spring between plate and base.
        const int springTop = top + 5;
        const int springBottom = 25;
        const int turns = 3;
        const float span = static_cast<float>(springBottom - springTop);
        // Six strokes zigzag between columns 8 and 24, each starting where the last one ended.
        // Their number is fixed, so the spring flattens as the gap closes: about 3.3 rows per
        // stroke at i = 0 and 1.2 at i = 13.
        for (int t = 0; t < turns * 2; ++t) {
            const float y0 = static_cast<float>(springTop) + span * static_cast<float>(t) / (turns * 2);
            const float y1 = static_cast<float>(springTop) + span * static_cast<float>(t + 1) / (turns * 2);
            const float x0 = t % 2 == 0 ? 8.0f : 24.0f;
            const float x1 = t % 2 == 0 ? 24.0f : 8.0f;
            ThickLine(p, x0, y0, x1, y1, 2.2f, IRON_LIGHT);
        }
        InnerOutline(p, OUTLINE);
        out.push_back(p);
    }
    return out;
}

std::vector<Picture> Levers() {
    std::vector<Picture> out;
    for (int pos = 0; pos < 5; ++pos) {
        Picture p = Blank("lever." + std::to_string(pos), 32, 32);
        // Angles are measured from upright in steps of 25 degrees: -50, -25, 0, 25 and 50. That is
        // why the tip below takes the sine for x and subtracts the cosine for y, rows counting
        // downwards. Position 0 puts the tip near (3.7, 15.7).
        const float ang = (-50.0f + 25.0f * static_cast<float>(pos)) * 3.14159265f / 180.0f;
        const float px = 16;
        const float py = 26;
        const float ex = px + std::sin(ang) * 16;
        const float ey = py - std::cos(ang) * 16;
        // A thick dark line under a thinner light one leaves a dark edge on both sides. The base
        // painted later covers the foot of the stick at (16, 26).
        ThickLine(p, px, py, ex, ey, 4.0f, OUTLINE);
        ThickLine(p, px, py, ex, ey, 2.0f, IRON_LIGHT);
        FillCircle(p, ex, ey, 4.2f, OUTLINE);
        // Only the two positions right of upright are green; the upright one is still red. This
        // matches the marks on the base, red on the left and green on the right.
        const Argb knob = pos >= 3 ? GREEN : RED;
        FillCircle(p, ex, ey, 3.2f, knob);
        FillCircle(p, ex - 1, ey - 1, 1.2f, WHITE);
        // Base.
        FillEllipse(p, 16, 28, 10, 6, CANNON_BODY);
        FillRect(p, 4, 28, 24, 4, CANNON_DARK);
        FillRect(p, 4, 28, 24, 1, CANNON_LIGHT);
        FillRect(p, 8, 30, 4, 1, RED);
        FillRect(p, 20, 30, 4, 1, GREEN);
        InnerOutline(p, OUTLINE);
        out.push_back(p);
    }
    return out;
}

// Index 0 is the solid floor and index 1 the open one.
std::vector<Picture> LeverFloors() {
    Picture solid = Blank("leverFloor.solid", 32, 32);
    FillRect(solid, 0, 0, 32, 32, BLUE);
    FillRect(solid, 0, 0, 32, 3, Mix(BLUE, WHITE, 0.45f));
    FillRect(solid, 0, 29, 32, 3, BLUE_DARK);
    // The darker square, then a smaller one in the base colour on top, leaves a frame 3 pixels
    // wide.
    FillRect(solid, 4, 4, 24, 24, Mix(BLUE, BLUE_DARK, 0.35f));
    FillRect(solid, 7, 7, 18, 18, BLUE);
    for (int cx : {3, 28}) {
        for (int cy : {3, 28}) {
            FillRect(solid, cx, cy, 2, 2, WHITE);
        }
    }
    // Lever mark.
    ThickLine(solid, 12, 21, 19, 11, 2.5f, WHITE);
    FillCircle(solid, 19.5f, 10.5f, 2.5f, WHITE);
    InnerOutline(solid, OUTLINE);

    Picture open = Blank("leverFloor.open", 32, 32);
    FillRect(open, 0, 0, 32, 32, Rgb(70, 140, 220, 45));
    // One loop paints all four sides, which works because the picture is square. Dividing by 3
    // gives dashes of 3 pixels with gaps of 3. No InnerOutline follows, as it would interfere with
    // the dashed edge.
    for (int i = 0; i < 32; ++i) {
        if ((i / 3) % 2 == 0) {
            Put(open, i, 0, Rgb(120, 180, 240, 200));
            Put(open, i, 31, Rgb(120, 180, 240, 200));
            Put(open, 0, i, Rgb(120, 180, 240, 200));
            Put(open, 31, i, Rgb(120, 180, 240, 200));
        }
    }
    return {solid, open};
}

// The button sinks by one row per picture: 6 rows high at index 0, 1 at index 5 and gone at index
// 6, where the lamp strip turns green.
std::vector<Picture> SwitchesOnGround() {
    std::vector<Picture> out;
    for (int i = 0; i < 7; ++i) {
        Picture p = Blank("switchOnGround." + std::to_string(i), 32, 32);
        const int button = 6 - i;
        // Base: rows 23..31, columns 4..27.
        FillRect(p, 4, 23, 24, 9, STEEL);
        FillRect(p, 4, 23, 24, 2, IRON_LIGHT);
        FillRect(p, 6, 27, 20, 3, DARK);
        FillRect(p, 7, 28, 18, 1, i == 6 ? Rgb(120, 255, 140) : Rgb(110, 40, 40));
        InnerOutline(p, OUTLINE);
        if (button > 0) {
            // The button is outlined in a picture of its own and then stamped on, so a dark line
            // separates it from the base. Painted straight into p, both would count as one shape.
            Picture b = Blank("", 32, 32);
            // The button's bottom stays on row 22, directly on the base, whatever its height; only
            // its top moves.
            FillRect(b, 10, 23 - button, 12, button, RED);
            FillRect(b, 10, 23 - button, 12, 1, Mix(RED, WHITE, 0.5f));
            InnerOutline(b, OUTLINE);
            Stamp(p, b, 0, 0);
        }
        out.push_back(p);
    }
    return out;
}

// The part sinks towards the picture's bottom edge, from 5 rows at index 0 to a single row at
// index 4.
std::vector<Picture> SwitchesUpperParts() {
    std::vector<Picture> out;
    for (int i = 0; i < 5; ++i) {
        Picture p = Blank("switchUpperParts." + std::to_string(i), 32, 32);
        const int top = 27 + i;
        FillRect(p, 10, top, 12, 32 - top, GOLD);
        FillRect(p, 10, top, 12, 1, Mix(GOLD, WHITE, 0.5f));
        // With only 2 rows or 1 an outline would cover all the gold, so those two pictures get
        // just a dark bottom row. In the last one that row replaces the highlight.
        if (32 - top >= 3) {
            InnerOutline(p, OUTLINE);
        } else {
            FillRect(p, 10, 31, 12, 1, GOLD_DARK);
        }
        out.push_back(p);
    }
    return out;
}

// The index is the number of rows the door has opened. The height goes from 32 to 1, so even the
// last picture still shows the door's bottom edge.
std::vector<Picture> DeviceDoors() {
    std::vector<Picture> out;
    for (int i = 0; i < 32; ++i) {
        Picture p = Blank("deviceDoor." + std::to_string(i), 32, 32);
        const int h = 32 - i;
        // The shutter slides up into the housing: its slats keep their place on the door.
        for (int y = 0; y < h; ++y) {
            // Counting from the door's lower edge ties the slats to the door, so they rise by one
            // row per picture. At i = 5 the edge is on row 26, and the pattern above it is the
            // same as at i = 0.
            const int fromBottom = h - 1 - y;
            Argb c = fromBottom % 4 == 0 ? IRON_DARK : (fromBottom % 4 == 3 ? IRON_LIGHT : IRON);
            // The lowest three rows override the slat pattern: a dark edge with a gold bar of 2
            // rows above it.
            if (fromBottom < 3) {
                c = fromBottom == 0 ? OUTLINE : GOLD;
            }
            FillRect(p, 1, y, 30, 1, c);
        }
        FillRect(p, 0, 0, 1, h, OUTLINE);
        FillRect(p, 31, 0, 1, h, OUTLINE);
        out.push_back(p);
    }
    return out;
}

// The smaller body is painted over the frame shape, so 3 columns of frame stay visible on each
// side. The star comes after InnerOutline and keeps its bright edges.
Picture GoalDoor(const std::string& name, Argb frame, Argb body, Argb bodyDark, Argb sign) {
    Picture p = Blank(name, 32, 32);
    FillRect(p, 4, 8, 24, 24, frame);
    FillEllipse(p, 16, 9, 12, 8, frame);
    FillRect(p, 7, 10, 18, 22, body);
    FillEllipse(p, 16, 10.5f, 9, 6, body);
    for (int x = 11; x < 24; x += 5) {
        FillRect(p, x, 8, 1, 24, bodyDark);
    }
    FillCircle(p, 21, 21, 1.8f, GOLD);
    Put(p, 20, 20, WHITE);
    InnerOutline(p, OUTLINE);
    // Star sign over the door.
    const float cx = 16, cy = 6;
    // Five arms a fifth of a turn apart (1.2566 radians). Starting at -1.5708 points the first one
    // straight up.
    for (int k = 0; k < 5; ++k) {
        const float a = -1.5708f + static_cast<float>(k) * 1.2566f;
        ThickLine(p, cx, cy, cx + std::cos(a) * 4.5f, cy + std::sin(a) * 4.5f, 2.0f, sign);
    }
    FillCircle(p, cx, cy, 1.5f, WHITE);
    return p;
}

std::vector<Picture> GoalDoors() {
    return {GoalDoor("goalDoor.stage", WOOD_DARK, GREEN, GREEN_DARK, GOLD),
            GoalDoor("goalDoor.final", GOLD_DARK, GOLD, Mix(GOLD, GOLD_DARK, 0.6f), WHITE)};
}

} // namespace

// Each family is registered as one list, and the order built by its function decides the index of
// a picture. Picture names do not always follow the key: conveyor.left.0 is index 3 of "conveyor".
// The broken cannons form a list of their own.
void PaintDevices(const RegisterList& add) {
    add("cannon", Cannons());
    add("cannon.broken", BrokenCannons());
    add("bullet", Bullets());
    add("lift", Lifts());
    add("conveyor", Conveyors());
    add("jumpRamp", JumpRamps());
    add("lever", Levers());
    add("leverFloor", LeverFloors());
    add("switchOnGround", SwitchesOnGround());
    add("switchUpperParts", SwitchesUpperParts());
    add("deviceDoor", DeviceDoors());
    add("goalDoor", GoalDoors());
}

} // namespace content
