#pragma once

#include <string>
#include <vector>

#include "engine/draw/picture.h"
#include "engine/scene/object.h"
#include "framework/serializable_guid.h"

namespace hx {

class LinearLayout;
class UVImage;

// Each of these three records takes an element's settings when it is made, and puts them back with Load.
struct SerializedRectTransform {
    SerializedRectTransform(SerializableGuid guid, const Object& rtf);
    void Load(Object& rtf) const;

    SerializableGuid guid;
    float localRotation;
    Vec2 localScale, anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
};

struct SerializedLayoutGroup {
    SerializedLayoutGroup(SerializableGuid guid, const LinearLayout& target);
    void Load(LinearLayout& target) const;

    SerializableGuid guid;
    Insets padding;
    Vec2 childAlignment;
    float spacing;
    bool childControlWidth, childControlHeight, isVertical;
    bool isChildOrder = false;
};

struct SerializedUVImage {
    SerializedUVImage(SerializableGuid guid, const UVImage& uvi);
    void Load(UVImage& uvi) const;

    SerializableGuid guid;
    Picture sourceImage;
    // The image's four corners in its own order, so each holds the corner before the one it is named after.
    Vec2 uvLt, uvRt, uvRb, uvLb;
};

// How a screen's elements are laid out on one base type. The numeric tag of its name says which.
struct AspectData {
    std::string name;
    std::vector<SerializedRectTransform> RectTransforms;
    std::vector<SerializedLayoutGroup> LayoutGroups;
    std::vector<SerializedUVImage> UVImages;

    void Merge(const AspectData& src);
};

}  // namespace hx
