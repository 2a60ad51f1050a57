/*
 * Opens and closes the achievement list and fills it from the controller on the same object. Rows
 * are pooled: closing only hides them, and opening refills them in order and spawns more when they
 * run out.
 */
#include "flow/screens/achievement_window.h"

#include <algorithm>

#include "data/achievement_controller.h"
#include "engine/anim/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "flow/screens/achievement_clone.h"

namespace hx {

void AchievementWindow::OnCreate() {
    Register();
    WindowUI_SetActive(false);
    windowUI->object().SetActive(true);
    // Rows that already sit under the holder join the pool and are hidden until the list is first
    // opened.
    UpdateCloneList();
    RemoveAchievementClones();
}

void AchievementWindow::SwitchWindow(std::optional<bool> force) {
    isOpen = force.value_or(!isOpen);
    WindowUI_SetActive(isOpen);
    if (isOpen) {
        RefreshAchievementDisplay();
    } else {
        RemoveAchievementClones();
    }
}

void AchievementWindow::WindowUI_SetActive(bool active) {
    windowUI->object().alpha = 1;
    windowUI->blocksTouches = active;
    if (const auto animator = windowUI->object().Get<Animator>()) {
        // The opposite trigger is cleared first, so that one left over from a quick toggle does
        // not stay set beside the new one.
        animator->ResetTrigger(active ? TrgClose : TrgOpen);
        animator->SetTrigger(active ? TrgOpen : TrgClose);
    }
}

void AchievementWindow::RefreshAchievementDisplay() {
    UpdateCloneList();
    RemoveAchievementClones();
    size_t row = 0;
    for (const Achievement& achievement : object().Get<AchievementController>()->achievements) {
        if (achievement.invisible()) continue;
        // With 3 pooled rows and 5 visible achievements, the first 3 are reused and 2 are spawned.
        // Rows beyond the last achievement stay hidden.
        if (row == clones.size()) {
            clones.emplace_back(Spawn<AchievementClone>(achievementCloneTemplate, &achievementHolder->object()));
        }
        AchievementClone& clone = *clones[row++];
        // The row keeps this pointer and reads it in its next frame, so the controller's list must
        // not move its elements meanwhile.
        clone.myAchievement = &achievement;
        clone.Restart();
        clone.object().SetActive(true);
    }
}

void AchievementWindow::RemoveAchievementClones() {
    for (const auto& clone : clones) clone->object().SetActive(false);
}

void AchievementWindow::UpdateCloneList() {
    for (const Object* row : achievementHolder->object().children()) {
        const auto clone = row->Get<AchievementClone>();
        // Spawned rows are children of the holder too, so without this check they would enter the
        // pool twice.
        if (std::ranges::find(clones, clone) == clones.end()) clones.push_back(clone);
    }
}

}  // namespace hx
