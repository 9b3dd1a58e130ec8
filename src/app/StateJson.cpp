/*
 * Turns one frame's state into a single JSON object, returned as text with no line break added. A
 * small builder appends fields in call order; helpers produce finished pieces (objects, arrays, or
 * null) that are then put in as raw values. The entry point writes the frame number, adds the
 * stage part only when there is a game manager, and hands the still open object to the UI step,
 * which adds scene, panels, ad and audio and closes it. Everything is read from the manager, the
 * UI state, the engine and the static music and sound sources, and none of it is changed.
 */
#include "app/StateJson.h"

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "engine/Engine.h"
#include "scene/GameManager.h"
#include "world/EnumNames.h"

#include <charconv>

namespace {

// Builds a JSON object field by field; numbers in their shortest round-trip form.
class JsonObject {
public:
    // The text goes in unchecked and unescaped, so it must already be a complete JSON value: a
    // closed object, an array, a quoted string or null.
    JsonObject& Raw(const char* key, const std::string& json) {
        Key(key);
        out += json;
        return *this;
    }
    JsonObject& Num(const char* key, float value) {
        Key(key);
        char buf[32];
        // Without a format or precision argument, to_chars picks the shortest digits that read
        // back as the same float, so 0.1f prints as 0.1 and not 0.100000001. It does not depend on
        // the locale, which keeps the decimal point a point.
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
        // to_chars writes no terminating zero, so the end pointer it returns marks how much of the
        // buffer is text.
        out.append(buf, ec == std::errc() ? end : buf);
        return *this;
    }
    JsonObject& Int(const char* key, long long value) {
        Key(key);
        out += std::to_string(value);
        return *this;
    }
    JsonObject& Bool(const char* key, bool value) {
        Key(key);
        out += value ? "true" : "false";
        return *this;
    }
    // Names of enumerations and fixed texts only: nothing that needs escaping.
    JsonObject& Str(const char* key, const char* value) {
        Key(key);
        out += '"';
        out += value;
        out += '"';
        return *this;
    }
    // Returns a copy with the closing brace and leaves the builder itself open. Call it once the
    // last field is in.
    std::string Done() { return out + "}"; }

private:
    void Key(const char* key) {
        // The comma is written before each field but the first, so no trailing comma has to be
        // removed at the end.
        out += first ? "" : ",";
        first = false;
        out += '"';
        out += key;
        out += "\":";
    }
    std::string out = "{";
    bool first = true;
};

// The same number form as the builder's Num, for values that stand in an array and have no key.
std::string Number(float value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, ec == std::errc() ? end : buf);
}

// Four bare numbers with no keys, so a reader depends on their order: up, down, left, right.
std::string Hit(const ManagerBase& mb) {
    return "[" + Number(mb.HITSPACE_UP) + "," + Number(mb.HITSPACE_DOWN) + "," + Number(mb.HITSPACE_LEFT) +
           "," + Number(mb.HITSPACE_RIGHT) + "]";
}

// The fields shared by every object kind. The builder comes back still open so that the matching
// Own overload can append to the same JSON object.
JsonObject Common(const ManagerBase& mb) {
    JsonObject o;
    o.Int("id", mb.ID)
        .Str("type", ToString(mb.type))
        .Str("subType", ToString(mb.subType))
        .Num("x", mb.X())
        .Num("y", mb.Y())
        .Str("state", ToString(mb.state))
        .Str("moveState", ToString(mb.moveState))
        .Num("dir", mb.dir)
        .Bool("onGround", mb.onGround)
        .Num("addPower", mb.addPower)
        .Raw("hit", Hit(mb));
    return o;
}

// The fields of each kind that its behaviour turns on.
void Own(JsonObject&, const ManagerBase&) {}
// The overload is chosen at compile time from the table's element type. A kind without one of its
// own converts to ManagerBase and gets the empty version above, so it prints the common fields
// only.
void Own(JsonObject& o, const TrapManager& mb) {
    o.Str("positionType", ToString(mb.positionType));
}
void Own(JsonObject& o, const CannonManager& mb) {
    o.Str("positionType", ToString(mb.positionType)).Int("count", mb.count);
}
void Own(JsonObject& o, const LiftManager& mb) {
    o.Num("neutralX", mb.neutralX)
        .Num("neutralY", mb.neutralY)
        .Num("limitLeft", mb.limitLeft)
        .Num("limitRight", mb.limitRight)
        .Num("limitUp", mb.limitUp)
        .Num("limitDown", mb.limitDown)
        .Bool("turn", mb.turn);
}
void Own(JsonObject& o, const JumpRampManager& mb) {
    o.Bool("jumpAnimeFlag", mb.jumpAnimeFlag).Int("jumpAnimeCount", mb.jumpAnimeCount);
}
void Own(JsonObject& o, const LeverManager& mb) {
    o.Int("positionNum", mb.positionNum);
}
void Own(JsonObject& o, const LeverFloorManager& mb) {
    o.Bool("onFlag", mb.onFlag);
}
void Own(JsonObject& o, const SwitchOnGroundManager& mb) {
    o.Int("buttonSpace", mb.buttonSpace).Bool("buttonOn", mb.buttonOn);
}
void Own(JsonObject& o, const SwitchUpperPartsManager& mb) {
    o.Bool("buttonOn", mb.buttonOn);
}
void Own(JsonObject& o, const ConveyorManager& mb) {
    o.Int("count", mb.count);
}

// Appends the objects of one table to an array the caller has already opened with "[". Empty slots
// are skipped and leave no null behind, so a position in the output is not a slot number.
template <class T, std::size_t N> void Objects(std::string& out, const std::array<T*, N>& table) {
    for (const T* mb : table) {
        if (mb == nullptr) {
            continue;
        }
        JsonObject o = Common(*mb);
        Own(o, *mb);
        // A length of 1 means only the bracket is there. Testing the text and not the slot puts
        // commas right across tables: "[" becomes "[{..}", then "[{..},{..}", even when the second
        // object comes from another table.
        out += out.size() > 1 ? "," : "";
        out += o.Done();
    }
}

std::string ObjectsJson(const GameManager& gm) {
    std::string out = "[";
    // The tables in order of their ID bases, each by slot: ID order.
    Objects(out, gm.blockManager);
    Objects(out, gm.boxManager);
    Objects(out, gm.trapManager);
    Objects(out, gm.cannonManager);
    Objects(out, gm.floatFloorManager);
    Objects(out, gm.liftManager);
    Objects(out, gm.jumpRampManager);
    Objects(out, gm.leverManager);
    Objects(out, gm.leverFloorManager);
    Objects(out, gm.switchOnGroundManager);
    Objects(out, gm.switchUpperPartsManager);
    Objects(out, gm.deviceDoorManager);
    Objects(out, gm.conveyorManager);
    return out + "]";
}

// Bullets get an array of their own with a shorter set of fields. "index" is the bullet's own
// field, not the slot it was found in.
std::string BulletsJson(const GameManager& gm) {
    std::string out = "[";
    for (std::size_t slot = 0; slot < gm.bulletManager.size(); ++slot) {
        const BulletManager* b = gm.bulletManager[slot];
        if (b == nullptr) {
            continue;
        }
        out += out.size() > 1 ? "," : "";
        out += JsonObject()
                   .Int("index", b->index)
                   .Num("x", b->X())
                   .Num("y", b->Y())
                   .Str("state", ToString(b->state))
                   .Str("moveState", ToString(b->moveState))
                   .Done();
    }
    return out + "]";
}

std::string PlayerJson(const GameManager& gm) {
    const PlayerManager* p = gm.playerManager;
    // With no player the field is still present and holds null, so the key can be relied on in the
    // play scene.
    if (p == nullptr) {
        return "null";
    }
    return JsonObject()
        .Int("id", p->ID)
        .Num("x", p->X())
        .Num("y", p->Y())
        .Str("state", ToString(p->state))
        .Num("dir", p->dir)
        .Bool("turn", p->turn)
        .Bool("onGround", p->onGround)
        .Num("addPower", p->addPower)
        .Raw("hit", Hit(*p))
        .Done();
}

std::string GoalDoorJson(const GameManager& gm) {
    const GoalDoorManager* g = gm.goalDoorManager;
    if (g == nullptr) {
        return "null";
    }
    return JsonObject().Int("id", g->ID).Num("x", g->X()).Num("y", g->Y()).Done();
}

// Wraps free text such as clip, scene and panel names, which Str would write unescaped. A name
// like a"b comes out as "a\"b".
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
        }
        out += ch;
    }
    return out + "\"";
}

// The persistent players: the track the music source holds (by clip name), whether it plays, and
// both mute switches.
std::string AudioJson() {
    const engine::AudioSource* music = MusicManager::audioSourceMusic;
    const engine::AudioSource* sound = SoundManager::audioSourceSound;
    // The source holds a handle that the engine's clip store resolves. Without a source, or when
    // the lookup gives null, the track is written as null.
    const engine::AudioClip* clip = music != nullptr ? engine::Engine::Get().clips.Get(music->clip) : nullptr;
    // A missing source reads as not playing and not muted; the null test comes first in each
    // condition, so the source is not touched then.
    return JsonObject()
        .Raw("music", clip != nullptr ? Quoted(clip->name) : "null")
        .Bool("musicPlaying", music != nullptr && music->IsPlaying())
        .Bool("musicMuted", music != nullptr && music->Mute())
        .Bool("soundMuted", sound != nullptr && sound->Mute())
        .Done();
}

// Finishes an object the caller has begun: it appends the fields common to all scenes and returns
// the closed text, so nothing can be added to the result afterwards.
std::string UiJson(JsonObject& o, const UiState& ui) {
    std::string panels = "[";
    for (const auto& name : ui.panels) {
        panels += (panels.size() > 1 ? "," : "") + Quoted(name);
    }
    panels += "]";
    // Stays the JSON literal null, without quotes, unless an ad panel is passed in.
    std::string ad = "null";
    if (ui.ad != nullptr) {
        ad = JsonObject()
                 .Str("kind", ui.ad->kind == engine::AdKind::REWARDED ? "REWARDED" : "INTERSTITIAL")
                 .Int("secondsLeft", ui.ad->secondsLeft)
                 .Done();
    }
    return o.Raw("scene", Quoted(ui.scene))
        .Raw("panels", panels)
        .Raw("ad", ad)
        .Raw("audio", AudioJson())
        .Done();
}

} // namespace

// Both paths start with "frame" and end in UiJson, so a field wanted in every scene belongs there,
// and one for the play scene belongs below the null check.
std::string StateJson(const GameManager* gmOrNull, long long frame, const UiState& ui) {
    if (gmOrNull == nullptr) {
        JsonObject o;
        o.Int("frame", frame);
        return UiJson(o, ui);
    }
    const GameManager& gm = *gmOrNull;
    // Nested objects are closed here and inserted later through Raw. "pause" is a static member,
    // unlike the two flags beside it.
    const std::string flags = JsonObject()
                                  .Bool("leverFlag", gm.leverFlag)
                                  .Bool("openDoorButtonFlag", gm.openDoorButtonFlag)
                                  .Bool("pause", GameManager::pause)
                                  .Done();
    // These are the manager's own counters, not a count of the array entries written below, so the
    // output shows both independently.
    const std::string counts = JsonObject()
                                   .Int("block", gm.blockNum)
                                   .Int("box", gm.boxNum)
                                   .Int("trap", gm.trapNum)
                                   .Int("cannon", gm.cannonNum)
                                   .Int("bullet", gm.bulletNum)
                                   .Int("floatFloor", gm.floatFloorNum)
                                   .Int("lift", gm.liftNum)
                                   .Int("jumpRamp", gm.jumpRampNum)
                                   .Int("lever", gm.leverNum)
                                   .Int("leverFloor", gm.leverFloorNum)
                                   .Int("switchOnGround", gm.switchOnGroundNum)
                                   .Int("switchUpperParts", gm.switchUpperPartsNum)
                                   .Int("deviceDoor", gm.deviceDoorNum)
                                   .Int("conveyor", gm.conveyorNum)
                                   .Done();
    JsonObject o;
    o.Int("frame", frame)
        .Int("stage", GameManager::stageNo)
        .Raw("player", PlayerJson(gm))
        .Raw("goalDoor", GoalDoorJson(gm))
        .Raw("objects", ObjectsJson(gm))
        .Raw("bullets", BulletsJson(gm))
        .Raw("flags", flags)
        .Raw("counts", counts)
        .Int("makeBoxNum", gm.makeBoxNum)
        .Int("retryCount", GameManager::retryCount);
    // The builder is passed on unclosed; UiJson adds the closing brace.
    return UiJson(o, ui);
}
