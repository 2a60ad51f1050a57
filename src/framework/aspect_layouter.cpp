/*
 * Applies the layout or picture that belongs to the screen's current base type. Both components
 * register with the AspectManager and take the current shape at once; later changes reach them
 * through ChangeAspect. AspectLayouter looks up its data by the suffix in the data's name and
 * matches records to elements by guid, while ImageAspectTool picks from a map that SetupImages
 * fills.
 */
#include "framework/aspect_layouter.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "framework/aspect_manager.h"
#include "framework/collections.h"
#include "framework/file_tag.h"
#include "framework/uv_image.h"

namespace hx {

AspectData* AspectLayouter::FindData(AspectType baseType) {
    const std::string suffix = AspectManager::Instance()->GetImageSuffixByBaseType(baseType);
    for (AspectData& data : AspectDatas) {
        // Points into AspectDatas, so it holds only until the vector grows.
        if (FileTag::GetNumberTag(data.name) == suffix) return &data;
    }
    return nullptr;
}

AspectData& AspectLayouter::DataFor(AspectType baseType) {
    if (AspectData* data = FindData(baseType)) return *data;
    AspectData& added = AspectDatas.emplace_back();
    // The name carries the suffix that FindData compares. The returned reference can be lost when
    // a later call adds another layout.
    added.name = object().name + "." + AspectManager::Instance()->GetImageSuffixByBaseType(baseType);
    return added;
}

void AspectLayouter::InitAspects() {
    if (const auto canvas = object().Get<Canvas>(); canvas && !canvas->worldCamera) {
        canvas->worldCamera = Camera::Main();
    }
    // Keeps a second call from registering and laying out again while the manager lives.
    if (manager) return;
    manager = AspectManager::Instance();
    manager->AddListener(this);
    // Listeners hear only of changes, so the present shape has to be applied by hand.
    ChangeAspect(manager->GetAspectInfo());
}

bool AspectLayouter::ChangeAspect(const AspectInfo& info) {
    AspectManager::UpdateCanvasScaler(*object().Get<CanvasScaler>(), info);
    // A base type without data leaves the elements as they are; the scaler is updated either way.
    if (const AspectData* data = FindData(info.baseType)) LoadAspect(info.baseType, *data);
    return true;
}

std::unordered_map<SerializableGuid, Ref<Object>> AspectLayouter::GetTargetObjects(const Object& root) {
    std::unordered_map<SerializableGuid, Ref<Object>> targets;
    // emplace keeps the first element when two have the same guid.
    for (const auto& element : root.GetAllBelow<AspectElement>()) targets.emplace(element->guid, element->object());
    return targets;
}

void AspectLayouter::LoadAspect(AspectType baseType, const AspectData& aspect) const {
    const auto targets = GetTargetObjects(object());
    for (const auto& record : aspect.RectTransforms) {
        // Records whose element is no longer below this object are skipped.
        if (const auto target = GetOrDefault(targets, record.guid)) record.Load(*target);
    }
    for (const auto& record : aspect.LayoutGroups) {
        const auto target = GetOrDefault(targets, record.guid);
        if (target && target->Get<LinearLayout>()) record.Load(*target->Get<LinearLayout>());
    }
    for (const auto& record : aspect.UVImages) {
        const auto target = GetOrDefault(targets, record.guid);
        if (target && target->Get<UVImage>()) record.Load(*target->Get<UVImage>());
    }
    Log::Info("Loaded Aspect : {0} - {1}", object().name,
              AspectManager::Instance()->GetImageSuffixByBaseType(baseType));
    // Runs after all three passes, so that the layouts work from the complete set of loaded
    // values.
    Layout::UpdateAll();
}

void ImageAspectTool::SetupImages(const std::vector<Picture>& pictures, std::string targetName) {
    const auto aspectMan = AspectManager::Instance();
    for (const Picture& picture : pictures) {
        const FileTag tag(picture.name());
        // The first picture's base name becomes the filter for all that follow.
        if (targetName.empty()) targetName = tag.baseName();
        const AspectType type = aspectMan->GetAspectBaseTypeFromImageSuffix(tag.numberTagStr());
        // Unknown suffixes come back as Free and are dropped. Of two pictures for one type the
        // later wins, and types from an earlier call stay unless replaced.
        if (type != AspectType::Free && tag.IsBaseName(targetName)) sprites[type] = picture;
    }
    // Registers only when a picture could be set now; otherwise later changes of shape do not
    // reach this image.
    if (ChangeAspect(aspectMan->GetAspectInfo())) aspectMan->AddListener(this);
}

bool ImageAspectTool::ChangeAspect(const AspectInfo& info) {
    const Picture picture = GetOrDefault(sprites, info.baseType);
    const auto target = object().Get<Image>();
    // Without a picture for this base type, the image keeps the one it has.
    if (!picture || !target) return false;
    target->sprite = picture;
    return true;
}

}  // namespace hx
