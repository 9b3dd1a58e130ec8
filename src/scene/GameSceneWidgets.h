#pragma once
// The play scene's widgets for the stage outcome, hints, ads, texts and sound toggles, and their
// controllers. The scene builder calls this after it has made the control canvas, the pause
// panel, the clear panel and the all-clear canvas (it finds them through the GameManager).

class GameManager;

void BuildPlayFlowWidgets(GameManager& gm);
