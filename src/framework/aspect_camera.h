#pragma once

#include "engine/scene/node.h"

namespace hx {

class Camera;

// Frames the camera on its object to the content's shape. Where the screen has another, bars fill the rest.
class AspectCamera : public Component {
public:
    // The content's width to its height.
    Vec2 aspect{9, 16};
    // Of the world that is shown.
    float frustumHeight = 6.4f;
    // Of the bars.
    Rgba backgroundColor = black;

    float aspectRate() const { return aspect.x / aspect.y; }
    void ChangeAspectRate(float x, float y) { aspect = {x, y}; }
    void ChangeFOV(float height);
    void UpdateScreenRate() const;
    void UpdateFOV() const;
    // True when the camera has the content's shape already.
    bool IsChangeAspect() const;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Camera> _camera() const;

    static inline Ref<Camera> _backgroundCamera;
};

// Gives the canvas on its object the main camera, unless it has one.
class CanvasCameraSetter : public Component {
public:
    void SetWorldCamera() const;

private:
    void OnStart() override { SetWorldCamera(); }
};

// Places its object on a corner, an edge or the centre of a camera's view. It is an aid for authors: it acts when it
// is asked to, and never while the game runs.
class AncherLite : public Component {
public:
    enum class VIRTUCAL { BOTTOM = 0, CENTER = 5, TOP = 10 };
    enum class HOLIZONAL { LEFT = 0, CENTER = 5, RIGHT = 10 };

    // Without one, the main camera.
    Ref<Camera> target;
    VIRTUCAL v = VIRTUCAL::BOTTOM;
    HOLIZONAL h = HOLIZONAL::LEFT;

    void Place();
};

}  // namespace hx
