#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "framework/aspect_info.h"

namespace hx {

class CanvasScaler;

// Sorts the screen into one of eight shapes, and adapts the camera, the canvases, the gestures and its listeners to
// it. It sits on the object "AspectCamera".
class AspectManager : public Component {
public:
    // A canvas with this tag, and without an AspectLayouter, has its scaler set from here.
    static constexpr const char* canvasTag = "AspectCanvas";

    // Null when the scene has none.
    static Ref<AspectManager> Instance();

    // By rising ratio.
    std::vector<AspectInfo> shapes{
        {5.0625f, AspectType::iPhoneL, AspectType::iPhoneL, 1472, 828, true, true},
        {5.624f, AspectType::ATabL, AspectType::iPhoneL, 1325, 828, true, true},
        {6.75f, AspectType::iPadL, AspectType::iPadL, 1280, 960, true, true},
        {12, AspectType::iPadP, AspectType::ATabP, 900, 1200, true, true},
        {14.4f, AspectType::ATabP, AspectType::ATabP, 750, 1200, true, true},
        {14.8f, AspectType::AndroidP, AspectType::ATabP, 730, 1200, true, false},
        {16, AspectType::iPhoneP, AspectType::iPhoneXP, 720, 1280, false, false},
        {18, AspectType::iPhoneXP, AspectType::iPhoneXP, 720, 1440, false, false},
    };

    // Measures the screen and gives the nearest shape. Unless forced, an unchanged ratio gives the current one.
    AspectType CheckAspectType(bool isForce);
    void UpdateAspectType();
    AspectType GetAspectType() const { return aspectType; }
    AspectType GetAspectBaseType() const { return Shape(aspectType).baseType; }
    // The current shape, with its unmatched side fitted to the real screen.
    AspectInfo GetAspectInfo() const;
    static void UpdateCanvasScaler(CanvasScaler& scaler, const AspectInfo& info);

    // A listener must be a component, and is dropped when it is destroyed.
    void AddListener(IAspectChange* listener);
    void RemoveListener(IAspectChange* listener);

    // The numeric tag of layouts and pictures that are made for a shape. Free stands for the current base type.
    std::string GetImageSuffixByBaseType(AspectType type) const;
    AspectType GetAspectBaseTypeFromImageSuffix(std::string_view suffix) const;

    // While it is stopped, no control hears the pointer.
    void StopEventSystem() const { EnableEventSystem(false); }
    void StartEventSystem() const { EnableEventSystem(true); }

private:
    void OnStart() override;
    void OnFrame() override;

    const AspectInfo& Shape(AspectType type) const;
    static void EnableEventSystem(bool enabled);
    void TellListeners(const AspectInfo& info);

    AspectType aspectType = AspectType::iPhoneP;
    // The ratio of the screen, and the one that the view was last adapted to.
    float nineBaseAspect = 16;
    float framedAspect = 16;
    std::vector<Ref<Component>> aspectChanges;
};

}  // namespace hx
