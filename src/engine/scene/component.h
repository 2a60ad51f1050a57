#pragma once

#include <string>

#include "engine/scene/object.h"

namespace hx {

// A piece of behaviour or looks on a scene object. An exception in one of its steps is logged and ends that step only.
class Component : public Entity {
public:
    Object& object() const { return *owner; }
    std::string ToString() const override;

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return isEnabled; }
    // Created, enabled, and on an active object.
    bool IsRunning() const { return isRunning; }

    // Removes this component alone, at the end of the frame.
    void Remove();

protected:
    // Once, when all of its template stands, also on a hidden object.
    virtual void OnCreate() {}
    // Whenever it starts or stops running.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before its first frame, and before anything is drawn of it.
    virtual void OnStart() {}
    // Once. Handles to it and to the rest of its object are still good.
    virtual void OnDestroy() {}
    // Lower numbers take their OnFrame earlier; equal ones go in the order of creation.
    virtual int StepOrder() const { return 0; }

private:
    friend class Object;
    friend class Scene;

    // Every frame while it runs. The defaults take the component off the scene's lists, so an idle one costs nothing.
    virtual void OnFrame() { hasFrameStep = false; }
    // After tweens and animators.
    virtual void OnFrameEnd() { hasFrameEndStep = false; }

    void RefreshRunning();
    bool IsStepping() const { return isRunning && isStarted; }

    Object* owner = nullptr;
    bool isEnabled = true;
    bool wasCreateBegun = false;
    bool isCreated = false;
    bool isRunning = false;
    bool isStarted = false;
    bool isDying = false;
    bool hasFrameStep = true;
    bool hasFrameEndStep = true;
};

// Gives a component class an Instance(): the one that called Register() last, for as long as it exists.
template <class T>
class Registered {
public:
    static Ref<T> Instance() { return current; }

protected:
    void Register() { current = static_cast<T*>(this); }

private:
    static inline Ref<T> current;
};

}  // namespace hx
