#pragma once
// The play scene "GameMainScene": the GameManager object and the widgets it drives.

namespace engine {
class World;
}

constexpr const char* GAME_MAIN_SCENE = "GameMainScene";

// Registers the scene's builder with the world; loading the scene then builds a fresh stage.
void RegisterGameMainScene(engine::World& world);
