/*
 * Lays out three translucent panels of small text on one canvas and then attaches the DebugManager
 * that fills them. The two sides are tied together only by object names: each value label carries
 * the name that DebugManager::Awake searches for, so a rename has to be made in both places.
 */
#include "debug/DebugOverlay.h"

#include "debug/DebugManager.h"
#include "engine/Engine.h"
#include "title/UiFactory.h"

#include <cstdio>
#include <string>

namespace DebugOverlay {

namespace {

const engine::Color PANEL_COLOR{0, 0, 0, 0.55f};
const engine::Color TEXT_COLOR{0.6f, 1, 0.6f, 1};
constexpr float ROW = 12;

// A caption and the value slot the manager writes to, one row of a panel.
void Row(engine::SceneObject* panel, int row, const std::string& caption, const std::string& slotName) {
    using UiFactory::Place;
    // y runs downwards from the panel's top: row 0 lies at -8 and row 4 at -56, inside the 72-unit
    // height.
    const float y = -8 - ROW * static_cast<float>(row);
    // The suffix keeps the caption's name apart from the slot's, so a search for the slot finds
    // the value and not its caption.
    auto* label = UiFactory::Label(panel, slotName + "Caption",
                                   Place{UiFactory::TOP_LEFT, {40, y}, {76, ROW}}, caption, 9, TEXT_COLOR);
    label->align = engine::TextAlign::Left;
    auto* value = UiFactory::Label(panel, slotName, Place{UiFactory::TOP_LEFT, {120, y}, {84, ROW}}, "-", 9,
                                   TEXT_COLOR);
    value->align = engine::TextAlign::Left;
}

} // namespace

void Create() {
    using UiFactory::Place;
    engine::SceneObject* canvas = UiFactory::Canvas(CANVAS_NAME, CANVAS_SORTING_ORDER, false);

    auto* debug =
        UiFactory::Panel(canvas, "PanelDebug", Place{UiFactory::TOP_LEFT, {82, -40}, {164, 72}}, PANEL_COLOR);
    Row(debug->gameObject, 0, "FPS", "TextFPS");
    Row(debug->gameObject, 1, "Logic (s)", "TextProcessSpeed");
    Row(debug->gameObject, 2, "Memory", "TextMemory");
    Row(debug->gameObject, 3, "Screen W", "TextScreenWidth");
    Row(debug->gameObject, 4, "Screen H", "TextScreenHeight");

    auto* info =
        UiFactory::Panel(canvas, "PanelInfo", Place{UiFactory::TOP_LEFT, {82, -118}, {164, 72}}, PANEL_COLOR);
    Row(info->gameObject, 0, "Resolution W", "TextScreenCurrentResolutionWidth");
    Row(info->gameObject, 1, "Resolution H", "TextScreenCurrentResolutionHeight");
    Row(info->gameObject, 2, "DPI", "TextScreenDpi");
    Row(info->gameObject, 3, "Aspect", "TextAspectRatio");
    Row(info->gameObject, 4, "Scale", "TextAspectRatioScale");

    auto* log = UiFactory::Panel(canvas, "PanelLog", Place{UiFactory::BOTTOM_LEFT, {200, 100}, {400, 200}},
                                 PANEL_COLOR);
    for (int i = 0; i < DebugManager::LOG_LINE_NUM; ++i) {
        char name[16];
        // Must match the format used in Awake, TextLog00 to TextLog15. The last row lies at -188,
        // inside the 200-unit panel.
        std::snprintf(name, sizeof name, "TextLog%02d", i);
        auto* line =
            UiFactory::Label(log->gameObject, name,
                             Place{UiFactory::TOP_LEFT, {200, -8 - ROW * static_cast<float>(i)}, {392, ROW}},
                             "", 9, TEXT_COLOR);
        line->align = engine::TextAlign::Left;
    }

    // Added last, because Awake looks up the panels and slots as children of this canvas.
    engine::Engine::Get().world.AddComponent<DebugManager>(canvas);
}

} // namespace DebugOverlay
