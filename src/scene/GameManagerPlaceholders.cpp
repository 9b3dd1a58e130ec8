// Scene-start steps that belong to the hints, the scene texts and sound toggles, the final
// stage's pause panel and the ads. Each is replaced, in its own file, by the work that builds it;
// until then they do nothing, and InitDate and Start already call them in their places.

#include "scene/GameManager.h"

void GameManager::HintsSetting() {}
void GameManager::ChangeLanguage() {}
void GameManager::CheckMusicMute() {}
void GameManager::CheckSoundMute() {}
void GameManager::SetCanvasPauseForEnd() {}
void GameManager::RequestAdInterstitial() {}
