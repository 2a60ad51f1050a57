#pragma once

#include <span>
#include <string>

#include "engine/scene/node.h"

namespace hx {

// The developer's panel of the rules, debug flags and shapes. It keeps its controls and the environment's values in
// step, and like those it outlives the reloads. It sits on the object of GameEnv.
class SettingsPanel : public Component {
public:
    // The control "TapBlock" is a toggle for isTapBlock, and "TraceMin" a slider for numTraceMin.
    struct Row {
        const char* group;
        std::string name;
        // The line that explains it; a control without one explains nothing.
        const char* help = nullptr;
        // The ends of a slider; a toggle has none.
        int min = 0;
        int max = 0;

        bool IsSlider() const { return max > min; }
    };
    static std::span<const Row> Rows();

private:
    void OnStart() override;
    void OnFrameEnd() override;

    Node FindInSetting(std::string_view path) const {
        return Node(*SettingScrollView).Find("Viewport/Content").Find(path);
    }
    Node ControlOf(const Row& row) const { return FindInSetting(row.group).Find(row.name); }
    void Bind(const Row& row);
    void Show(const Row& row);
    void BindPresets();
    void BindShapes();

    Ref<Object> SettingScrollView;
};

}  // namespace hx
