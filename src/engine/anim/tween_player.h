#pragma once

#include <functional>
#include <string>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace hx {

// A tween that is authored on an object and played by its id.
class TweenPlayer : public Component {
public:
    std::string id;
    // Makes the tween from the state of the moment.
    std::function<Tween(TweenPlayer&)> make;
    // What a tween that types a text ends with.
    std::string endText;
    // Tells `make` to move the object itself, whatever else is on it.
    bool targetsTransform = false;

    // Kills the running tween and plays a new one.
    void Restart();
    // Restarts every player of this object that has the id.
    void PlayById(std::string_view wanted) const;
    void Kill() const { tween.Kill(); }
    void Complete() const { tween.Kill(true); }
    bool IsPlaying() const { return tween.IsPlaying(); }

private:
    void OnDestroy() override { Kill(); }

    Tween tween;
};

// Hands `write` ever longer beginnings of a UTF-8 text.
Tween TweenText(const Entity& owner, std::string text, float seconds, std::function<void(std::string_view)> write);

}  // namespace hx
