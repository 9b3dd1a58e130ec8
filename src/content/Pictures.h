#pragma once
// The picture registry's contents: every picture list the stage objects, effects, backdrop and
// scenes name, painted by code at start-up. One texel is one world pixel (a cell is 32x32); each
// picture's pivot is the point that sits on its object's anchor, so the drawing lines up with
// the object's hit box as the stage builder places it.
//
// Stage objects (index meanings as the objects use them):
//   block 19            by cell code: 1..13 -> 0..12, 14 -> 13 (socket of a sunk switch),
//                       15 -> 14 (door frame), 16..19 -> 15..18; drawn exactly over the hit box
//   box 4               0 wood, 1 iron, 2 half (16x16), 3 made (light grey, tinted by the game)
//   trap 2              0 needles on the cell floor (turned for the other sides), 1 on a low brick
//   cannon 3            0 resting, 1 firing, 2 recoil; barrel up, base on the cell floor
//   cannon.broken 3     0 floor/ceiling cannon knocked off, 1 and 2 wall cannon tumbling each way
//   bullet 4            0 flying (10x10 ball), 1..3 bursting
//   floatFloor 12       single/left/centre/right x top/middle/bottom, plank at the hit row
//   lift 3              32, 64 and 96 wide, 11 high (6 above the anchor, 5 below)
//   conveyor 6          0..2 belt running right, 3..5 running left
//   jumpRamp 14         index = 16 - HITSPACE_UP: 0 fully up (32 high) .. 13 pressed (19 high)
//   lever 5             handle position 0 (off, tilted left) .. 4 (on, tilted right)
//   leverFloor 2        0 solid, 1 open (a faint dashed frame)
//   switchOnGround 7    index 6 - buttonSpace: button 6 texels high .. flush with the base
//   switchUpperParts 5  index -11 - HITSPACE_UP: button 5 texels high .. 1 texel
//   deviceDoor 32       index 32 - (HITSPACE_UP + HITSPACE_DOWN): 32 rows closed .. 1 row
//   goalDoor 2          0 the stage door, 1 the final stage's door
//   debris 5            wooden splinters
// Effects:
//   effect.landing 8, effect.break 3, effect.punchSmoke 5, effect.punchBlast 6, effect.punchHit 3,
//   effect.makeBoxShow 6, effect.makeBoxRipple 6
// Player (32x32, anchor at the centre; the figure stands in the 14x27 hit box, feet on the
// bottom row, facing right):
//   player.stand 1, player.walk 6, player.jump 1, player.fall 1, player.pushTop 6,
//   player.pushMiddle 6, player.pushBottom 6, player.punch 3, player.makeBox 4, player.miss 1,
//   player.clear 11
// Backdrop (sorting layer "Back"):
//   backdrop.daySky 1, backdrop.daySea 1, backdrop.nightSky 1, backdrop.nightSea 1 (640x360 each,
//   anchor at the centre, placed at (320, -180)), cloud 8 (0..5 day layers front A/B, middle A/B,
//   back A/B; 6, 7 night; 960x360 bands placed at y = -180), star 3, shootingStar 8,
//   attention.right 1, attention.down 1 (nudging arrows)
// Title scene (screen space, 640x360 reference):
//   title.back 3 (880x360, one per title version), title.chara 3, title.logo.en 3,
//   title.logo.ja 3, title.logo 6 (the two languages interleaved: 2 x (version - 1) Japanese,
//   one more English); backgrounds 880x360, characters 160x160, logos 400x96, anchor at the
//   centre; title.start 1 (220x28 start prompt, white so the code's tint decides its colour)
// Interface (canvas units):
//   ui.button.left, ui.button.right, ui.button.jump, ui.button.punch, ui.button.makeBox,
//   ui.button.makeBoxDisabled (56x56 round control buttons); ui.button.pause, ui.button.close,
//   ui.button.retry, ui.button.menu, ui.button.next, ui.button.hint, ui.button.musicOn,
//   ui.button.musicOff, ui.button.soundOn, ui.button.soundOff, ui.setting, ui.minus, ui.plus
//   (40x40 icon buttons);
//   ui.button.plain (96x32 text button), ui.button.stage (40x40 stage-select tile),
//   ui.volume.on, ui.volume.off (10x20 meter cells); ui.panel (96x96, 9-slice with 16-texel
//   borders), ui.panel.dark (96x96, 9-slice), ui.shade (8x8 plain dim over the screen);
//   each a list of one.

#include "engine/Picture.h"

#include <string>
#include <vector>

namespace content {

// Paints every picture into the engine's registry once; later calls do nothing (unless the
// registry was emptied, in which case they paint again).
void LoadPictures();
// The named list (for example "box" or "player.walk"); empty when unknown.
const std::vector<engine::PictureId>& PictureList(const std::string& name);
// Every registered list name, sorted.
std::vector<std::string> PictureListNames();
// The first picture of a list, or NO_PICTURE.
engine::PictureId FirstPicture(const std::string& name);

} // namespace content
