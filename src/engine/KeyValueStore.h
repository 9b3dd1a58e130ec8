#pragma once
// The persistent store of 32-bit integers under string keys. A write is visible at once;
// Flush makes what was written durable.

#include <cstdint>
#include <string>

namespace engine {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteAll() = 0;
    virtual void Flush() = 0;
};

} // namespace engine
