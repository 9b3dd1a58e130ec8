/*
 * Builds widgets as scene objects in the engine's current world and returns the component a caller
 * is likely to adjust. Canvas makes a root object; Panel and Label start from the shared Rect
 * helper, and Button is a Panel with a click handler and an optional Label on top. Objects are
 * created through the world, so callers receive plain pointers and have nothing to delete.
 */
#include "title/UiFactory.h"

#include "content/Pictures.h"
#include "engine/Engine.h"

namespace UiFactory {

namespace {
engine::SceneObject* Rect(engine::SceneObject* parent, const std::string& name, const Place& place) {
    auto& world = engine::Engine::Get().world;
    engine::SceneObject* obj = world.CreateObject(name, parent);
    auto* rect = world.AddComponent<engine::RectTransform>(obj);
    rect->anchor = place.anchor;
    rect->localPosition = place.position;
    rect->size = place.size;
    return obj;
}
} // namespace

engine::SceneObject* Canvas(const std::string& name, int sortingOrder, bool active) {
    auto& world = engine::Engine::Get().world;
    engine::SceneObject* obj = world.CreateObject(name);
    auto* rect = world.AddComponent<engine::RectTransform>(obj);
    rect->size = {engine::CANVAS_REFERENCE_WIDTH, engine::CANVAS_REFERENCE_HEIGHT};
    world.AddComponent<engine::Canvas>(obj)->sortingOrder = sortingOrder;
    // Set last, once the components are in place, so a canvas can be built hidden.
    obj->SetActive(active);
    return obj;
}

engine::Image* Panel(engine::SceneObject* parent, const std::string& name, const Place& place,
                     engine::Color color, engine::PictureId picture) {
    engine::SceneObject* obj = Rect(parent, name, place);
    auto* image = engine::Engine::Get().world.AddComponent<engine::Image>(obj);
    image->color = color;
    image->picture = picture;
    return image;
}

engine::Text* Label(engine::SceneObject* parent, const std::string& name, const Place& place,
                    const std::string& text, float fontSize, engine::Color color) {
    engine::SceneObject* obj = Rect(parent, name, place);
    auto* label = engine::Engine::Get().world.AddComponent<engine::Text>(obj);
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    return label;
}

engine::Button* Button(engine::SceneObject* parent, const std::string& name, const Place& place,
                       engine::Color color, std::function<void()> onClick, const std::string& label,
                       float fontSize, engine::PictureId picture) {
    engine::Image* image = Panel(parent, name, place, color, picture);
    // The button shares its object with the panel's image, which is where
    // TitleWidgets::SetClickable looks for the image to dim.
    auto* button = engine::Engine::Get().world.AddComponent<engine::Button>(image->gameObject);
    button->onClick = std::move(onClick);
    if (!label.empty()) {
        // Centred with the button's own size, the text covers the whole button.
        Label(image->gameObject, name + "Text", Place{CENTER, {0, 0}, place.size}, label, fontSize);
    }
    return button;
}

engine::PictureId FirstPicture(const std::string& listName) {
    const auto& list = content::PictureList(listName);
    // The check is needed because front() on an empty list is undefined.
    return list.empty() ? engine::NO_PICTURE : list.front();
}

} // namespace UiFactory
