/*
 * Sorts the screen into one of a table of known shapes by its height for a width of 9, and fits
 * the game to it. OnStart and OnFrame measure through CheckAspectType, which stores the ratio in
 * nineBaseAspect; UpdateAspectType then hands the resulting AspectInfo to the camera, canvases,
 * touch input and listeners. framedAspect holds the ratio last handed out, so that OnFrame can
 * tell how far the screen has moved from it.
 */
#include "framework/aspect_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/device/screen.h"
#include "engine/prelude.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "framework/aspect_camera.h"
#include "framework/aspect_layouter.h"
#include "framework/collections.h"
#include "framework/debug.h"
#include "framework/touch.h"

namespace hx {
namespace {

// In screen pixels; UpdateAspectType converts it by the touch scale.
constexpr float dragThresholdPx = 10;
constexpr float leastFilled = 0.95f;

// The tolerance is relative and the comparison strict, so two zeros do not count as equal.
bool Approximately(float a, float b) { return std::abs(b - a) < 1e-6f * std::max(std::abs(a), std::abs(b)); }

// Joined without a separator: 640 by 960 gives "640960".
std::string SuffixOf(const AspectInfo& shape) { return Format("{0}{1}", shape.width, shape.height); }

AspectType Chosen(std::string_view reason, AspectType type) {
    Log::Info(reason, type);
    return type;
}

}  // namespace

Ref<AspectManager> AspectManager::Instance() {
    // Looked up anew on each call, so after a scene change the new scene's manager is found, or
    // null if it has none.
    const auto camera = Scene::Current().Find("AspectCamera");
    return camera ? camera->Get<AspectManager>() : nullptr;
}

void AspectManager::OnStart() {
    // Forced, since there is no earlier measurement whose type could be reused.
    aspectType = CheckAspectType(true);
    UpdateAspectType();
}

// Within one shape the view keeps its frame between bars, but only while they are thin: a window can be dragged much
// further than devices of one shape differ.
void AspectManager::OnFrame() {
    const AspectType type = CheckAspectType(false);
    // Must follow CheckAspectType, which refreshes nineBaseAspect. With 16 framed, 15.5 gives 0.97
    // and is left alone; 15 gives 0.94 and is framed again. framedAspect moves only then, so small
    // steps add up.
    const float filled = std::min(nineBaseAspect, framedAspect) / std::max(nineBaseAspect, framedAspect);
    if (std::exchange(aspectType, type) != type || filled < leastFilled) UpdateAspectType();
}

void AspectManager::InitAspectDic() const {
    if (!shapes.empty()) return;
    using enum AspectType;
    // Columns follow AspectInfo: ratio, type, base type, width, height, matchHeight, rotationLP.
    // Rows with one base type share the side that their canvases keep, so a single layout serves
    // them. Each base type needs a row of its own, because Shape looks it up.
    shapes = {
        {NineBase_iPhoneXP, iPhoneXP, iPhoneXP, iPhonePShort, iPhoneXPLong, false, false},
        {NineBase_iPhoneP, iPhoneP, iPhoneXP, iPhonePShort, iPhonePLong, false, false},
        {NineBase_AndroidP, AndroidP, ATabP, AndroidPShort, ATabPLong, true, false},
        {NineBase_ATabP, ATabP, ATabP, ATabPShort, ATabPLong, true, true},
        {NineBase_iPadP, iPadP, ATabP, iPadPShort, ATabPLong, true, true},
        {NineBase_iPadL, iPadL, iPadL, iPadLLong, iPadLShort, true, true},
        {NineBase_ATabL, ATabL, iPhoneL, ATabLLong, iPhoneLShort, true, true},
        {NineBase_iPhoneL, iPhoneL, iPhoneL, iPhoneLLong, iPhoneLShort, true, true},
    };
}

AspectType AspectManager::CheckAspectType(bool isForce) {
    InitAspectDic();
    // 1080 by 1920 gives 16, and 1920 by 1080 gives 5.0625.
    const float ratio = 9 * Screen::Current().Size().y / Screen::Current().Size().x;
    // An unchanged screen ends here, which spares the sorting and logging in each frame.
    if (!isForce && Approximately(ratio, nineBaseAspect)) return aspectType;
    nineBaseAspect = ratio;
    Log::Info("AspectChange: 9:{0:00.0}", ratio);

    // Sorts a copy, because suffix lookup takes the first match in the table's own order.
    std::vector<AspectInfo> byRatio = shapes;
    std::ranges::stable_sort(byRatio, {}, &AspectInfo::nineBase);
    // Starts at 0 with the smallest shape's type, so a ratio below the whole table gets that shape
    // whichever side is nearer.
    AspectInfo below{.nineBase = 0, .type = byRatio.front().type};
    for (const AspectInfo& shape : byRatio) {
        if (Approximately(ratio, shape.nineBase)) return Chosen("Approximately!{0}", shape.type);
        if (ratio <= shape.nineBase) {
            Log::Info("nb{0},pre{1},now{2}", ratio, below.nineBase, shape.nineBase);
            // The nearer neighbour wins, and a tie goes to the upper one: between 12 and 16, a
            // ratio of 13 picks 12 and 14 picks 16.
            const bool isNearerBelow = shape.nineBase - ratio > ratio - below.nineBase;
            return isNearerBelow ? Chosen("Select Pre{0}", below.type) : Chosen("Select Now{0}", shape.type);
        }
        below = shape;
    }
    return Chosen("Select Last{0}", below.type);
}

const AspectInfo& AspectManager::Shape(AspectType type) const {
    InitAspectDic();
    // A type without a row, such as Free, makes at() throw.
    return shapes.at(std::ranges::find(shapes, type, &AspectInfo::type) - shapes.begin());
}

AspectInfo AspectManager::GetAspectInfo() const {
    AspectInfo info = Shape(aspectType);
    if (Approximately(info.nineBase, nineBaseAspect)) return info;
    // Between the known shapes, the side that canvases keep stays and the other follows the real
    // ratio. A kept width of 640 at ratio 18 gives a height of 1280; a kept height of 1280 at
    // ratio 16 gives a width of 720.
    info.nineBase = nineBaseAspect;
    if (info.matchHeight) {
        info.width = int(std::lrint(float(info.height) * 9 / nineBaseAspect));
    } else {
        info.height = int(std::lrint(float(info.width) * nineBaseAspect / 9));
    }
    return info;
}

void AspectManager::UpdateAspectType() {
    const AspectInfo info = GetAspectInfo();
    framedAspect = info.nineBase;
    const auto camera = object().Get<AspectCamera>();
    camera->ChangeAspectRate(9, info.nineBase);
    // The reference height in world units, so one reference pixel keeps its size in the world
    // whatever the shape.
    camera->ChangeFOV(float(info.height) / float(PixelsPerUnit));

    for (const auto& canvas : Scene::Current().FindTagged(canvasTag)) {
        const auto scaler = canvas->Get<CanvasScaler>();
        // Canvases with an AspectLayouter are left out here; they set their own scaler when
        // TellListeners reaches them.
        if (scaler && !canvas->Get<AspectLayouter>()) UpdateCanvasScaler(*scaler, info);
    }
    Qento::Touch::Instance()->ChangeScreenSize(float(info.width), float(info.height));
    Screen::Current().allowsPortrait = true;
    Screen::Current().allowsLandscape = info.rotationLP;
    TellListeners(info);

    if (const auto debug = Qento::Debug::Instance()) debug->ChangeScreenSize();
    // Rounded up, so a scale of 3 gives 4 rather than 3.
    EventSystem::Instance()->dragThreshold = std::ceil(dragThresholdPx / Qento::Touch::ScreenScale());
}

void AspectManager::UpdateCanvasScaler(CanvasScaler& scaler, const AspectInfo& info) {
    scaler.referenceResolution = {info.width, info.height};
    scaler.matchWidthOrHeight = info.matchHeight ? 1 : 0;
    Log::Info("canvasScale : {0}: {1} : (9:{2}) : match:{3}", scaler.object().name, scaler.referenceResolution,
              info.nineBase, info.matchHeight);
}

void AspectManager::TellListeners(const AspectInfo& info) {
    // A listener may add another.
    for (const Ref<Component>& listener : std::vector(aspectChanges)) {
        Component* component = listener.Get();
        // The list holds components, so the interface is reached by a cast across; a null
        // reference yields null and is skipped.
        auto* change = dynamic_cast<IAspectChange*>(component);
        if (!change || !change->IsAlive()) continue;
        // The result is only logged; a listener that returns false stays registered.
        const bool result = change->ChangeAspect(info);
        Log::Info("ChangeAspect {0} result:{1}", TypeName(typeid(*component)), result);
    }
}

void AspectManager::AddListener(IAspectChange* listener) {
    // Clears out references that have become null, so the list does not grow with each reload.
    std::erase(aspectChanges, nullptr);
    // A listener must also be a Component, or this cast throws.
    const Ref<Component> component = dynamic_cast<Component&>(*listener);
    if (!Contains(aspectChanges, component)) aspectChanges.push_back(component);
}

void AspectManager::RemoveListener(IAspectChange* listener) {
    std::erase(aspectChanges, Ref<Component>(dynamic_cast<Component*>(listener)));
}

std::string AspectManager::GetImageSuffixByBaseType(AspectType type) const {
    // Free stands for whatever GetAspectBaseType gives at the moment.
    return SuffixOf(Shape(type == AspectType::Free ? GetAspectBaseType() : type));
}

AspectType AspectManager::GetAspectBaseTypeFromImageSuffix(std::string_view suffix) const {
    InitAspectDic();
    const auto found = std::ranges::find(shapes, suffix, SuffixOf);
    // Gives the matching row's own type, not its base type.
    return found == shapes.end() ? AspectType::Free : found->type;
}

void AspectManager::EnableEventSystem(bool enabled) {
    if (const auto events = EventSystem::Instance()) events->SetEnabled(enabled);
}

}  // namespace hx
