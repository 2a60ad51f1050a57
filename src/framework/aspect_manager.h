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

    // Authored settings, from which the table of shapes is made. Sizes are in reference pixels.
    int iPhonePShort = 720;
    int iPhonePLong = 1280;
    int iPhoneXPLong = 1440;
    int AndroidPShort = 730;
    int ATabPShort = 750;
    int iPadPShort = 900;
    int ATabPLong = 1200;
    int iPadLShort = 960;
    int iPadLLong = 1280;
    int iPhoneLShort = 828;
    int ATabLLong = 1325;
    int iPhoneLLong = 1472;
    // Reference pixels to a unit of the world.
    int PixelsPerUnit = 100;
    float NineBase_iPhoneXP = 18;
    float NineBase_iPhoneP = 16;
    float NineBase_AndroidP = 14.8f;
    float NineBase_ATabP = 14.4f;
    float NineBase_iPadP = 12;
    float NineBase_iPadL = 6.75f;
    float NineBase_ATabL = 5.624f;
    float NineBase_iPhoneL = 5.0625f;

    // Makes the table of shapes from the settings, unless it stands. Every look-up makes it first, so a template that
    // changes the settings must do so before it asks.
    void InitAspectDic() const;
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
    void OnCreate() override { InitAspectDic(); }
    void OnStart() override;
    void OnFrame() override;

    const AspectInfo& Shape(AspectType type) const;
    static void EnableEventSystem(bool enabled);
    void TellListeners(const AspectInfo& info);

    // iPhoneXP first and iPhoneL last, whatever the ratios; a suffix that two shapes share finds the first.
    mutable std::vector<AspectInfo> shapes;
    AspectType aspectType = AspectType::iPhoneP;
    // The ratio of the screen, and the one that the view was last adapted to.
    float nineBaseAspect = 16;
    float framedAspect = 16;
    std::vector<Ref<Component>> aspectChanges;
};

}  // namespace hx
