#pragma once

#include <optional>
#include <string>

namespace hx {

// Stored texts by key. Changes stay in memory until a flush, which writes all of them or none.
class SettingsStore {
public:
    static SettingsStore& Current();
    virtual ~SettingsStore() = default;

    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, std::string value) = 0;
    virtual void Remove(const std::string& key) = 0;
    // A failure is logged; the changes are kept for the next flush.
    virtual bool Flush() = 0;
};

}  // namespace hx
