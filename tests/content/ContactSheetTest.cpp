// Not a check of behaviour: renders every picture list onto contact sheets in the build folder
// (contact_<family>.png) so the art can be looked at. Each row is one list, scaled up.

#include "ContactSheet.h"
#include "content/Pictures.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

void Draw(contact::Image& sheet, const engine::Picture& p, int x0, int y0, int scale) {
    for (int y = 0; y < p.height * scale; ++y) {
        for (int x = 0; x < p.width * scale; ++x) {
            const int sx = x0 + x;
            const int sy = y0 + y;
            if (sx < 0 || sy < 0 || sx >= sheet.width || sy >= sheet.height) {
                continue;
            }
            const std::uint32_t src = p.At(x / scale, y / scale);
            const std::uint32_t a = src >> 24;
            std::uint32_t& dst = sheet.pixels[static_cast<std::size_t>(sy * sheet.width + sx)];
            auto ch = [&](int s) {
                const std::uint32_t sc = (src >> s) & 0xFF;
                const std::uint32_t dc = (dst >> s) & 0xFF;
                return ((sc * a + dc * (255 - a)) / 255) << s;
            };
            dst = 0xFF000000u | ch(16) | ch(8) | ch(0);
        }
    }
}

void Sheet(const std::string& file, const std::vector<std::string>& prefixes, int scale, int width) {
    const auto& reg = engine::Engine::Get().pictures;
    std::vector<std::string> lists;
    for (const auto& name : content::PictureListNames()) {
        for (const auto& pre : prefixes) {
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
            if (x + w > width && x > 4) {
                x = 4;
                y += rowH + 4;
                rowH = 0;
            }
            placed.push_back({p, x, y});
            x += w + 4;
            rowH = std::max(rowH, p->height * scale);
        }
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
    for (const auto& pl : placed) {
        Draw(sheet, *pl.p, pl.x, pl.y, scale);
    }
    ASSERT_TRUE(contact::WritePng(std::string(CB_BINARY_DIR) + "/" + file, sheet));
}

TEST(ContactSheet, WritesEveryFamily) {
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
