#pragma once
// The store kept in memory: for tests and headless runs that must leave no file behind.

#include "engine/KeyValueStore.h"

#include <map>

class MemoryStore : public engine::KeyValueStore {
public:
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const override;
    void SetInt(const std::string& key, std::int32_t value) override;
    bool HasKey(const std::string& key) const override { return values.count(key) != 0; }
    void DeleteAll() override { values.clear(); }
    void Flush() override { ++flushCount; }

    const std::map<std::string, std::int32_t>& Values() const { return values; }
    int flushCount = 0;

private:
    std::map<std::string, std::int32_t> values;
};
