/*
 * Answers reads from a sorted map; a missing key gives the default without storing it.
 */
#include "services/MemoryStore.h"

std::int32_t MemoryStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
    auto it = values.find(key);
    return it == values.end() ? defaultValue : it->second;
}

void MemoryStore::SetInt(const std::string& key, std::int32_t value) {
    values[key] = value;
}
