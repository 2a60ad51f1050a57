#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "framework/aspect_data.h"
#include "framework/aspect_info.h"

namespace hx {

class AspectManager;

// Marks an object that the layouts of the AspectLayouter above it know.
class AspectElement : public Component {
public:
    SerializableGuid guid;
};

// Sets the scaler of the canvas on its object, and lays its elements out, for the current shape of the screen.
class AspectLayouter : public Component, public IAspectChange {
public:
    std::vector<AspectData> AspectDatas;

    // For templates: the layout of a base type, added when there is none yet.
    AspectData& DataFor(AspectType baseType);

    void InitAspects();
    bool IsAlive() const override { return bool(life()); }
    bool ChangeAspect(const AspectInfo& info) override;
    void LoadAspect(AspectType baseType, const AspectData& aspect) const;
    static std::unordered_map<SerializableGuid, Ref<Object>> GetTargetObjects(const Object& root);

private:
    void OnStart() override { InitAspects(); }
    // A canvas that outlives a reload has to find the new scene's camera and manager.
    void OnFrame() override {
        if (!manager) InitAspects();
    }

    AspectData* FindData(AspectType baseType);

    Ref<AspectManager> manager;
};

// Gives the image on its object the picture that was made for the current base type.
class ImageAspectTool : public Component, public IAspectChange {
public:
    // Takes the pictures with that base name, or with the first one's, by the suffixes in their numeric tags.
    void SetupImages(const std::vector<Picture>& pictures, std::string targetName = {});
    bool IsAlive() const override { return bool(life()); }
    bool ChangeAspect(const AspectInfo& info) override;

private:
    std::map<AspectType, Picture> sprites;
};

}  // namespace hx
