#pragma once
// Every key of the persistent store with the default its readers use. A missing key reads as
// its default; there is no file format, version or migration of our own.

#include <cstdio>
#include <string>

namespace SaveKeys {

// 0 = not chosen yet, 1 = English, 2 = Japanese; anything but 2 shows English.
inline constexpr const char* LANGUAGE = "LANGUAGE";
inline constexpr int LANGUAGE_DEFAULT = 0;
inline constexpr int LANGUAGE_NOT_CHOSEN = 0;
inline constexpr int LANGUAGE_ENGLISH = 1;
inline constexpr int LANGUAGE_JAPANESE = 2;

// 1 = muted.
inline constexpr const char* MUSIC_MUTE = "MUSIC_MUTE";
inline constexpr int MUSIC_MUTE_DEFAULT = 0;
inline constexpr const char* SOUND_MUTE = "SOUND_MUTE";
inline constexpr int SOUND_MUTE_DEFAULT = 0;

// Levels 0 to 5; the playback volume is level x 0.2.
inline constexpr const char* MUSIC_VOLUME = "MUSIC_VOLUME";
inline constexpr int MUSIC_VOLUME_DEFAULT = 5;
inline constexpr const char* SOUND_VOLUME = "SOUND_VOLUME";
inline constexpr int SOUND_VOLUME_DEFAULT = 5;
inline constexpr int VOLUME_LEVEL_MAX = 5;
inline constexpr float VOLUME_PER_LEVEL = 0.2f;

// Highest stage ever cleared (0 to 21): decides which stage buttons are open.
inline constexpr const char* CLEAR_STAGE_NO = "CLEAR_STAGE_NO";
inline constexpr int CLEAR_STAGE_NO_DEFAULT = 0;

// Stage last entered (0 to 21): chooses the title picture and the music track.
inline constexpr const char* LAST_PLAY_STAGE_NO = "LAST_PLAY_STAGE_NO";
inline constexpr int LAST_PLAY_STAGE_NO_DEFAULT = 0;

// 1 once the final stage has been finished.
inline constexpr const char* STAGE_END_FIRST_CLEAR = "STAGE_END_FIRST_CLEAR";
inline constexpr int STAGE_END_FIRST_CLEAR_DEFAULT = 0;

// Per-stage first-clear marks and hint unlocks read 0 when absent.
inline constexpr int STAGE_FIRST_CLEAR_DEFAULT = 0;
inline constexpr int HINT_DEFAULT = 0;

// The settings a data reset keeps; everything else is deleted.
inline constexpr const char* KEPT_BY_DATA_RESET[] = {LANGUAGE, MUSIC_MUTE, SOUND_MUTE, MUSIC_VOLUME,
                                                     SOUND_VOLUME};

// Stage number with a leading zero to two digits ("07", "21").
inline std::string TwoDigits(int stageNo) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", stageNo);
    return buf;
}

// "STAGE_07_FIRST_CLEAR": 1 once stage 1 to 20 has been cleared at least once.
inline std::string StageFirstClear(int stageNo) {
    return "STAGE_" + TwoDigits(stageNo) + "_FIRST_CLEAR";
}

// "HINT_073" is stage 7, hint 3: the padded stage keeps every stage and hint pair apart.
inline std::string Hint(int stageNo, int hintNo) {
    return "HINT_" + TwoDigits(stageNo) + std::to_string(hintNo);
}

} // namespace SaveKeys
