#pragma once
// Small helpers that lay out the widgets of the title and boot scenes: canvases, panels, texts
// and buttons, each with a RectTransform in the 640x360 reference space.

#include "engine/Color.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"

#include <functional>
#include <string>

namespace UiFactory {

// Anchors: points of the parent rectangle, (0, 0) bottom-left.
inline constexpr engine::Vec2 CENTER{0.5f, 0.5f};
inline constexpr engine::Vec2 TOP_LEFT{0, 1};
inline constexpr engine::Vec2 TOP_RIGHT{1, 1};
inline constexpr engine::Vec2 BOTTOM_LEFT{0, 0};
inline constexpr engine::Vec2 BOTTOM_RIGHT{1, 0};

struct Place {
    engine::Vec2 anchor = CENTER;
    engine::Vec2 position; // from the anchor to the widget's centre
    engine::Vec2 size{100, 30};
};

engine::SceneObject* Canvas(const std::string& name, int sortingOrder, bool active = true);
// A rectangle with an image: a backdrop, a panel, a meter cell.
engine::Image* Panel(engine::SceneObject* parent, const std::string& name, const Place& place,
                     engine::Color color, engine::PictureId picture = engine::NO_PICTURE);
engine::Text* Label(engine::SceneObject* parent, const std::string& name, const Place& place,
                    const std::string& text, float fontSize, engine::Color color = {0, 0, 0, 1});
// A button with an image; when `label` is not empty a child text "<name>Text" fills it.
engine::Button* Button(engine::SceneObject* parent, const std::string& name, const Place& place,
                       engine::Color color, std::function<void()> onClick, const std::string& label = "",
                       float fontSize = 14, engine::PictureId picture = engine::NO_PICTURE);
// The first picture of a content list, or none when art has not painted it.
engine::PictureId FirstPicture(const std::string& listName);

} // namespace UiFactory
