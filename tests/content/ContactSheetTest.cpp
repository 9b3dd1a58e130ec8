// Not checks of behaviour: renders every picture list onto contact sheets in the build folder
// (contact_<family>.png, one row per list, scaled up), two made-up stages in the day and night
// palettes (contact_stage_day.png, contact_stage_night.png) and every clip as a WAV file
// (sound_<name>.wav), so the art and sound can be looked at and listened to.

#include "ContactSheet.h"
#include "content/Musics.h"
#include "content/Pictures.h"
#include "content/Sounds.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

namespace {

// Paints a picture with its top left corner at (x0, y0), turning each source pixel into a square
// of scale by scale. The division by scale finds the source pixel: at scale 3, columns 0 to 2 read
// source column 0.
void Draw(contact::Image& sheet, const engine::Picture& p, int x0, int y0, int scale) {
    for (int y = 0; y < p.height * scale; ++y) {
        for (int x = 0; x < p.width * scale; ++x) {
            const int sx = x0 + x;
            const int sy = y0 + y;
            // Clipping happens pixel by pixel, so a picture may hang over any edge or start at a
            // negative position.
            if (sx < 0 || sy < 0 || sx >= sheet.width || sy >= sheet.height) {
                continue;
            }
            const std::uint32_t src = p.At(x / scale, y / scale);
            const std::uint32_t a = src >> 24;
            std::uint32_t& dst = sheet.pixels[static_cast<std::size_t>(sy * sheet.width + sx)];
            // Blends one colour channel by the source's alpha and leaves it in its place in the
            // word. With source 200, alpha 128 and background 100 the result is (25600 + 12700) /
            // 255 = 150.
            auto ch = [&](int s) {
                const std::uint32_t sc = (src >> s) & 0xFF;
                const std::uint32_t dc = (dst >> s) & 0xFF;
                return ((sc * a + dc * (255 - a)) / 255) << s;
            };
            // The result is opaque whatever the source's alpha, so layers can be painted one on
            // another.
            dst = 0xFF000000u | ch(16) | ch(8) | ch(0);
        }
    }
}

// Works in two passes, because the sheet's height is known only after all rows are laid out: the
// first pass records a place for each picture, the second allocates the sheet and draws.
void Sheet(const std::string& file, const std::vector<std::string>& prefixes, int scale, int width) {
    const auto& reg = engine::Engine::Get().pictures;
    std::vector<std::string> lists;
    for (const auto& name : content::PictureListNames()) {
        for (const auto& pre : prefixes) {
            // True when the name begins with the prefix, so "lever" also picks up "leverFloor".
            // The break keeps a list that matches several prefixes from being added twice.
            if (name.rfind(pre, 0) == 0) {
                lists.push_back(name);
                break;
            }
        }
    }
    // Measure rows (wrapping long lists).
    struct Placed {
        const engine::Picture* p;
        int x, y;
    };
    std::vector<Placed> placed;
    int y = 4;
    for (const auto& name : lists) {
        int x = 4;
        int rowH = 0;
        for (engine::PictureId id : content::PictureList(name)) {
            const engine::Picture* p = reg.Get(id);
            const int w = p->width * scale;
            // Starts a new row when the picture would cross the right edge: at x 1380 a picture 48
            // wide would reach 1428 on a sheet of 1400. The test for x > 4 keeps a picture wider
            // than the whole sheet from leaving an empty row before it; it is clipped instead.
            if (x + w > width && x > 4) {
                x = 4;
                y += rowH + 4;
                rowH = 0;
            }
            placed.push_back({p, x, y});
            x += w + 4;
            rowH = std::max(rowH, p->height * scale);
        }
        // After the last list, y is the height the sheet needs.
        y += rowH + 10;
    }
    contact::Image sheet;
    sheet.width = width;
    sheet.height = y;
    sheet.pixels.resize(static_cast<std::size_t>(sheet.width * sheet.height));
    for (int j = 0; j < sheet.height; ++j) {
        for (int i = 0; i < sheet.width; ++i) {
            // Checkerboard shows transparency.
            sheet.pixels[static_cast<std::size_t>(j * sheet.width + i)] =
                ((i / 8 + j / 8) % 2) ? 0xFF9AA4B0u : 0xFFB8C0CAu;
        }
    }
    // Drawn after the checkerboard, so that it shows through transparent pixels.
    for (const auto& pl : placed) {
        Draw(sheet, *pl.p, pl.x, pl.y, scale);
    }
    // A failed ASSERT leaves only this function, so the caller still goes on to the remaining
    // sheets.
    ASSERT_TRUE(contact::WritePng(std::string(CB_BINARY_DIR) + "/" + file, sheet));
}

TEST(ContactSheet, WritesEveryFamily) {
    // Has to come first: the list names and pictures that Sheet reads are filled in here.
    content::LoadPictures();
    Sheet("contact_terrain.png", {"block", "box", "trap", "floatFloor", "debris"}, 3, 1400);
    Sheet("contact_devices.png",
          {"cannon", "bullet", "lift", "conveyor", "jumpRamp", "lever", "switch", "deviceDoor", "goalDoor"},
          3, 1400);
    Sheet("contact_player.png", {"player"}, 4, 1400);
    Sheet("contact_effects.png", {"effect"}, 3, 1400);
    Sheet("contact_backdrop.png", {"backdrop", "cloud", "star", "shootingStar", "attention"}, 1, 2000);
    Sheet("contact_title.png", {"title"}, 1, 2000);
    Sheet("contact_ui.png", {"ui"}, 2, 1400);
}

} // namespace

namespace {

// Draws a picture with its pivot on the world point (x, y) of the 640x360 playfield (y up,
// the top edge at 0), the way the renderer places sprites.
void Place(contact::Image& screen, const std::string& list, std::size_t index, float x, float y,
           bool flip = false) {
    // at() throws for an index outside the list, so a wrong number in the mock stage fails the
    // test instead of reading stray memory.
    const engine::Picture& p = *engine::Engine::Get().pictures.Get(content::PictureList(list).at(index));
    const float left = x - p.pivotX * static_cast<float>(p.width);
    // World y grows upwards and image rows grow downwards, hence the minus sign. The pivot is
    // measured from the bottom, hence 1 - pivotY: a picture 32 high with its pivot at 0.5, placed
    // at y -180, starts at row 164.
    const float top = -y - (1 - p.pivotY) * static_cast<float>(p.height);
    // A copy, so that flipping leaves the shared picture alone. It also lets the loop read from p
    // while writing to src. The flipped picture fills the same rectangle as the unflipped one.
    engine::Picture src = p;
    if (flip) {
        for (int r = 0; r < p.height; ++r) {
            for (int c = 0; c < p.width; ++c) {
                src.pixels[static_cast<std::size_t>(r * p.width + c)] = p.At(p.width - 1 - c, r);
            }
        }
    }
    Draw(screen, src, static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)), 1);
}

// Centre of a 32-pixel column: 0 gives 16 and 19 gives 624, so twenty columns fill the 640-pixel
// width.
float CX(int c) {
    return static_cast<float>(32 * c + 16);
}
// Centre of a row counted from the top. Row 11 gives -368 and spans 352 to 384, so Draw cuts off
// what lies below the 360-pixel playfield.
float CY(int r) {
    return -static_cast<float>(32 * r + 16);
}

// A made-up stage in both palettes, at twice the size: checks how the families look together.
void MockStage(bool night, const std::string& file) {
    contact::Image screen;
    screen.width = 640;
    screen.height = 360;
    screen.pixels.assign(640 * 360, 0xFF000000u);
    // Nothing is sorted here: later calls paint over earlier ones, so the order runs from the sky
    // forward to the player and effects.
    Place(screen, night ? "backdrop.nightSky" : "backdrop.daySky", 0, 320, -180);
    if (night) {
        for (int i = 0; i < 20; ++i) {
            // Scatters the stars by arithmetic, so the sheet comes out the same on each run. Star
            // 3 uses picture 0 at x 123 and y -30 - 159 % 140 = -49; the last star stands at x
            // 619.
            Place(screen, "star", static_cast<std::size_t>(i % 3), static_cast<float>(30 + i * 31),
                  static_cast<float>(-30 - (i * 53) % 140));
        }
        Place(screen, "shootingStar", 3, 420, -60);
        Place(screen, "cloud", 6, 300, -180);
    } else {
        // Back, middle and front cloud in that order, so the nearer ones cover the farther.
        Place(screen, "cloud", 4, 200, -180);
        Place(screen, "cloud", 2, 400, -180);
        Place(screen, "cloud", 0, 300, -180);
    }
    Place(screen, night ? "backdrop.nightSea" : "backdrop.daySea", 0, 320, -180);
    for (int c = 0; c < 20; ++c) {
        Place(screen, "block", 0, CX(c), CY(11));
        // Columns 0 to 2 and 17 to 19 get a second layer of ground, which leaves a lower floor
        // between them for the devices.
        if (c < 3 || c > 16) {
            Place(screen, "block", 0, CX(c), CY(10));
        }
    }
    Place(screen, "block", 3, CX(5), CY(6));
    Place(screen, "block", 3, CX(6), CY(6));
    Place(screen, "block", 15, CX(7), CY(6));
    Place(screen, "block", 1, CX(9), CY(10));
    Place(screen, "trap", 1, CX(9), CY(10));
    Place(screen, "trap", 0, CX(10), CY(10));
    Place(screen, "box", 0, CX(4), CY(10));
    Place(screen, "box", 1, CX(4), CY(9));
    // Offsets of 8 centre the two boxes in the lower left and lower right quarters of the cell.
    Place(screen, "box", 2, CX(5) - 8, CY(10) - 8);
    Place(screen, "box", 2, CX(5) + 8, CY(10) - 8);
    Place(screen, "jumpRamp", 6, CX(12), CY(10));
    Place(screen, "conveyor", 1, CX(13), CY(10));
    Place(screen, "conveyor", 4, CX(14), CY(10));
    Place(screen, "switchOnGround", 2, CX(15), CY(10));
    Place(screen, "lever", 1, CX(16), CY(10));
    Place(screen, "cannon", 1, CX(11), CY(10));
    Place(screen, "bullet", 0, CX(11), CY(7));
    Place(screen, "lift", 1, CX(10), CY(5));
    for (int c = 0; c < 4; ++c) {
        // The strip takes picture 1 at its left end, 3 at its right end and 2 for both pieces
        // between, over columns 13 to 16.
        Place(screen, "floatFloor", c == 0 ? 1 : (c == 3 ? 3 : 2), CX(13 + c), CY(6));
    }
    Place(screen, "block", 14, CX(2), CY(7));
    Place(screen, "deviceDoor", 10, CX(2), CY(8));
    Place(screen, "leverFloor", 0, CX(18), CY(7));
    Place(screen, "leverFloor", 1, CX(18), CY(8));
    Place(screen, "goalDoor", 0, CX(18), CY(9));
    Place(screen, "player.walk", 1, CX(1), CY(9));
    // The 9 extra pixels bring the pushing player closer to the box in column 4.
    Place(screen, "player.pushMiddle", 2, CX(3) + 9, CY(10), false);
    Place(screen, "player.stand", 0, CX(6), CY(5), true);
    Place(screen, "effect.landing", 2, CX(3), CY(8));
    Place(screen, "effect.punchBlast", 1, CX(7), CY(4));
    contact::Image big;
    big.width = 1280;
    big.height = 720;
    big.pixels.resize(1280 * 720);
    // Doubles the image by repeating pixels: columns 0 and 1 both read source column 0, and column
    // 1279 reads 639.
    for (int y = 0; y < 720; ++y) {
        for (int x = 0; x < 1280; ++x) {
            big.pixels[static_cast<std::size_t>(y * 1280 + x)] =
                screen.pixels[static_cast<std::size_t>((y / 2) * 640 + x / 2)];
        }
    }
    ASSERT_TRUE(contact::WritePng(std::string(CB_BINARY_DIR) + "/" + file, big));
}

TEST(ContactSheet, WritesMockStagesInBothPalettes) {
    content::LoadPictures();
    MockStage(false, "contact_stage_day.png");
    MockStage(true, "contact_stage_night.png");
}

} // namespace

namespace {

// Writes the lowest byte first, as WAV requires; bytes may be at most 4, the width of v.
void Le(std::ofstream& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

bool WriteWav(const std::string& path, const engine::AudioClip& clip) {
    std::ofstream out(path, std::ios::binary);
    const auto bytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header less 8 is 36, plus the
    // sample data.
    Le(out, 36 + bytes, 4);
    out.write("WAVEfmt ", 8);
    Le(out, 16, 4);
    Le(out, 1, 2); // PCM
    Le(out, 1, 2); // mono
    Le(out, engine::AUDIO_SAMPLE_RATE, 4);
    // Bytes per second, followed by bytes per sample frame and bits per sample. All three follow
    // from 16-bit mono and must change together with it.
    Le(out, engine::AUDIO_SAMPLE_RATE * 2, 4);
    Le(out, 2, 2);
    Le(out, 16, 2);
    out.write("data", 4);
    Le(out, bytes, 4);
    for (std::int16_t s : clip.samples) {
        // Converting to 16 unsigned bits keeps the two's complement pattern, so -2 is written as
        // FE FF.
        Le(out, static_cast<std::uint16_t>(s), 2);
    }
    return static_cast<bool>(out);
}

// The sounds as WAV files in the build folder (sound_<name>.wav), to listen to.
TEST(ContactSheet, WritesEverySoundAsWav) {
    content::LoadSounds();
    // Music and sounds go into the same clip registry, so after both loads one loop over the ids
    // from 0 covers them all.
    content::LoadMusics();
    const auto& clips = engine::Engine::Get().clips;
    for (std::size_t i = 0; i < clips.Count(); ++i) {
        const engine::AudioClip* clip = clips.Get(static_cast<engine::ClipId>(i));
        ASSERT_TRUE(WriteWav(std::string(CB_BINARY_DIR) + "/sound_" + clip->name + ".wav", *clip));
    }
}

} // namespace
