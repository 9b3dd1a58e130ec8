#pragma once
// The persistent store as the title and boot code use it. Without a store (a tool that runs no
// saves) reads answer their defaults and writes are dropped, so nothing crashes.

#include "engine/Engine.h"

#include <string>

namespace SaveData {

inline int Get(const std::string& key, int defaultValue) {
    const auto* store = engine::Engine::Get().store;
    return store != nullptr ? store->GetInt(key, defaultValue) : defaultValue;
}

inline void Set(const std::string& key, int value) {
    if (auto* store = engine::Engine::Get().store) {
        store->SetInt(key, value);
    }
}

inline void Flush() {
    if (auto* store = engine::Engine::Get().store) {
        store->Flush();
    }
}

inline void DeleteAll() {
    if (auto* store = engine::Engine::Get().store) {
        store->DeleteAll();
    }
}

} // namespace SaveData
