// `cratebound hints --out-dir DIR FILE...`: the hint pictures of the recorded solutions. A line
// "# hint K at frame F: caption" in a solution asks for hint K of its stage: the stage as the
// solution has it after F frame updates, the on-screen controls left out, an arrow at what the
// caption names (or at the player) and the caption on a band. The folder gets one PNG per hint
// and the index the game reads at start-up; pictures of hints no solution asks for any more are
// removed.

#include "app/Commands.h"
#include "app/FrontEnd.h"
#include "app/HeadlessRun.h"
#include "app/InputScript.h"
#include "app/StateJson.h"
#include "app/UsageError.h"
#include "content/HintPictures.h"
#include "engine/Engine.h"
#include "engine/PngWriter.h"
#include "engine/Runner.h"
#include "engine/Ui.h"
#include "engine/sdl/CanvasSpace.h"
#include "engine/sdl/Offscreen.h"
#include "scene/GameMainScene.h"
#include "scene/GameManager.h"
#include "services/MemoryStore.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// The playfield at one texel per pixel: the viewer scales it down or up by itself.
constexpr int PICTURE_WIDTH = 640;
constexpr int PICTURE_HEIGHT = 360;

const char* const HINTS_USAGE =
    "usage: cratebound hints --out-dir DIR FILE...\n"
    "  Renders the hint pictures that the solution FILEs ask for with lines\n"
    "  '# hint K at frame F: caption' (K from 1 to 3, stages 1 to 20) into DIR, with the index\n"
    "  the game reads. Files without hint lines are skipped.\n";

// One parsed hint line. The frame is the number of updates done before the picture, so 0 means the
// stage as just loaded.
struct HintRequest {
    int hintNo = 0;
    long long frame = 0;
    std::string caption;
};

// One solution file with its hints. Paint and ReplayStates step forward only, so both rely on the
// frame order.
struct StageHints {
    std::string path;
    InputScript script;
    int stageNo = 0;
    std::vector<HintRequest> hints; // in frame order
};

std::string Where(const std::string& path, int line) {
    return path + ":" + std::to_string(line) + ": ";
}

// Reads the hint lines of a solution; throws UsageError for a malformed one.
std::optional<StageHints> ReadHints(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw UsageError(path + ": cannot open the file");
    }
    // The loose pattern finds lines meant as hints and the strict one below reads them. So '# hint
    // 1 frame 20' is an error instead of passing as a comment, while '# hints' is left alone
    // because the word must end after 'hint'.
    const std::regex hintWord(R"(^\s*#\s*hint\b.*)");
    // The caption group is lazy, so blanks at its end fall to the last part of the pattern and are
    // trimmed. An empty caption is accepted.
    const std::regex hintLine(R"(^\s*#\s*hint\s+([0-9]+)\s+at\s+frame\s+([0-9]+)\s*:\s*(.*?)\s*$)");
    StageHints stage;
    stage.path = path;
    std::set<int> seen;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!std::regex_match(line, hintWord)) {
            continue;
        }
        std::smatch m;
        long long hintNo = 0;
        long long frame = 0;
        // The groups are read only after the match has succeeded. ParseInteger also refuses values
        // out of range, so the narrowing to int below cannot lose anything.
        if (!std::regex_match(line, m, hintLine) ||
            !ParseInteger(m[1].str(), 1, content::HINTS_PER_STAGE, hintNo) ||
            !ParseInteger(m[2].str(), 0, 100000000, frame)) {
            throw UsageError(Where(path, lineNo) +
                             "expected '# hint K at frame F: caption' with K from 1 to 3");
        }
        // insert answers false in second when the number was already there.
        if (!seen.insert(static_cast<int>(hintNo)).second) {
            throw UsageError(Where(path, lineNo) + "hint " + std::to_string(hintNo) + " is given twice");
        }
        stage.hints.push_back(HintRequest{static_cast<int>(hintNo), frame, m[3].str()});
    }
    // A file with no hint lines ends here, before its script is parsed or its stage header
    // checked.
    if (stage.hints.empty()) {
        return std::nullopt;
    }
    // The viewer numbers hints 1, 2, 3 and shows a number only when there is a second one.
    if (static_cast<int>(*seen.rbegin()) != static_cast<int>(seen.size())) {
        // The numbers are distinct and start at 1 or more, so the largest equals the count only
        // without gaps. Hints 1 and 3 have a largest of 3 but a count of 2.
        throw UsageError(path + ": hints are numbered from 1 without gaps");
    }
    stage.script = ReadScriptFile(path);
    // The stage is tested for presence before it is read; the order of these conditions matters.
    if (stage.script.mapPath || !stage.script.stage || *stage.script.stage < 1 ||
        *stage.script.stage > content::HINT_STAGE_COUNT) {
        throw UsageError(path + ": hint pictures are made for the stages 1 to 20 ('stage N' header)");
    }
    stage.stageNo = *stage.script.stage;
    for (const HintRequest& h : stage.hints) {
        // A hint at exactly FrameCount is allowed: it shows the stage after the last scripted
        // frame.
        if (h.frame > stage.script.FrameCount()) {
            throw UsageError(path + ": hint " + std::to_string(h.hintNo) + " at frame " +
                             std::to_string(h.frame) + " is past the solution's last frame " +
                             std::to_string(stage.script.FrameCount()));
        }
    }
    // Hint 2 may come at an earlier frame than hint 1. Sorting by frame lets a single play-through
    // reach them all, and hints on the same frame keep their order in the file.
    std::stable_sort(stage.hints.begin(), stage.hints.end(),
                     [](const HintRequest& a, const HintRequest& b) { return a.frame < b.frame; });
    return stage;
}

// Looked up afresh on each call, because a scene load replaces the GameManager and an old pointer
// would dangle.
GameManager* CurrentGm() {
    engine::SceneObject* obj = engine::Engine::Get().world.Find("GameManager");
    return obj != nullptr ? obj->GetComponent<GameManager>() : nullptr;
}

// The play scene's controls pressed and released through their handlers, as the buttons do.
void ApplyKeys(const HeldKeys& want, HeldKeys& have) {
    GameManager* gm = CurrentGm();
    if (gm == nullptr) {
        // With no play scene every button counts as released, so keys still held are pressed again
        // once a new controller exists.
        have = HeldKeys{};
        return;
    }
    // Handlers are called on changes only, in the same order of controls as
    // HeadlessRun::StepFrame. The two must agree, or the painted stage would drift from the
    // replayed one.
    auto toggle = [gm](bool w, bool& h, void (GameManager::*press)(), void (GameManager::*release)()) {
        if (w != h) {
            h = w;
            (gm->*(w ? press : release))();
        }
    };
    toggle(want.left, have.left, &GameManager::PushLeftButton, &GameManager::ReleaseLeftButton);
    toggle(want.right, have.right, &GameManager::PushRightButton, &GameManager::ReleaseRightButton);
    toggle(want.jump, have.jump, &GameManager::PushJumpButton, &GameManager::ReleaseJumpButton);
    toggle(want.punch, have.punch, &GameManager::PushPunchButton, &GameManager::ReleasePunchButton);
    toggle(want.makeBox, have.makeBox, &GameManager::PushMakeBoxButton, &GameManager::ReleaseMakeBoxButton);
}

// What the arrow points at, in world coordinates.
struct Target {
    // The defaults stand when there is no player: the world's origin with a radius of 16.
    float x = 0, y = 0; // centre
    float radius = 16;
};

// The extents are measured from the object's position and may be lopsided, so the centre moves by
// half their difference. With 16 left and right, 32 up and 0 down, the centre lies 16 above the
// position and the radius is 32 / 2 + 5 = 21.
Target Around(const ManagerBase& m) {
    const engine::Vec3 p = m.gameObject->WorldPosition();
    Target t;
    t.x = p.x + (m.HITSPACE_RIGHT - m.HITSPACE_LEFT) / 2;
    t.y = p.y + (m.HITSPACE_UP - m.HITSPACE_DOWN) / 2;
    t.radius = std::max(m.HITSPACE_LEFT + m.HITSPACE_RIGHT, m.HITSPACE_UP + m.HITSPACE_DOWN) / 2 + 5;
    return t;
}

// Takes only objects that exist and are active, so the arrow cannot point at something hidden.
template <class List> void AddAll(std::vector<const ManagerBase*>& out, const List& list) {
    for (const auto* m : list) {
        if (m != nullptr && m->gameObject != nullptr && m->gameObject->ActiveInHierarchy()) {
            out.push_back(m);
        }
    }
}

// Without a kind every active box is returned; with one, the others are erased.
std::vector<const ManagerBase*> Boxes(const GameManager& gm, std::optional<ManagerBase::SUB_TYPE> kind) {
    std::vector<const ManagerBase*> all;
    AddAll(all, gm.boxManagerList);
    if (kind) {
        std::erase_if(all, [&](const ManagerBase* m) { return m->subType != *kind; });
    }
    return all;
}

// The objects of the kind the caption names first, by the words a caption would use.
std::vector<const ManagerBase*> NamedObjects(const GameManager& gm, const std::string& caption) {
    // The phrases in the table are lower case, so the caption is lowered for the search. The
    // original is kept for drawing.
    std::string text = caption;
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    using SUB = ManagerBase::SUB_TYPE;
    using Finder = std::vector<const ManagerBase*> (*)(const GameManager&);
    // The phrase that starts earliest in the caption decides. In 'push the iron box' the phrase
    // 'iron box' starts before 'box', so iron boxes are chosen. In 'make your box by the lever'
    // the match at 0 gives an empty list, which sends the arrow to the player.
    const std::pair<const char*, Finder> words[] = {
        // Making a box is about where the player stands: the box is not there yet.
        {"make a box", [](const GameManager&) { return std::vector<const ManagerBase*>{}; }},
        {"make the box", [](const GameManager&) { return std::vector<const ManagerBase*>{}; }},
        {"make your box", [](const GameManager&) { return std::vector<const ManagerBase*>{}; }},
        {"iron box", [](const GameManager& g) { return Boxes(g, SUB::BOX_IRON); }},
        {"wooden box", [](const GameManager& g) { return Boxes(g, SUB::BOX_WOOD); }},
        {"wood box", [](const GameManager& g) { return Boxes(g, SUB::BOX_WOOD); }},
        {"half box", [](const GameManager& g) { return Boxes(g, SUB::BOX_HALF); }},
        {"small box", [](const GameManager& g) { return Boxes(g, SUB::BOX_HALF); }},
        {"your box", [](const GameManager& g) { return Boxes(g, SUB::BOX_MAKE); }},
        {"made box", [](const GameManager& g) { return Boxes(g, SUB::BOX_MAKE); }},
        {"box", [](const GameManager& g) { return Boxes(g, std::nullopt); }},
        {"crate", [](const GameManager& g) { return Boxes(g, std::nullopt); }},
        {"lever",
         [](const GameManager& g) {
             std::vector<const ManagerBase*> v;
             AddAll(v, g.leverManagerList);
             return v;
         }},
        {"switch",
         [](const GameManager& g) {
             // Both kinds of switch go into one list, and the distance to the player decides
             // between them later.
             std::vector<const ManagerBase*> v;
             AddAll(v, g.switchOnGroundManagerList);
             AddAll(v, g.switchUpperPartsManagerList);
             return v;
         }},
        {"lift",
         [](const GameManager& g) {
             std::vector<const ManagerBase*> v;
             AddAll(v, g.liftManagerList);
             return v;
         }},
        {"cannon",
         [](const GameManager& g) {
             std::vector<const ManagerBase*> v;
             AddAll(v, g.cannonManagerList);
             return v;
         }},
        {"ramp",
         [](const GameManager& g) {
             std::vector<const ManagerBase*> v;
             AddAll(v, g.jumpRampManagerList);
             return v;
         }},
        {"conveyor",
         [](const GameManager& g) {
             std::vector<const ManagerBase*> v;
             AddAll(v, g.conveyorManagerList);
             return v;
         }},
        {"belt",
         [](const GameManager& g) {
             std::vector<const ManagerBase*> v;
             AddAll(v, g.conveyorManagerList);
             return v;
         }},
        {"door",
         [](const GameManager& g) {
             std::vector<const ManagerBase*> v;
             // 'door' means the goal door, which is a single pointer and not a list, so its null
             // checks are made here.
             if (g.goalDoorManager != nullptr && g.goalDoorManager->gameObject != nullptr) {
                 v.push_back(g.goalDoorManager);
             }
             return v;
         }},
    };
    // npos is the largest size_t, so the first match found is bound to be smaller.
    std::size_t firstAt = std::string::npos;
    Finder first = nullptr;
    for (const auto& [word, finder] : words) {
        // Whole words only ("boxes" counts, "inbox" does not); at a tie the longer phrase listed first wins.
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            // Only the start of the word is checked, which is what lets plurals through.
            const bool starts = at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]));
            if (starts && at < firstAt) {
                firstAt = at;
                first = finder;
            }
            if (starts) {
                // Later occurrences of the same word lie further right and could not win, so the
                // search moves to the next word.
                break;
            }
        }
    }
    // No known word gives an empty list, which ChooseTarget takes as 'point at the player'.
    return first != nullptr ? first(gm) : std::vector<const ManagerBase*>{};
}

Target ChooseTarget(const GameManager& gm, const std::string& caption, bool& atPlayer) {
    Target player;
    // Without a player the distances below are measured from the default target at the origin.
    if (gm.playerManager != nullptr && gm.playerManager->gameObject != nullptr) {
        player = Around(*gm.playerManager);
    }
    // Tells the caller whether the arrow already marks the player, in which case no second ring is
    // needed.
    atPlayer = true;
    const std::vector<const ManagerBase*> named = NamedObjects(gm, caption);
    if (named.empty()) {
        return player;
    }
    // The nearest of them to the player: the one the solution is about to use.
    const ManagerBase* best = nullptr;
    float bestDistance = 0;
    for (const ManagerBase* m : named) {
        const Target t = Around(*m);
        const float d = std::hypot(t.x - player.x, t.y - player.y);
        // The strict comparison keeps the earlier object in the list when two are equally near, so
        // the same stage gives the same picture.
        if (best == nullptr || d < bestDistance) {
            best = m;
            bestDistance = d;
        }
    }
    atPlayer = false;
    return Around(*best);
}

// ---- drawing on top of the rendered stage, in output pixels ----

struct Rgba {
    std::uint8_t r, g, b, a;
};

constexpr Rgba ARROW_FILL{255, 214, 64, 255};
constexpr Rgba ARROW_EDGE{48, 28, 12, 255};
constexpr Rgba RING_FILL{255, 214, 64, 235};
constexpr Rgba PLAYER_RING{255, 255, 255, 200};
constexpr Rgba BAND{16, 20, 40, 200};

// The points must form a convex outline in order. Four points give two triangles, (0, 1, 2) and
// (0, 2, 3); fewer than three give none.
void Polygon(SDL_Renderer* r, const std::vector<SDL_FPoint>& points, Rgba c) {
    // A convex fan around the first point.
    std::vector<SDL_Vertex> v;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        for (const SDL_FPoint& p : {points[0], points[i], points[i + 1]}) {
            v.push_back(SDL_Vertex{p, SDL_Color{c.r, c.g, c.b, c.a}, SDL_FPoint{0, 0}});
        }
    }
    SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

// Builds the ring from 48 flat pieces, each a quad between an inner and an outer circle. The
// radius runs through the middle of the line, so half the width falls on either side.
void Ring(SDL_Renderer* r, float cx, float cy, float radius, float width, Rgba c, bool dashed) {
    constexpr int SEGMENTS = 48;
    std::vector<SDL_Vertex> v;
    const SDL_Color colour{c.r, c.g, c.b, c.a};
    for (int i = 0; i < SEGMENTS; ++i) {
        // Two pieces are drawn and two left out in turn, which makes 12 dashes of 15 degrees each.
        if (dashed && i % 4 >= 2) {
            continue;
        }
        const float a0 = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / SEGMENTS;
        const float a1 = 2 * std::numbers::pi_v<float> * static_cast<float>(i + 1) / SEGMENTS;
        const float ro = radius + width / 2;
        const float ri = radius - width / 2;
        const SDL_FPoint o0{cx + ro * std::cos(a0), cy + ro * std::sin(a0)};
        const SDL_FPoint o1{cx + ro * std::cos(a1), cy + ro * std::sin(a1)};
        const SDL_FPoint i0{cx + ri * std::cos(a0), cy + ri * std::sin(a0)};
        const SDL_FPoint i1{cx + ri * std::cos(a1), cy + ri * std::sin(a1)};
        // The two triangles of the quad share the diagonal from o0 to i1.
        for (const SDL_FPoint& p : {o0, o1, i1, o0, i1, i0}) {
            v.push_back(SDL_Vertex{p, colour, SDL_FPoint{0, 0}});
        }
    }
    SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

// A fat arrow whose tip touches (x, tipY), coming from above (down = true) or from below.
void Arrow(SDL_Renderer* r, float x, float tipY, bool down, float scale) {
    // Pixel y grows downward, so an arrow pointing down has its tail at smaller y.
    const float s = down ? -1.0f : 1.0f; // towards the tail
    // Gives the head and shaft outlines, widened by grow on each side. Called with 2.5 for the
    // dark edge and 0 for the fill, so both keep the same proportions.
    auto shape = [&](float grow) {
        const float head = (11 + grow) * scale;
        const float headLength = (13 + grow) * scale;
        const float shaft = (4.5f + grow) * scale;
        const float length = (30 + grow) * scale;
        // The grown tip is pushed outward so the edge also shows at the point: at scale 1 and grow
        // 2.5 it reaches 3.5 pixels past tipY.
        const float tip = tipY - s * grow * scale * 1.4f;
        return std::pair{std::vector<SDL_FPoint>{
                             {x, tip}, {x + head, tip + s * headLength}, {x - head, tip + s * headLength}},
                         std::vector<SDL_FPoint>{{x - shaft, tip + s * (headLength - 1)},
                                                 {x + shaft, tip + s * (headLength - 1)},
                                                 {x + shaft, tip + s * length},
                                                 {x - shaft, tip + s * length}}};
    };
    // Both edge parts are painted before either fill part. Painted piece by piece, the dark edge
    // of one would cut across the yellow of the other.
    const auto [edgeHead, edgeShaft] = shape(2.5f);
    Polygon(r, edgeHead, ARROW_EDGE);
    Polygon(r, edgeShaft, ARROW_EDGE);
    const auto [fillHead, fillShaft] = shape(0);
    Polygon(r, fillShaft, ARROW_FILL);
    Polygon(r, fillHead, ARROW_FILL);
}

// The caption on a band along the top or the bottom edge, whichever is away from the target.
void CaptionBand(engine::sdl::Offscreen& target, const std::string& caption, bool atTop,
                 const engine::sdl::Viewport& view) {
    // With no caption or no usable font the picture is still made, just without a band.
    if (caption.empty() || !target.Text().Available()) {
        return;
    }
    SDL_Renderer* r = target.Drawer().Renderer();
    // The size follows the viewport's scale but does not drop below 8 pixels, so small pictures
    // keep readable text.
    const int pixelSize = std::max(8, static_cast<int>(std::lround(15 * view.scale)));
    const int margin = static_cast<int>(std::lround(8 * view.scale));
    // The last argument leaves a margin on each side: at scale 1 a view 640 wide gives 640 - 16 =
    // 624.
    const engine::sdl::TextCache::Entry e =
        target.Text().Get(r, caption, pixelSize, SDL_Color{255, 255, 255, 255}, view.w - 2 * margin);
    if (e.texture == nullptr) {
        return;
    }
    // The margin is shared between top and bottom, because the text is centred in the band below.
    const int bandHeight = e.height + margin;
    const SDL_Rect band{view.x, atTop ? view.y : view.y + view.h - bandHeight, view.w, bandHeight};
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, BAND.r, BAND.g, BAND.b, BAND.a);
    SDL_RenderFillRect(r, &band);
    const SDL_Rect text{band.x + (band.w - e.width) / 2, band.y + (band.h - e.height) / 2, e.width, e.height};
    SDL_RenderCopy(r, e.texture, nullptr, &text);
}

// Renders the current frame of the play scene with the marker and caption; empty on failure.
std::vector<std::uint32_t> RenderHint(engine::sdl::Offscreen& target, const GameManager& gm,
                                      const std::string& caption) {
    engine::World& world = engine::Engine::Get().world;
    // The stage only: the controls, the pause button and the tutorial panels would cover it.
    std::vector<engine::SceneObject*> hidden;
    // Only canvases active now are hidden and remembered. Turning on every canvas afterwards would
    // open panels the game had closed, and play continues from this state to the next hint.
    for (const auto& object : world.Objects()) {
        if (object->active && object->GetComponent<engine::Canvas>() != nullptr) {
            object->SetActive(false);
            hidden.push_back(object.get());
        }
    }
    target.Drawer().Draw(world);
    for (engine::SceneObject* object : hidden) {
        object->SetActive(true);
    }

    SDL_Renderer* r = target.Drawer().Renderer();
    const engine::sdl::Viewport view = engine::sdl::PlayfieldViewport(target.Width(), target.Height());
    // A null rectangle turns clipping off, so nothing set while drawing the world can cut the
    // marker or the band.
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    // World to output pixels. World y grows upward, hence the minus: with the view at 0, 0 and
    // scale 1, the point (100, -50) lands at (100, 50).
    auto px = [&](float x) { return static_cast<float>(view.x) + x * view.scale; };
    auto py = [&](float y) { return static_cast<float>(view.y) - y * view.scale; };

    bool atPlayer = true;
    const Target t = ChooseTarget(gm, caption, atPlayer);
    const float cx = px(t.x);
    const float cy = py(t.y);
    const float radius = t.radius * view.scale;
    // When the arrow is at another object, a dashed ring still shows where the player stands.
    if (!atPlayer && gm.playerManager != nullptr && gm.playerManager->gameObject != nullptr) {
        const Target p = Around(*gm.playerManager);
        Ring(r, px(p.x), py(p.y), p.radius * view.scale, 2 * view.scale, PLAYER_RING, true);
    }
    // The wide dark ring goes first and the narrow yellow one on top at the same radius, leaving a
    // dark rim of 1.25 scaled pixels on each side.
    Ring(r, cx, cy, radius + 1.5f * view.scale, 5 * view.scale, ARROW_EDGE, false);
    Ring(r, cx, cy, radius + 1.5f * view.scale, 2.5f * view.scale, RING_FILL, false);
    // From above unless the target is too near the top to leave room for the arrow.
    const float room = 50 * view.scale;
    // At scale 1 with the view at 0 and a radius of 21, a target at 80 leaves 80 - 21 - 50 = 9, so
    // the arrow comes from above. At 70 it leaves -1 and the arrow comes from below.
    const bool down = cy - radius - room > static_cast<float>(view.y);
    // The offset of 4 is the ring's outer edge, 1.5 plus half of the width 5, so the tip meets the
    // ring.
    Arrow(r, cx, down ? cy - radius - 4 * view.scale : cy + radius + 4 * view.scale, down, view.scale);
    // A target in the lower half puts the band at the top, and the other way round.
    CaptionBand(target, caption, cy > static_cast<float>(view.y) + static_cast<float>(view.h) / 2, view);

    int w = 0;
    int h = 0;
    return engine::sdl::SdlRenderer::ReadPixels(r, w, h);
}

// The state at each hint's frame as the replay and the tests see it.
std::vector<std::string> ReplayStates(const StageHints& s) {
    // Holds one state per hint, in the order of s.hints; Paint compares by the same index.
    std::vector<std::string> states;
    MemoryStore store;
    HeadlessRun run(s.stageNo, nullptr, s.script.seed.value_or(1), &store);
    for (const HintRequest& h : s.hints) {
        // The keys for the next update are those at the number of updates already done. A hint at
        // frame 0, or at the same frame as the one before, needs no step.
        while (run.Frame() < h.frame) {
            run.StepFrame(s.script.KeysAt(run.Frame()));
        }
        const GameManager* gm = run.Gm();
        // The empty string keeps the indexes aligned when the play scene has been left; Paint then
        // stops on its own missing GameManager.
        states.push_back(gm != nullptr ? StateJson(gm, h.frame, UiState{}) : std::string());
    }
    return states;
}

// One set-up of pictures, sounds and scenes for every stage: making them is most of the time.
class HintPainter {
public:
    HintPainter() : target(PICTURE_WIDTH, PICTURE_HEIGHT) {
        // Checked before the engine is touched, so a failure here leaves the engine as it was.
        if (!target.Ok()) {
            throw std::runtime_error("no offscreen renderer: " + target.Error());
        }
        engine::Engine::Get().store = nullptr;
        engine::Engine::Reset(false);
        engine::Engine& e = engine::Engine::Get();
        // The screen must have the picture's size before SetUp, so anything laid out from it fits
        // the target.
        e.platform.screen.width = e.platform.screen.resolutionWidth = PICTURE_WIDTH;
        e.platform.screen.height = e.platform.screen.resolutionHeight = PICTURE_HEIGHT;
        SceneOptions options;
        options.language = 1;
        FrontEnd::SetUp(store, nullptr, options);
    }
    ~HintPainter() {
        // The engine points at this object's store. The pointer has to go while the store is still
        // alive, which holds here because members are destroyed after this body.
        engine::Engine::Get().store = nullptr;
        engine::Engine::Reset(false);
    }
    // A copy would have a store of its own while the engine went on using the first one.
    HintPainter(const HintPainter&) = delete;
    HintPainter& operator=(const HintPainter&) = delete;

    // Plays the solution from a fresh load of its stage and writes its hint pictures; answers
    // the index entries written. expected: the replay's state at each hint frame.
    std::vector<content::HintIndexEntry> Paint(const StageHints& s, const std::vector<std::string>& expected,
                                               const std::filesystem::path& outDir) {
        engine::Engine& e = engine::Engine::Get();
        // Seed, stage and counters are set before the load, with the same default seed of 1 as
        // ReplayStates; a difference here would show up as a mismatch below.
        e.random.Seed(s.script.seed.value_or(1));
        GameManager::stageNo = s.stageNo;
        GameManager::pause = false;
        GameManager::retryCount = 0;
        e.world.LoadScene(GAME_MAIN_SCENE);
        e.world.StartPending();
        engine::Runner runner;
        HeldKeys held;
        std::vector<content::HintIndexEntry> written;
        // Counts updates across all hints of the stage and is not reset between them: hints at 100
        // and 250 take 100 steps and then 150 more.
        long long frame = 0;
        for (std::size_t i = 0; i < s.hints.size(); ++i) {
            const HintRequest& h = s.hints[i];
            for (; frame < h.frame; ++frame) {
                ApplyKeys(s.script.KeysAt(frame), held);
                // A retry or a miss loads a scene within the step, and comparing the count reveals
                // it.
                const int loads = e.world.SceneLoadCount();
                runner.Step();
                if (e.world.SceneLoadCount() != loads) {
                    e.world.StartPending();
                    held = HeldKeys{}; // a new attempt's buttons start released
                }
            }
            const std::string what =
                s.path + ": hint " + std::to_string(h.hintNo) + " at frame " + std::to_string(h.frame) + ": ";
            const GameManager* gm = CurrentGm();
            if (gm == nullptr) {
                throw std::runtime_error(what + "the play scene has ended");
            }
            // A picture must show what the solution does.
            if (StateJson(gm, h.frame, UiState{}) != expected[i]) {
                throw std::runtime_error(what + "the drawn stage differs from the replay's");
            }
            const std::vector<std::uint32_t> pixels = RenderHint(target, *gm, h.caption);
            const std::filesystem::path file = outDir / content::HintFileName(s.stageNo, h.hintNo);
            // An empty buffer means reading the pixels failed; it is tested first so that WritePng
            // is not given one.
            if (pixels.empty() ||
                !engine::WritePng(file.string(), target.Width(), target.Height(), pixels.data())) {
                throw std::runtime_error("cannot write " + file.string());
            }
            written.push_back(content::HintIndexEntry{s.stageNo, h.hintNo, h.caption});
        }
        return written;
    }

private:
    MemoryStore store;
    engine::sdl::Offscreen target;
};

// Pictures of hints no longer asked for would be installed and shown by older indexes.
void RemoveStalePictures(const std::filesystem::path& outDir,
                         const std::vector<content::HintIndexEntry>& kept) {
    // Goes through the 20 x 3 possible picture names and removes those not kept. Other files in
    // the folder are not touched.
    std::set<std::string> keep;
    for (const auto& e : kept) {
        keep.insert(content::HintFileName(e.stageNo, e.hintNo));
    }
    for (int stage = 1; stage <= content::HINT_STAGE_COUNT; ++stage) {
        for (int k = 1; k <= content::HINTS_PER_STAGE; ++k) {
            const std::string file = content::HintFileName(stage, k);
            if (keep.count(file) == 0) {
                std::error_code ec;
                // The error code form does not throw, and a picture that was not there is no
                // error. Other failures are ignored too.
                std::filesystem::remove(outDir / file, ec);
            }
        }
    }
}

// Works in stages: parse the flags, read every solution, replay them, paint them, tidy the folder
// and write the index. Usage errors leave as exceptions, while failures of the folder or the index
// answer 1 here.
int RunHintsChecked(int argc, char** argv) {
    std::optional<std::string> outDir;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::fputs(HINTS_USAGE, stdout);
            return 0;
        }
        if (a == "--out-dir") {
            if (i + 1 >= argc) {
                throw UsageError("--out-dir: needs a value");
            }
            // The value is consumed here, so the loop does not take it for a file. If the flag is
            // repeated, the last value stands.
            outDir = argv[++i];
        } else if (a.size() > 1 && a[0] == '-') {
            throw UsageError(a + ": unknown flag (see cratebound hints --help)");
        } else {
            files.push_back(a);
        }
    }
    if (!outDir) {
        throw UsageError("cratebound hints: --out-dir DIR is required");
    }
    // Every file is read before anything is drawn, so a bad line costs no half-made folder.
    std::vector<StageHints> stages;
    std::set<int> stagesSeen;
    for (const std::string& f : files) {
        if (std::optional<StageHints> s = ReadHints(f)) {
            // Two solutions for one stage would write the same file names, and the second would
            // overwrite the first.
            if (!stagesSeen.insert(s->stageNo).second) {
                throw UsageError(f + ": a second solution with hints for stage " +
                                 std::to_string(s->stageNo));
            }
            stages.push_back(std::move(*s));
        }
    }
    const std::filesystem::path dir(*outDir);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The folder itself is tested and not the error code, so one that already exists is fine.
    if (!std::filesystem::is_directory(dir)) {
        std::fprintf(stderr, "cratebound hints: cannot make the folder %s\n", outDir->c_str());
        return 1;
    }
    // The replays first: each starts the engine afresh, which the painter's set-up must outlive.
    std::vector<std::vector<std::string>> expected;
    for (const StageHints& s : stages) {
        // Pushed in the order of stages, so expected[i] belongs to stages[i] in the painting loop.
        expected.push_back(ReplayStates(s));
    }
    std::vector<content::HintIndexEntry> entries;
    // With no hints no renderer is needed. The steps below still run, so old pictures go and an
    // empty index is written.
    if (!stages.empty()) {
        HintPainter painter;
        for (std::size_t i = 0; i < stages.size(); ++i) {
            for (auto& entry : painter.Paint(stages[i], expected[i], dir)) {
                entries.push_back(std::move(entry));
            }
        }
    }
    // Entries arrive in command-line and frame order. Sorting by stage, then by hint, makes the
    // index the same whatever order the files were given in.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.stageNo != b.stageNo ? a.stageNo < b.stageNo : a.hintNo < b.hintNo;
    });
    RemoveStalePictures(dir, entries);
    // The index last and in one step: a build stopped half-way leaves no index that lies.
    const std::filesystem::path index = dir / content::HINT_INDEX_FILE;
    const std::filesystem::path partial = dir / (std::string(content::HINT_INDEX_FILE) + ".partial");
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(partial, std::ios::trunc);
        out << content::FormatHintIndex(entries);
        // Flushing here brings out a write error, such as a full disk, while the old index is
        // still in place.
        if (!out.flush()) {
            std::fprintf(stderr, "cratebound hints: cannot write %s\n", partial.string().c_str());
            return 1;
        }
    }
    // Replaces any index already there; on failure the reason is in ec and the old index stays.
    std::filesystem::rename(partial, index, ec);
    if (ec) {
        std::fprintf(stderr, "cratebound hints: cannot write %s: %s\n", index.string().c_str(),
                     ec.message().c_str());
        return 1;
    }
    std::printf("%zu hint pictures for %zu stages in %s\n", entries.size(), stages.size(), outDir->c_str());
    return 0;
}

} // namespace

int RunHints(int argc, char** argv) {
    try {
        return RunHintsChecked(argc, argv);
    } catch (const UsageError& e) {
        // Flushed first so that normal output comes before the message when both go to the same
        // place.
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", e.what());
        return EXIT_BAD_INPUT;
    } catch (const std::exception& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "cratebound hints: %s\n", e.what());
        // Run-time failures such as a missing renderer or a mismatch with the replay answer 1,
        // apart from the code for bad input.
        return 1;
    }
}
