#pragma once
// Keyboard state for the fixed step: held now, pressed this step, released this step. The back
// end reports key events between steps; BeginStep latches them, so a press and release inside
// one step shows both as pressed and as released.

#include <array>

namespace engine {

enum class Key { Left, Right, Space, Z, X, R, Escape, Count };

class Input {
public:
    void KeyEvent(Key key, bool down);
    void BeginStep();
    void ReleaseAll();

    bool GetKey(Key key) const { return held[Index(key)]; }
    bool GetKeyDown(Key key) const { return pressedThisStep[Index(key)]; }
    bool GetKeyUp(Key key) const { return releasedThisStep[Index(key)]; }

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static constexpr std::size_t N = static_cast<std::size_t>(Key::Count);
    std::array<bool, N> held{};
    std::array<bool, N> rawDown{};
    std::array<bool, N> pendingPress{};
    std::array<bool, N> pendingRelease{};
    std::array<bool, N> pressedThisStep{};
    std::array<bool, N> releasedThisStep{};
};

} // namespace engine
