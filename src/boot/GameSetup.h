#pragma once
// What the play command calls before its loop: the scene options of the command line, the
// registration of the boot and title scenes, and the controllers that live for the whole run.

#include <string>

struct SceneOptions {
    int language = 0;      // 0 keeps the stored choice, 1 English, 2 Japanese (--lang en|ja)
    bool debugLog = false; // --debug-log: the on-screen debug log (also on when the build says so)
};

namespace GameSetup {

enum class OptionResult {
    NOT_SCENE_OPTION, // leave the argument to the caller
    TAKEN,            // the argument (and its value, when it has one) was used
    BAD_VALUE,        // a scene option with a wrong or missing value; `error` says which
};

// Looks at args[i]; on TAKEN advances i past a separate value ("--lang ja"); "--lang=ja" works too.
OptionResult ParseSceneOption(int argc, const char* const* argv, int& i, SceneOptions& options,
                              std::string& error);

// Usage lines of the scene options, for --help.
const char* SceneOptionsHelp();

// Registers "BootScene" and "TitleScene", applies the options (a --lang choice is stored as if made
// on the first screen), and creates the music, sound, analytics and debug controllers. The caller
// then loads BootScene::NAME, or a stage directly.
void SetUpGame(const SceneOptions& options);

} // namespace GameSetup
