#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace hx {

// The base of the services that exist once in the scene.
template <class T>
class SingletonBehaviour : public Component {
public:
    // Null, with a warning, when the scene has no such service.
    static Ref<T> Instance() {
        if (!instance) instance = Scene::Current().FindFirst<T>();
        if (!instance) Log::Warning("{0} is nothing", TypeName(typeid(T)));
        return instance;
    }

protected:
    // For OnCreate. False for a second copy, which removes itself.
    bool ClaimInstance() {
        if (IsInstance()) return true;
        Remove();
        return false;
    }

    // The same for a service that outlives reloads: a second copy takes its whole object with it, at once.
    bool ClaimPersistentInstance() {
        if (!IsInstance()) {
            object().DestroyNow();
            return false;
        }
        object().KeepAcrossReloads();
        return true;
    }

private:
    bool IsInstance() { return Instance().Get() == static_cast<T*>(this); }

    static inline Ref<T> instance;
};

}  // namespace hx
