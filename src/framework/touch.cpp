/*
 * Turns the pointer input of a frame into press, drag, flick, swipe and tap results, kept in one
 * shared Results that the static getters read. OnFrame first follows the pointer in raw screen
 * pixels, then recognises the gestures, and then scales the points to reference pixels. A flick is
 * judged by the latest movements, which Point keeps in a ring, while swipes and taps are judged by
 * the straight line from the press.
 */
#include "framework/touch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/draw/line_renderer.h"
#include "engine/scene/camera.h"
#include "framework/debug.h"

namespace hx::Qento {
namespace {

constexpr Rgba moMouseOverColor{0, 0, 1, 1};

// The middle of the sector that holds the angle, in degrees; a sector includes its lower bound.
int SectorOf(float angle, int sectorDegrees) {
    if (angle < 0) angle += 360;
    // Adding a half before the floor puts each direction in the middle of its sector: with sectors
    // of 90 degrees, 50 gives floor(1.06) = 1 and so 90, while 44 gives 0.
    const int middle = int(std::floor(angle / float(sectorDegrees) + 0.5f)) * sectorDegrees;
    // Angles just under a full turn round up to 360, which no enumerator has: 350 becomes 360 here
    // and then 0.
    return middle > 0 && middle < 360 ? middle : 0;
}

}  // namespace

Touch::Dir4 Touch::Angle2Dir4(float angle) { return static_cast<Dir4>(SectorOf(angle, 90)); }

Touch::Dir8 Touch::Angle2Dir8(float angle) { return static_cast<Dir8>(SectorOf(angle, 45)); }

Vec2 Touch::GetUnitVec(Dir8 dir) {
    // None is -1 and would otherwise be taken for an angle.
    if (dir == Dir8::None) return {};
    const int degrees = static_cast<int>(dir);
    return glm::round(Direction(float(degrees))) * (degrees % 90 == 0 ? 1 : SQR2);
}

void Touch::ChangeScreenSize(float screenWidthPx, float screenHeightPx) {
    screenPx = {screenWidthPx, screenHeightPx};
    CalcScreenScale();
}

void Touch::CalcScreenScale() {
    const Vec2 scale = screenPx / Screen::Current().Size();
    // The larger ratio wins. For a reference of 720 by 1280, a screen of 1440 by 3120 gives 0.5
    // and 0.41, so the scale is 0.5.
    Now().screenScale = std::max(scale.x, scale.y);
    Now().screenPx = screenPx;
}

void Touch::OnStart() {
    // The results are not members and may hold values from before this component. Clearing them
    // also resets the scale to 1, so it is calculated again right after.
    Now() = {};
    CalcScreenScale();
    if (!Scene::Current().FindFirst<Debug>()) object().Add<Debug>();
    if (MouseObject) {
        moOrgColor = MouseObject->color;
        // UpdateDragArrow rebuilds the arrow from these points, so they are copied before anything
        // stretches it.
        moOrgVert = MouseObject->points;
        MouseObject->SetEnabled(false);
    }
}

void Touch::OnFrame() {
    Results& now = Now();
    // Events last one frame. The previous ones are kept aside so that RecordHistory can tell
    // whether they changed.
    const TouchEvent before = std::exchange(now.event, {});
    now.flick4 = Dir4::None;
    now.flick8 = Dir8::None;
    CalcScreenScale();

    if (Input::Current().isHeld) FollowHeldPointer();
    if (Input::Current().wentUp) {
        // The release has to be stored before the flick is judged, because it adds the last entry
        // to the ring.
        FollowRelease();
        RecogniseFlick();
    }
    RecogniseSwipe();
    ScaleToReference();
    if (MouseObject) UpdateDragArrow();

    RecordHistory(before);
    if (Debug::IsPrinting()) Debug::Dputs(DescribeState());
    ctrl.Update();
}

void Touch::FollowHeldPointer() {
    Point& point = Now().pointRaw;
    point.PreDirect = std::exchange(point.Direct, Input::Current().pointer);
    Now().event.flags |= TouchEvent::Moved;
    moveTime += Time::Delta();

    if (Input::Current().wentDown) {
        // A new press has no earlier position. Making all three equal gives a first movement of
        // zero instead of a jump from where the last touch ended.
        point.Edge = point.PreDirect = point.Direct;
        // Movements of the previous touch must not count towards a flick of this one.
        point.ClearDeltas();
        Now().event.flags |= TouchEvent::Begin;
        moveTime = 0;
    }
    point.PushDelta(Time::Delta());
}

void Touch::FollowRelease() {
    Point& point = Now().pointRaw;
    point.Free = Input::Current().pointer;
    // The release adds a movement of zero, but its frame time still uses up part of the flick
    // window.
    point.PreDirect = point.Direct;
    point.PushDelta(Time::Delta());
    Now().event.flags |= TouchEvent::Ended;
}

void Touch::RecogniseFlick() {
    Results& now = Now();
    now.pointRaw.Flick = {};
    // The limit is in reference pixels and the movements are raw, so it is converted: 60 at a
    // scale of 0.5 asks for 120 raw pixels.
    if (now.pointRaw.CheckFlick(flickDistancePx / now.screenScale, flickSpeedSec)) {
        now.pointRaw.Flick = now.pointRaw.GetFlickVec(flickSpeedSec);
        now.flickAngle = AngleOf(now.pointRaw.Flick);
        now.flick4 = Angle2Dir4(now.flickAngle);
        now.flick8 = Angle2Dir8(now.flickAngle);
    }
    // The frame's own flick is cleared at the next step; these copies last until the next release,
    // for the debug text.
    lastFlick4 = now.flick4;
    lastFlick8 = now.flick8;
}

void Touch::RecogniseSwipe() {
    Results& now = Now();
    now.distanceRaw = glm::length(now.pointRaw.Line);
    now.distancePx = now.distanceRaw * now.screenScale;
    now.angle = AngleOf(now.pointRaw.Line);
    now.swipe4 = IsTouching() ? Angle2Dir4(now.angle) : Dir4::None;
    now.swipe8 = IsTouching() ? Angle2Dir8(now.angle) : Dir8::None;

    // A release less than 100 reference pixels from the press is no swipe, and it is a tap as well
    // if the press was short: 80 pixels in 0.2 seconds sets both flags. The rate is derived from
    // distancePx, so it has to be read before that is zeroed.
    if (now.event.Has(TouchEvent::Ended) && SwipeDistanceRate() < 1) {
        now.distancePx = 0;
        now.event.flags |= TouchEvent::SwipeCancelled;
        if (moveTime < tapSec) now.event.flags |= TouchEvent::Tapped;
    }
}

void Touch::ScaleToReference() {
    Results& now = Now();
    for (Vec2 Point::* vector :
         {&Point::Edge, &Point::Free, &Point::Line, &Point::Delta, &Point::Direct, &Point::PreDirect, &Point::Flick}) {
        // The ring of movements is not copied, so flicks can be judged only on the raw point.
        now.pointPx.*vector = now.pointRaw.*vector * now.screenScale;
    }
}

void Touch::UpdateDragArrow() {
    const bool isHeld = Input::Current().isHeld;
    MouseObject->SetEnabled(isHeld);
    MouseObject->color = isHeld ? moMouseOverColor : moOrgColor;
    if (!isHeld) return;

    const Vec2 start = Camera::Main()->ScreenToWorld(PointRaw().Edge);
    const Vec2 stretch = Camera::Main()->ScreenToWorld(PointRaw().Direct) - start;
    MouseObject->object().SetWorldPosition(start);
    MouseObject->object().SetWorldRotation(AngleOf(stretch));
    // Starts from the original points each time, or the stretch would add up from frame to frame.
    MouseObject->points = moOrgVert;
    for (Vec2& point : MouseObject->points) {
        // Points right of the origin form the tip and move, the others stay at the press point:
        // with a stretch of 3, an x of 1 becomes 4.
        if (point.x > 0) point.x += glm::length(stretch);
    }
}

void Touch::Point::PushDelta(float seconds) {
    Delta = Direct - PreDirect;
    Line = Direct - Edge;
    deltaVecs[iFlick] = Delta;
    deltaTimes[iFlick] = seconds;
    // Leaves iFlick at the slot to write next, so the newest entry is the one before it. Once the
    // ring is full, the oldest entry is overwritten.
    iFlick = (iFlick + 1) % STOCK_DELTAS;
}

// Newest first, up to and including the frame that crosses the time.
std::vector<int> Touch::Point::RecentSlots(float seconds) const {
    std::vector<int> slots;
    for (int age = 1; age <= STOCK_DELTAS; ++age) {
        // Adding the size keeps the remainder from going negative: with iFlick at 0, age 1 gives
        // slot 15.
        const int slot = (iFlick - age + STOCK_DELTAS) % STOCK_DELTAS;
        // ClearDeltas sets the times to 0, so a zero marks the end of what this press has stored.
        if (deltaTimes[slot] == 0) break;
        slots.push_back(slot);
        seconds -= deltaTimes[slot];
        if (seconds <= 0) break;
    }
    return slots;
}

bool Touch::Point::CheckFlick(float flickDistance, float flickTime) const {
    const std::vector<int> slots = RecentSlots(flickTime);
    Vec2 sum{};
    // Adds vectors, not lengths, so a movement to the right and back again cancels out and is no
    // flick.
    for (const int slot : slots) sum += deltaVecs[slot];
    if (glm::length(sum) < flickDistance) return false;

    std::string trace;
    for (const int slot : slots) trace += Format("{0}:{1}:{2}\n", slot, deltaTimes[slot], deltaVecs[slot]);
    Log::Info(trace + Format("totaldist:{0} >= flickdist:{1}", glm::length(sum), flickDistance));
    return true;
}

Vec2 Touch::Point::GetFlickVec(float flickTime) const {
    Vec2 sum{};
    std::string trace;
    for (const int slot : RecentSlots(flickTime)) {
        const Vec2 move = deltaVecs[slot];
        // Only the direction and the duration count, not the speed: a frame of 0.02 seconds adds a
        // length of 0.2 however far the pointer went. A zero movement is passed through because it
        // cannot be normalised.
        const Vec2 weighted = move == Vec2{} ? move : glm::normalize(move) * (deltaTimes[slot] * 10);
        sum += weighted;
        trace += Format("{0}:{1}:{2}=>{3}\n", slot, deltaTimes[slot], move, weighted);
    }
    Log::Info(trace + Format("flickvec:{0}", sum));
    return sum;
}

}  // namespace hx::Qento
