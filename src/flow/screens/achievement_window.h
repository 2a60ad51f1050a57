#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/template.h"

namespace hx {

class AchievementClone;
class LayoutGroup;
class PanelGroup;

// The list of achievements. It sits on the object of the AchievementController, and reuses its rows.
class AchievementWindow : public Component, public Registered<AchievementWindow> {
public:
    Ref<PanelGroup> windowUI;
    Template achievementCloneTemplate;
    Ref<LayoutGroup> achievementHolder;
    std::string TrgOpen, TrgClose;

    // Opens or closes the list; without a value, whichever it is not.
    void SwitchWindow(std::optional<bool> force = {});
    bool isShowing() const { return isOpen; }

    void RefreshAchievementDisplay();
    void RemoveAchievementClones();

private:
    void OnCreate() override;

    void WindowUI_SetActive(bool active);
    void UpdateCloneList();

    bool isOpen = false;
    std::vector<Ref<AchievementClone>> clones;
};

}  // namespace hx
