/*
 * Keeps the id of the device's user in the settings store. GetOrCreateUUID reads it, makes a new
 * one if it is not a valid GUID, and passes a valid one through the SameUser map.
 */
#include "data/master_manager.h"
#include "engine/core/guid.h"
#include "engine/core/local.h"
#include "engine/device/settings_store.h"
#include "framework/collections.h"

namespace hx {
namespace {

constexpr const char* userIdKey = "uuid";

struct UserAliases {
    std::map<std::string, std::string> sameUser;
};

void StoreUserId(const std::string& id) {
    SettingsStore::Current().Set(userIdKey, id);
    SettingsStore::Current().Flush();
}

}  // namespace

std::map<std::string, std::string>& MasterManager::SameUser() { return Local<UserAliases>().sameUser; }

SerializableGuid MasterManager::GetOrCreateUUID() {
    std::string id = SettingsStore::Current().Get(userIdKey).value_or("");
    const auto canonical = Guid::Canonical(id);
    if (!canonical) {
        // On first use nothing is stored, which deserves no warning.
        if (!id.empty()) Log::Warning("The stored user id \"{0}\" is no GUID and is replaced", id);
        id = Guid::New();
        StoreUserId(id);
        Log::Info("GetOrCreateUUID:New:{0}", id);
        return SerializableGuid(id);
    }
    // An id without hyphens is valid but is stored again in its canonical form.
    if (id.find('-') == std::string::npos) {
        id = *canonical;
        StoreUserId(id);
    }
    // The search uses the canonical form, so the keys of SameUser must have it too.
    return SerializableGuid(GetOrDefault(SameUser(), *canonical, id));
}

}  // namespace hx
