#pragma once

#include "engine/ui/image.h"
#include "framework/control_dependencies.h"

namespace hx {

// The companion of the image on its object.
class ImageDependencies : public ControlDependencies {
public:
    Ref<Image> GetImage() const { return object().Get<Image>(); }
    Picture sprite() const { return GetImage()->sprite; }
    void sprite(Picture picture) const { GetImage()->sprite = picture; }
    void SetNativeSize() const { GetImage()->SetNativeSize(); }

    // Needs both of its objects.
    void SetOnOff(bool on) const {
        if (onObject && offObject) ShowOnOff(on);
    }
};

}  // namespace hx
