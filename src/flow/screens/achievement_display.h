#pragma once

#include <deque>
#include <string>

#include "engine/draw/picture.h"
#include "engine/scene/component.h"

namespace hx {

class Achievement;
class Image;
class Label;
class PanelGroup;

// The toast that announces completed achievements, one after the other.
class AchievementDisplay : public Component {
public:
    Ref<PanelGroup> displayUI;
    Ref<Label> displayText;
    Ref<Image> itemIcon;
    // In seconds.
    int displayTime = 3;

    void DisplayAchievement(const Achievement& ach);

private:
    struct Toast {
        std::string text;
        Picture icon;
    };

    void OnCreate() override;
    void OnFrame() override;

    Routine ShowToast(Toast toast);

    bool showAchievementUI = false;
    std::deque<Toast> queue;
};

}  // namespace hx
