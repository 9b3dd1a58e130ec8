// Restarting the stage: every retry and every miss reloads the play scene with the same stage.

#include "debug/DebugManager.h"
#include "engine/Engine.h"
#include "scene/GameManager.h"

void GameManager::RetryScene() {
    InitChangeScene(); // resumes the music an ad may have paused, drops both ad wrappers
    DebugManager::Log("GameMainScene リトライ");
    engine::Engine::Get().world.LoadScene("GameMainScene");
}
