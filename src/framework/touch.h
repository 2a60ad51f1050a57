#pragma once

#include <array>
#include <deque>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/local.h"
#include "framework/ctrl.h"
#include "framework/singleton_behaviour.h"

namespace hx {
class LineRenderer;
}

namespace hx::Qento {

// Turns the pointer into gestures, once a frame and before anything reads them. The results are static and hold until
// its next step. "Raw" is screen pixels and "Px" reference pixels, both from the bottom left.
class Touch : public SingletonBehaviour<Touch> {
public:
    struct TouchEvent {
        enum Flag { None = 0, Begin = 1, Moved = 2, Ended = 4, SwipeCancelled = 8, Tapped = 16 };
        int flags = None;

        bool Has(int any) const { return (flags & any) != 0; }
        bool operator==(const TouchEvent&) const = default;
        std::string ToString() const;
    };

    // The values are degrees.
    enum class Dir4 { None = -1, Right = 0, Up = 90, Left = 180, Down = 270 };
    enum class Dir8 {
        None = -1,
        Right = 0,
        UpperRight = 45,
        Up = 90,
        UpperLeft = 135,
        Left = 180,
        LowerLeft = 225,
        Down = 270,
        LowerRight = 315
    };

    class Point {
    public:
        static constexpr int STOCK_DELTAS = 16;

        // Where the pointer went down and where it went up.
        Vec2 Edge{}, Free{};
        // From Edge to Direct, and from PreDirect to Direct.
        Vec2 Line{}, Delta{};
        // Where it is held now and was a frame ago. A release leaves Direct at the last held position.
        Vec2 Direct{}, PreDirect{};
        Vec2 Flick{};

        void ClearDeltas() { deltaVecs = {}, deltaTimes = {}; }
        void PushDelta(float seconds);
        // Whether the pointer covered the distance within the last `flickTime` seconds.
        bool CheckFlick(float flickDistance, float flickTime) const;
        // The directions of those seconds, each weighted by how long it lasted.
        Vec2 GetFlickVec(float flickTime) const;

    private:
        std::vector<int> RecentSlots(float seconds) const;

        std::array<Vec2, STOCK_DELTAS> deltaVecs{};
        std::array<float, STOCK_DELTAS> deltaTimes{};
        int iFlick = 0;
    };

    static constexpr float SQR2 = 1.41421f;
    static constexpr float SwipeDistancePx = 100;

    // An optional arrow that stretches from the press point to the finger: a line along its object's x axis.
    Ref<LineRenderer> MouseObject;
    float flickDistancePx = 60;
    float flickSpeedSec = 0.3f;
    float tapSec = 0.5f;

    static TouchEvent Event() { return Now().event; }
    static bool IsTouching() { return Event().flags != TouchEvent::None; }
    static bool IsTouchEnter() { return Event().Has(TouchEvent::Begin); }
    static bool IsTouchExit() { return Event().Has(TouchEvent::Ended | TouchEvent::SwipeCancelled); }
    static bool IsTap() { return Event().Has(TouchEvent::Tapped); }
    static bool IsFlick() { return Flick4() != Dir4::None && Flick8() != Dir8::None; }

    static Dir4 Flick4() { return Now().flick4; }
    static Dir8 Flick8() { return Now().flick8; }
    static Dir4 Swipe4() { return Now().swipe4; }
    static Dir8 Swipe8() { return Now().swipe8; }
    static const Point& PointRaw() { return Now().pointRaw; }
    static const Point& PointPx() { return Now().pointPx; }
    static float DistanceRaw() { return Now().distanceRaw; }
    static float DistancePx() { return Now().distancePx; }
    static float SwipeDistanceRate() { return DistancePx() / SwipeDistancePx; }
    static float Angle() { return Now().angle; }
    static float FlickAngle() { return Now().flickAngle; }
    static float ScreenWidthPx() { return Now().screenPx.x; }
    static float ScreenHeightPx() { return Now().screenPx.y; }
    // Reference pixels to a screen pixel.
    static float ScreenScale() { return Now().screenScale; }

    static Dir4 Angle2Dir4(float angle);
    static Dir8 Angle2Dir8(float angle);
    static Vec2 GetUnitVec(Dir4 dir) { return GetUnitVec(static_cast<Dir8>(dir)); }
    static Vec2 GetUnitVec(Dir8 dir);
    // The same in the ground plane of a space whose y is up.
    static glm::vec3 GetUnitVecXZ(Dir4 dir) { return GetUnitVecXZ(static_cast<Dir8>(dir)); }
    static glm::vec3 GetUnitVecXZ(Dir8 dir) { return {GetUnitVec(dir).x, 0, GetUnitVec(dir).y}; }

    void ChangeScreenSize(float screenWidthPx, float screenHeightPx);
    void DebugDumpLastState() const;

private:
    struct Results {
        TouchEvent event;
        Dir4 flick4 = Dir4::None, swipe4 = Dir4::None;
        Dir8 flick8 = Dir8::None, swipe8 = Dir8::None;
        Point pointRaw, pointPx;
        float distanceRaw = 0, distancePx = 0, angle = 0, flickAngle = 0;
        Vec2 screenPx{720, 1280};
        float screenScale = 1;
    };
    struct EventChange {
        int frame;
        TouchEvent event;
    };
    struct ButtonState {
        int frame;
        bool wentDown, isHeld, wentUp;
    };

    static Results& Now() { return Local<Results>(); }

    int StepOrder() const override { return -3; }
    void OnCreate() override { ClaimInstance(); }
    void OnStart() override;
    void OnFrame() override;

    void CalcScreenScale();
    void FollowHeldPointer();
    void FollowRelease();
    void RecogniseFlick();
    void RecogniseSwipe();
    void ScaleToReference();
    void UpdateDragArrow();
    void RecordHistory(TouchEvent before);
    std::string DescribeState() const;

    Vec2 screenPx{720, 1280};
    float moveTime = 0;
    Rgba moOrgColor;
    std::vector<Vec2> moOrgVert;
    Ctrl ctrl;
    Dir4 lastFlick4 = Dir4::None;
    Dir8 lastFlick8 = Dir8::None;
    std::deque<EventChange> stateLog;
    std::deque<ButtonState> mouseInputLog;
};

}  // namespace hx::Qento
