// The player character, posed by code: a round head, a shirt, trousers and shoes, with arms and
// legs set by angle. Every picture faces right; the game mirrors it for the left.

#include "content/PictureFamilies.h"

#include <cmath>
#include <string>

namespace content {

namespace {

using namespace paint;
using namespace colours;
using engine::Picture;

// Picks the eye that Figure draws. SHOUT shares the eye of NORMAL and HAPPY that of BLINK; those
// two differ only by the mouth added after the switch.
enum class Face { NORMAL, BLINK, STRAIN, HAPPY, CROSS, SHOUT };

// The defaults are the standing picture, so a builder sets only the fields that differ from
// standing still.
struct Pose {
    float legFront = 6; // degrees from straight down, positive forward
    float legBack = -6;
    // Added to the thigh angle, not measured from straight down: a leg at 35 with a knee of -50
    // has its lower half at -15.
    float kneeFront = 0; // extra bend of the lower leg
    float kneeBack = 0;
    // Measured like the legs, so 90 points straight forward and 180 straight up.
    float armFront = 12;
    float armBack = -12;
    float lean = 0;     // torso and head shift forward
    float bob = 0;      // everything above the hips moves down by this
    float headTilt = 0; // head shift forward on top of the lean
    Face face = Face::NORMAL;
    bool bigFist = false;
    bool sparkle = false;
    // Keep the figure inside the hit box (the outline takes the outermost texels); poses that
    // lunge or celebrate may reach out of it.
    bool clip = true;
    // With 21, columns 22 to 31 are wiped before the outline goes on.
    int reach = 21; // last column the body may use; pushing hands go one further
};

constexpr float DEG = 3.14159265f / 180.0f;

struct Point {
    float x, y;
};

// Rows grow downwards, so adding the cosine makes 0 point down; 90 adds the whole length to x, and
// negative angles go backwards.
Point Along(Point from, float degrees, float length) {
    return {from.x + std::sin(degrees * DEG) * length, from.y + std::cos(degrees * DEG) * length};
}

// A straight leg from the hip at row 25 ends at 25 + 6.4 = 31.4, rounded to 31, and the shoe fills
// rows 30 and 31. Longer segments or a lower hip would push the shoe off the 32-row picture.
void Leg(Picture& p, Point hip, float angle, float knee, Argb pants, Argb shoe) {
    const Point kneeAt = Along(hip, angle, 3.2f);
    const Point foot = Along(kneeAt, angle + knee, 3.2f);
    ThickLine(p, hip.x, hip.y, kneeAt.x, kneeAt.y, 3.2f, pants);
    ThickLine(p, kneeAt.x, kneeAt.y, foot.x, foot.y, 3.0f, pants);
    FillRect(p, static_cast<int>(std::lround(foot.x)) - 2, static_cast<int>(std::lround(foot.y)) - 1, 5, 2,
             shoe);
}

// Both halves use one angle, so the arm never bends; it is split only to give the sleeve and the
// bare forearm their own colours. The hand's centre is 6 from the shoulder.
void Arm(Picture& p, Point shoulder, float angle, Argb sleeve, bool bigFist) {
    const Point elbow = Along(shoulder, angle, 3.0f);
    const Point hand = Along(elbow, angle, 3.0f);
    ThickLine(p, shoulder.x, shoulder.y, elbow.x, elbow.y, 2.8f, sleeve);
    ThickLine(p, elbow.x, elbow.y, hand.x, hand.y, 2.4f, SKIN);
    FillCircle(p, hand.x, hand.y, bigFist ? 2.3f : 1.6f, WHITE);
}

// Paints from far to near, each part covering the ones before it, so the order of the calls
// decides what overlaps what. The order of clip, outline and sparkle at the end matters too.
Picture Figure(const std::string& name, const Pose& pose) {
    Picture p = Blank(name, 32, 32);
    const float top = pose.bob;
    // The hips take only 0.4 of the lean and none of the bob, so the feet stay on the ground while
    // the body tips or dips. A lean of 1.6 moves the torso by 1.6 but the hips by 0.64.
    const Point hip{16.0f + pose.lean * 0.4f, 25.0f};
    const float torsoX = 16.0f + pose.lean;
    const Point shoulder{torsoX + 0.5f, 19.0f + top};

    // Far limbs first, in darker shades.
    Arm(p, {shoulder.x - 1, shoulder.y}, pose.armBack, SHIRT_DARK, false);
    Leg(p, {hip.x - 1, hip.y}, pose.legBack, pose.kneeBack, PANTS_DARK, OUTLINE);
    Leg(p, {hip.x + 1, hip.y}, pose.legFront, pose.kneeFront, PANTS, Rgb(70, 44, 36));

    // Torso with a belt.
    FillEllipse(p, torsoX, 21.0f + top, 4.2f, 4.6f, SHIRT);
    // The belt follows the torso, not the hips. Standing still it covers columns 12 to 19 in rows
    // 24 and 25, with the buckle at columns 15 and 16.
    FillRect(p, static_cast<int>(std::lround(torsoX)) - 4, static_cast<int>(std::lround(23.5f + top)), 8, 2,
             PANTS);
    FillRect(p, static_cast<int>(std::lround(torsoX)) - 1, static_cast<int>(std::lround(23.5f + top)), 2, 1,
             GOLD);

    // Head: round, hair on the back and top, one eye towards the front.
    const float hx = torsoX + pose.headTilt;
    const float hy = 12.0f + top;
    FillCircle(p, hx, hy, 5.6f, SKIN);
    FillEllipse(p, hx - 1.0f, hy - 2.6f, 5.6f, 3.4f, HAIR);
    FillEllipse(p, hx - 3.6f, hy - 0.5f, 2.0f, 3.6f, HAIR);
    FillRect(p, static_cast<int>(std::lround(hx)) + 1, static_cast<int>(std::lround(hy - 4.5f)), 3, 1,
             Mix(HAIR, WHITE, 0.3f));
    // std::lround rounds halves away from zero: a head centred at 16 gives 18.5, so the eye is in
    // column 19, and 11.5 puts it in row 12.
    const int ex = static_cast<int>(std::lround(hx + 2.5f));
    const int ey = static_cast<int>(std::lround(hy - 0.5f));
    switch (pose.face) {
    case Face::NORMAL:
    case Face::SHOUT:
        FillRect(p, ex, ey, 1, 2, OUTLINE);
        break;
    case Face::BLINK:
    case Face::HAPPY:
        FillRect(p, ex - 1, ey + 1, 2, 1, OUTLINE);
        Put(p, ex - 1, ey, OUTLINE);
        break;
    case Face::STRAIN:
        FillRect(p, ex - 1, ey + 1, 2, 1, OUTLINE);
        break;
    case Face::CROSS:
        Put(p, ex - 1, ey - 1, OUTLINE);
        Put(p, ex + 1, ey - 1, OUTLINE);
        Put(p, ex, ey, OUTLINE);
        Put(p, ex - 1, ey + 1, OUTLINE);
        Put(p, ex + 1, ey + 1, OUTLINE);
        break;
    }
    Put(p, ex - 2, ey + 2, SKIN_DARK); // cheek
    // The mouth is placed relative to the eye, so it follows lean, bob and head tilt by itself.
    if (pose.face == Face::HAPPY || pose.face == Face::SHOUT) {
        FillRect(p, ex, ey + 3, 2, 1, RED_DARK);
    }

    // Near arm over the body, with its own contour so it reads against the shirt.
    Picture arm = Blank("", 32, 32);
    // The arm needs a picture of its own here, because outlining it directly on the body would
    // trace the whole figure and leave no line between sleeve and shirt.
    Arm(arm, shoulder, pose.armFront, SHIRT, pose.bigFist);
    OuterOutline(arm, OUTLINE);
    Stamp(p, arm, 0, 0);

    // Wipes rows 0 to 5, columns 0 to 9 and everything right of reach. This has to come before the
    // outline, so that the cut edges get a contour as well.
    if (pose.clip) {
        ClearRect(p, 0, 0, 32, 6);
        ClearRect(p, 0, 0, 10, 32);
        ClearRect(p, pose.reach + 1, 0, 31 - pose.reach, 32);
    }
    OuterOutline(p, OUTLINE);
    // Added after the clip and the outline, so the sparks are neither cut away nor ringed in dark.
    if (pose.sparkle) {
        for (auto [sx, sy] : {std::pair{26, 6}, std::pair{5, 9}, std::pair{27, 16}}) {
            Put(p, sx, sy, GOLD);
            Put(p, sx - 1, sy, Mix(GOLD, WHITE, 0.5f));
            Put(p, sx + 1, sy, Mix(GOLD, WHITE, 0.5f));
            Put(p, sx, sy - 1, Mix(GOLD, WHITE, 0.5f));
            Put(p, sx, sy + 1, Mix(GOLD, WHITE, 0.5f));
        }
    }
    return p;
}

// One stride in six steps of 60 degrees. The legs swing opposite to each other and each arm
// against the leg on its own side; the leg that is behind bends its knee. At k = 1 the front leg
// is at about 24, the back leg at -24, and 25 of knee leaves the back shin nearly vertical.
std::vector<Picture> Walk() {
    std::vector<Picture> out;
    for (int k = 0; k < 6; ++k) {
        const float phase = static_cast<float>(k) * 60.0f * DEG;
        Pose pose;
        pose.legFront = 28 * std::sin(phase);
        pose.legBack = -28 * std::sin(phase);
        pose.kneeFront = pose.legFront < 0 ? 25 : 0;
        pose.kneeBack = pose.legBack < 0 ? 25 : 0;
        pose.armFront = -30 * std::sin(phase);
        pose.armBack = 30 * std::sin(phase);
        // Negative bob lifts the body. It sits lowest in frames 0 and 3, where the sine passes
        // zero and the legs cross.
        pose.bob = (k % 3 == 0) ? 0.0f : -0.6f;
        pose.lean = 0.6f;
        out.push_back(Figure("player.walk." + std::to_string(k), pose));
    }
    return out;
}

// Pushing: arms forward at a height, leaning in, a slow stride.
std::vector<Picture> Push(const std::string& name, float armAngle) {
    std::vector<Picture> out;
    for (int k = 0; k < 6; ++k) {
        const float phase = static_cast<float>(k) * 60.0f * DEG;
        Pose pose;
        pose.lean = 1.6f;
        pose.headTilt = 0.4f;
        // The front leg swings between about -4 and 20 degrees while the back leg stays between
        // about -31 and -13, so the back foot keeps bracing behind the body in all six frames.
        pose.legFront = 8 + 14 * std::sin(phase);
        pose.legBack = -22 - 10 * std::sin(phase);
        pose.kneeFront = 15;
        pose.armFront = armAngle;
        // The far arm hangs 12 degrees nearer to straight down, which keeps both arms visible.
        pose.armBack = armAngle - 12;
        pose.face = Face::STRAIN;
        pose.reach = 22;
        out.push_back(Figure(name + "." + std::to_string(k), pose));
    }
    return out;
}

// Each pose is a copy of the one before with a few changes, so editing the legs or the clip of the
// wind-up changes all three frames.
std::vector<Picture> Punch() {
    Pose wind;
    wind.lean = -1;
    wind.armFront = -50;
    wind.armBack = 30;
    wind.legFront = 20;
    wind.legBack = -20;
    wind.face = Face::STRAIN;
    // The last frame has its shoulder at 18.5 and its hand at 24.5, and the big fist adds 2.3
    // more; the clip at column 21 would cut it off.
    wind.clip = false;
    Pose jab = wind;
    jab.lean = 1.5f;
    jab.armFront = 80;
    jab.armBack = -40;
    jab.face = Face::SHOUT;
    Pose full = jab;
    full.lean = 2;
    full.armFront = 90;
    full.bigFist = true;
    return {Figure("player.punch.0", wind), Figure("player.punch.1", jab), Figure("player.punch.2", full)};
}

std::vector<Picture> MakeBox() {
    std::vector<Picture> out;
    // One row per frame, front arm then back arm, in degrees.
    const float arms[4][2] = {{40, 30}, {100, 90}, {150, 140}, {95, 80}};
    for (int k = 0; k < 4; ++k) {
        Pose pose;
        pose.armFront = arms[k][0];
        pose.armBack = arms[k][1];
        pose.bob = k == 0 ? 0.6f : 0;
        pose.face = k == 2 ? Face::SHOUT : Face::NORMAL;
        pose.sparkle = k >= 2;
        pose.clip = false;
        out.push_back(Figure("player.makeBox." + std::to_string(k), pose));
    }
    return out;
}

// Frames 0 to 2 sink by 0, 1.2 and 2.4; from frame 3 on the body is up and hops on every odd
// frame.
std::vector<Picture> Clear() {
    std::vector<Picture> out;
    for (int k = 0; k < 11; ++k) {
        Pose pose;
        pose.face = Face::HAPPY;
        pose.clip = false;
        const float t = static_cast<float>(k) / 10.0f;
        // Crouch, spring up with a raised fist, then a little victory bounce.
        if (k < 3) {
            pose.bob = 1.2f * static_cast<float>(k);
            pose.kneeFront = 20;
            pose.kneeBack = 20;
            pose.legFront = 15;
            pose.legBack = -15;
            pose.armFront = 30;
            pose.armBack = -30;
        } else {
            pose.bob = (k % 2 == 0) ? 0.0f : -0.7f;
            // The sine takes t * 12 as radians, without DEG, and sways the raised arm between 160
            // and 180 degrees.
            pose.armFront = 170 - 10 * std::sin(t * 12);
            pose.armBack = -40;
            pose.legFront = 10;
            pose.legBack = -10;
            pose.sparkle = k >= 5;
        }
        out.push_back(Figure("player.clear." + std::to_string(k), pose));
    }
    return out;
}

} // namespace

// The title scene also picks frames from these lists by position: 0 of player.stand, 2 of
// player.pushMiddle and 8 of player.clear. Shortening or reordering them changes the title
// characters.
void PaintPlayer(const RegisterList& add) {
    add("player.stand", {Figure("player.stand", Pose{})});
    add("player.walk", Walk());
    Pose jump;
    jump.legFront = 35;
    jump.kneeFront = -50;
    jump.legBack = -15;
    jump.kneeBack = 30;
    jump.armFront = 160;
    jump.armBack = -130;
    jump.bob = -0.5f;
    add("player.jump", {Figure("player.jump", jump)});
    Pose fall;
    fall.legFront = 20;
    fall.legBack = -25;
    fall.armFront = 120;
    fall.armBack = -120;
    fall.face = Face::BLINK;
    add("player.fall", {Figure("player.fall", fall)});
    // The angle sets the height of the hands: 140 lifts them above the shoulder, 95 holds them
    // about level with it and 55 puts them below.
    add("player.pushTop", Push("player.pushTop", 140));
    add("player.pushMiddle", Push("player.pushMiddle", 95));
    add("player.pushBottom", Push("player.pushBottom", 55));
    add("player.punch", Punch());
    add("player.makeBox", MakeBox());
    Pose miss;
    miss.face = Face::CROSS;
    miss.armFront = 150;
    miss.armBack = -150;
    miss.legFront = 30;
    miss.legBack = -30;
    add("player.miss", {Figure("player.miss", miss)});
    add("player.clear", Clear());
}

} // namespace content
