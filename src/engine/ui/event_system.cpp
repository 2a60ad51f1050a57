/*
 * Turns the pointer into calls on handlers. Step drives Press, Move and Release; a press settles
 * who receives presses, clicks and drags, and the later calls go to those same objects. Targets
 * are the drawn graphics in reverse order, so what is drawn last is touched first, and each event
 * climbs from its target to the nearest object with a fitting handler. HitsAt and
 * ReachableControls use the same tests without changing the state of the press.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/guarded.h"
#include "engine/device/input.h"
#include "engine/draw/draw_order.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"

namespace hx {
namespace {

template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Object& object) {
    // References are gathered before any handler is called, because a handler may add or remove
    // components while Send is still going through them.
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object.components()) {
        if (component->IsRunning() && dynamic_cast<Handler*>(component.get())) handlers.emplace_back(*component);
    }
    return handlers;
}

// The hit object itself comes first. A null hit, or no handler up to the root, gives null.
template <class Handler>
Ref<Object> Receiver(Ref<Object> hit) {
    Object* at = hit.Get();
    while (at && HandlersOn<Handler>(*at).empty()) at = at->parent();
    return at;
}

template <class Handler, class Param, class Arg>
void Send(Ref<Object> receiver, void (Handler::*method)(Param), Arg arg) {
    if (!receiver) return;
    for (const Ref<Component>& handler : HandlersOn<Handler>(*receiver)) {
        if (handler) Guarded(handler.Get(), [&] { (dynamic_cast<Handler&>(*handler).*method)(arg); });
    }
}

// One panel group that lets touches through, on the object or anywhere above it, is enough to rule
// the graphic out, whatever the groups nearer to it say.
bool TakesTouches(const Shown& shown) {
    const auto* graphic = dynamic_cast<const Graphic*>(shown.drawable);
    if (!graphic || !graphic->isTouchTarget) return false;
    for (const Object* at = &graphic->object(); at; at = at->parent()) {
        if (const auto* panel = at->Peek<PanelGroup>(); panel && !panel->blocksTouches) return false;
    }
    return true;
}

// The front one first.
std::vector<Shown> TouchTargets() {
    std::vector<Shown> targets = InDrawOrder(Scene::Current());
    std::erase_if(targets, std::not_fn(TakesTouches));
    std::ranges::reverse(targets);
    return targets;
}

bool Covers(const Shown& target, Vec2 world) {
    // The clip is tested in world space and the rectangle in the object's own. An object scaled to
    // nothing has no inverse, so it covers no point.
    const Affine& toWorld = target.placement.toWorld;
    return target.clip.Contains(world) && toWorld.Determinant() != 0 &&
           target.placement.rect.Contains(toWorld.Inverse()(world));
}

Ref<Object> TopHit(Vec2 point) {
    const auto hits = EventSystem::HitsAt(point);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace

Vec2 PointerEvent::In(const Object& object) const {
    // The position is in screen pixels and reaches the object's space by way of the world, which
    // takes a main camera.
    return object.ToWorld().Inverse()(Camera::Main()->ScreenToWorld(position));
}

std::vector<Ref<Object>> EventSystem::HitsAt(Vec2 point) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !camera->PixelRect().Contains(point)) return {};
    const Vec2 world = camera->ScreenToWorld(point);
    std::vector<Ref<Object>> hits;
    for (const Shown& target : TouchTargets()) {
        if (Covers(target, world)) hits.emplace_back(target.drawable->object());
    }
    return hits;
}

Ref<Object> EventSystem::ClickReceiver(Ref<Object> hit) { return Receiver<ClickHandler>(hit); }

void EventSystem::SendClick(Ref<Object> receiver, const PointerEvent& event) {
    Send(receiver, &ClickHandler::OnClick, event);
}

// Tries each usable control at the centre of its visible part, and keeps it if a press there would
// reach it. A label in front that belongs to the control does no harm, since Receiver climbs from
// it to the control; something unrelated over the centre rules it out.
std::vector<EventSystem::Reachable> EventSystem::ReachableControls() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !Instance() || !Instance()->IsRunning()) return {};

    const std::vector<Shown> targets = TouchTargets();
    std::vector<Reachable> reachable;
    for (const Shown& target : targets) {
        Object& object = target.drawable->object();
        auto* control = object.Peek<Control>();
        // Other graphics on the same object are passed over, so they do not list its control
        // again.
        if (control != target.drawable || !control->IsInteractable()) continue;
        const Rect inView = object.WorldBounds().Intersection(target.clip).Intersection(camera->WorldRect());
        const Vec2 pixels = camera->WorldToScreen(inView.max) - camera->WorldToScreen(inView.min);
        // The smaller side decides: a strip of 200 by 3 pixels is left out.
        if (std::min(pixels.x, pixels.y) < 4) continue;

        const auto front =
            std::ranges::find_if(targets, [&](const Shown& other) { return Covers(other, inView.Centre()); });
        if (front != targets.end() && Receiver<PressHandler>(front->drawable->object()) == &object) {
            reachable.push_back({control, camera->WorldToScreen(inView.Centre())});
        }
    }
    // The targets ran from front to back, so this returns to draw order.
    std::ranges::reverse(reachable);
    return reachable;
}

void EventSystem::Step() {
    const Ref<EventSystem> system = Instance();
    if (!system) return;
    const Input& input = Input::Current();
    if (!system->IsRunning()) {
        // Disabled in the middle of a press: the handlers still hear the release, but no click
        // follows.
        if (system->isHeld) system->Release(false);
        return;
    }

    // A press takes the whole step. If the pointer is already up again, isHeld stays set and the
    // next step without a new press releases it.
    if (input.wentDown) {
        system->Press(input.pointer);
    } else if (system->isHeld) {
        system->Move(input.pointer);
        if (!input.isHeld) system->Release(true);
    }
    if (input.wheel != Vec2{}) Send(Receiver<WheelHandler>(TopHit(input.pointer)), &WheelHandler::OnWheel, input.wheel);
}

void EventSystem::Press(Vec2 point) {
    const Ref<Object> hit = TopHit(point);
    isHeld = true;
    event = {.position = point, .pressPosition = point};
    // These may be three different objects: a button can take the press and the click while a view
    // around it takes the drag.
    pressed = Receiver<PressHandler>(hit);
    clicked = Receiver<ClickHandler>(hit);
    dragged = Receiver<DragHandler>(hit);

    const Ref<Control> control = pressed ? pressed->Get<Control>() : nullptr;
    // Set before the handlers run, so they can already read it. An input field that loses its
    // place here ends its editing in its next OnFrame.
    selected = control && control->IsInteractable() ? pressed : nullptr;
    Send(pressed, &PressHandler::OnPress, event);
    Send(dragged, &DragHandler::OnDragReady, event);
}

void EventSystem::Move(Vec2 point) {
    event.delta = point - event.position;
    event.position = point;
    if (!dragged || event.delta == Vec2{}) return;

    if (!event.isDragging) {
        // Measured from where the press began, so slow movement adds up: with a threshold of 10,
        // steps of 4 pixels in one direction start the drag at the third.
        if (glm::distance(point, event.pressPosition) < dragThreshold) return;
        event.isDragging = true;
        Send(dragged, &DragHandler::OnBeginDrag, event);
        // When another object takes over the drag, the press is withdrawn: it is released early
        // and can no longer click. Clearing the reference keeps Release from sending OnRelease a
        // second time.
        if (pressed != dragged) {
            clicked = nullptr;
            Send(std::exchange(pressed, nullptr), &PressHandler::OnRelease, event);
        }
    }
    Send(dragged, &DragHandler::OnDrag, event);
}

void EventSystem::Release(bool mayClick) {
    isHeld = false;
    Send(pressed, &PressHandler::OnRelease, event);
    // The target is looked up afresh, so sliding off before letting go cancels the click, while
    // ending on another child of the same receiver still counts.
    if (mayClick && clicked && ClickReceiver(TopHit(event.position)) == clicked) SendClick(clicked, event);
    // isDragging stays set until the next Press makes a new event, so the release and click
    // handlers above can still read it.
    if (event.isDragging) Send(dragged, &DragHandler::OnEndDrag, event);
}

}  // namespace hx
