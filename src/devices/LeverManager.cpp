#include "devices/LeverManager.h"

#include "devices/DeviceSound.h"
#include "player/SpritePicture.h"
#include "scene/GameManager.h"

namespace {
constexpr int POSITION_ON = 4;
const engine::Color HIGHLIGHT = engine::Color::FromBytes(214, 199, 31, 255);
} // namespace

void LeverManager::SwitchLever() {
    gm->leverFlag = !gm->leverFlag;
    if (sprite != nullptr) {
        sprite->color = HIGHLIGHT;
    }
    colorCount = HIGHLIGHT_FRAMES;
    PlayDeviceSound(&Sounds::leverSE);
    if (state == STATE::LEVER_OFF) {
        state = STATE::LEVER_ON;
    } else if (state == STATE::LEVER_ON) {
        state = STATE::LEVER_OFF;
    }
}

void LeverManager::LeverCalc() {
    if (colorCount > 0) {
        if (colorCount == 1 && sprite != nullptr) {
            sprite->color = engine::Color{};
        }
        colorCount -= 1;
    }
    // The handle swings one step every second frame, eight frames from end to end.
    const bool swingOff = state == STATE::LEVER_OFF && positionNum > 0;
    const bool swingOn = state == STATE::LEVER_ON && positionNum <= POSITION_ON - 1;
    if ((swingOff || swingOn) && count % 2 == 0) {
        positionNum += swingOn ? 1 : -1;
        ShowPicture(sprite, sprites, static_cast<std::size_t>(positionNum));
    }
    // Counts on for ever; the sign bit is cleared so the parity test never sees a negative.
    count = static_cast<int>((static_cast<unsigned>(count) + 1u) & 0x7fffffffu);
}
