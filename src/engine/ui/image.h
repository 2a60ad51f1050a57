#pragma once

#include "engine/draw/picture.h"
#include "engine/ui/graphic.h"

namespace hx {

// Fills its object's rectangle with a picture, or with its plain colour when it has none. The borders of a sliced
// picture keep their size.
class Image : public Graphic {
public:
    // Which way the shown share grows: from the left or clockwise from twelve o'clock.
    enum class Fill { None, Horizontal, Radial };

    Image() = default;
    explicit Image(Picture picture) : sprite(picture) {}

    Picture sprite;
    // Shows the whole picture undistorted, as large as fits.
    bool preserveAspect = false;
    bool flipX = false;
    Fill fill = Fill::None;
    float fillAmount = 1;

    // Gives the object the picture's own size.
    void SetNativeSize();

    void Draw(DrawList& list, const Placement& placement) const override;
};

}  // namespace hx
