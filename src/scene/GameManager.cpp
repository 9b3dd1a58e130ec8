#include "scene/GameManager.h"

int GameManager::stageNo = 1;
bool GameManager::pause = false;
int GameManager::retryCount = 0;

void GameManager::Awake() {}
void GameManager::Start() {}
void GameManager::Update() {}
void GameManager::OnFocus(bool) {}
