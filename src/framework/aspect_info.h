#pragma once

namespace hx {

// The shapes of screen that the game is drawn for; P is portrait and L landscape. Free is none of them.
enum class AspectType { Free, iPhoneXP, iPhoneP, iPhoneL, AndroidP, iPadL, iPadP, ATabL, ATabP };

struct AspectInfo {
    // The screen's height when its width is 9.
    float nineBase = 0;
    AspectType type = AspectType::Free;
    // The shape whose layouts it uses: iPhoneXP, ATabP, iPadL or iPhoneL.
    AspectType baseType = AspectType::Free;
    // In reference pixels.
    int width = 0;
    int height = 0;
    // Canvases keep the reference height, or else the width.
    bool matchHeight = false;
    // The device may be turned to landscape.
    bool rotationLP = false;
};

// A component that adapts to the shape of the screen.
class IAspectChange {
public:
    // A listener that is gone is skipped.
    virtual bool IsAlive() const = 0;
    virtual bool ChangeAspect(const AspectInfo& info) = 0;

protected:
    ~IAspectChange() = default;
};

}  // namespace hx
