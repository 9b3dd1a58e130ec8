/*
 * Reads the scene options from the command line and prepares the engine for the first scene.
 * ParseSceneOption takes one argument at a time and only fills SceneOptions; nothing takes effect
 * until SetUpGame applies them. SetUpGame loads no scene itself.
 */
#include "boot/GameSetup.h"

#include "BuildSettings.h"
#include "boot/BootScene.h"
#include "boot/PersistentControllers.h"
#include "debug/DebugManager.h"
#include "engine/Engine.h"
#include "title/SaveData.h"
#include "title/SaveKeys.h"
#include "title/TitleScene.h"

#include <cstring>

namespace GameSetup {

namespace {

// Matches exactly, so "EN" is refused, and leaves language untouched on failure.
bool ParseLanguage(const std::string& value, int& language) {
    if (value == "en") {
        language = SaveKeys::LANGUAGE_ENGLISH;
        return true;
    }
    if (value == "ja") {
        language = SaveKeys::LANGUAGE_JAPANESE;
        return true;
    }
    return false;
}

} // namespace

OptionResult ParseSceneOption(int argc, const char* const* argv, int& i, SceneOptions& options,
                              std::string& error) {
    const std::string arg = argv[i];
    if (arg == "--debug-log") {
        options.debugLog = true;
        return OptionResult::TAKEN;
    }
    std::string value;
    if (arg == "--lang") {
        if (i + 1 >= argc) {
            error = "--lang needs a value: en or ja";
            return OptionResult::BAD_VALUE;
        }
        // Leaves i on the value, so the caller's usual step moves past it: "--lang ja" at i = 1
        // ends with i = 2.
        value = argv[++i];
    } else if (arg.rfind("--lang=", 0) == 0) {
        // "--lang=" with nothing after it gives an empty value, which ParseLanguage refuses.
        value = arg.substr(std::strlen("--lang="));
    } else {
        return OptionResult::NOT_SCENE_OPTION;
    }
    if (!ParseLanguage(value, options.language)) {
        error = "--lang takes en or ja, not '" + value + "'";
        return OptionResult::BAD_VALUE;
    }
    return OptionResult::TAKEN;
}

const char* SceneOptionsHelp() {
    return "  --lang en|ja    use English or Japanese texts (stored as the language choice)\n"
           "  --debug-log     turn on the on-screen debug log\n";
}

void SetUpGame(const SceneOptions& options) {
    auto& world = engine::Engine::Get().world;
    BootScene::Register(world);
    TitleScene::Register(world);
    // Either source turns the log on; leaving out the option does not turn off a build default.
    DebugManager::SetDebugLogMode(options.debugLog || CB_DEBUG_LOG_DEFAULT != 0);
    // Stored before any scene loads, because LanguageSettingManager::Start reads this key to
    // decide whether to skip the language buttons.
    if (options.language != 0) {
        SaveData::Set(SaveKeys::LANGUAGE, options.language);
        SaveData::Flush();
    }
    PersistentControllers::Create();
}

} // namespace GameSetup
