/*
 * Copies layout settings out of live elements into records and writes them back later. Each record
 * carries the guid by which its element is found again, and Load does not check that it was given
 * the right one. A constructor and its Load must cover the same fields, or a setting is lost on
 * the way. Merge joins the records of two layouts.
 */
#include "framework/aspect_data.h"

#include "framework/hv_layout_group.h"
#include "framework/uv_image.h"

namespace hx {

SerializedRectTransform::SerializedRectTransform(SerializableGuid guid, const Object& rtf)
    : guid(std::move(guid)),
      localRotation(rtf.rotation),
      localScale(rtf.scale),
      anchorMin(rtf.anchorMin),
      anchorMax(rtf.anchorMax),
      anchoredPosition(rtf.position),
      sizeDelta(rtf.size),
      pivot(rtf.pivot) {}

void SerializedRectTransform::Load(Object& rtf) const {
    rtf.rotation = localRotation;
    rtf.scale = localScale;
    rtf.anchorMin = anchorMin;
    rtf.anchorMax = anchorMax;
    rtf.position = anchoredPosition;
    rtf.size = sizeDelta;
    rtf.pivot = pivot;
}

SerializedLayoutGroup::SerializedLayoutGroup(SerializableGuid guid, const LinearLayout& target)
    : guid(std::move(guid)),
      padding(target.padding),
      childAlignment(target.childAlignment),
      spacing(target.spacing),
      childControlWidth(target.childControlWidth),
      childControlHeight(target.childControlHeight),
      isVertical(target.isVertical) {
    // Only an HVLayoutGroup has this setting; for other layouts the record keeps its default,
    // false.
    if (const auto* group = dynamic_cast<const HVLayoutGroup*>(&target)) isChildOrder = group->isChildOrder;
}

void SerializedLayoutGroup::Load(LinearLayout& target) const {
    target.padding = padding;
    target.childAlignment = childAlignment;
    target.spacing = spacing;
    target.childControlWidth = childControlWidth;
    target.childControlHeight = childControlHeight;
    target.isVertical = isVertical;
    // The same test on the way back, so a record can also be loaded into a layout without the
    // setting.
    if (auto* group = dynamic_cast<HVLayoutGroup*>(&target)) group->isChildOrder = isChildOrder;
}

SerializedUVImage::SerializedUVImage(SerializableGuid guid, const UVImage& uvi)
    : guid(std::move(guid)),
      sourceImage(uvi.sourceImage),
      uvLt(uvi.uvLb),
      uvRt(uvi.uvLt),
      uvRb(uvi.uvRt),
      uvLb(uvi.uvRb) {}

void SerializedUVImage::Load(UVImage& uvi) const {
    uvi.sourceImage = sourceImage;
    uvi.uvLb = uvLt;
    uvi.uvLt = uvRt;
    uvi.uvRt = uvRb;
    uvi.uvRb = uvLb;
}

void AspectData::Merge(const AspectData& src) {
    const auto append = [](auto& records, const auto& more) {
        // Records with the same guid are not combined. Those of src come last, so they win when
        // the lists are applied in order. src must be another object, since a vector cannot insert
        // a range of itself.
        records.insert(records.end(), more.begin(), more.end());
    };
    append(RectTransforms, src.RectTransforms);
    append(LayoutGroups, src.LayoutGroups);
    append(UVImages, src.UVImages);
}

}  // namespace hx
