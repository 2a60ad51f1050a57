/*
 * Queues a toast for each visible achievement it is told of and shows them singly. The frame
 * handler starts the next toast only while showAchievementUI is false, and the routine holds that
 * flag for displayTime seconds.
 */
#include "flow/screens/achievement_display.h"

#include "data/achievement.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/sound.h"

namespace hx {

void AchievementDisplay::OnCreate() { displayUI->object().SetActive(false); }

void AchievementDisplay::DisplayAchievement(const Achievement& ach) {
    if (ach.invisible()) return;
    Log::Info("DisplayAchievement:{0}", ach.description());
    // The text is copied here, because the toast may wait behind others before it is shown.
    queue.push_back({ach.description(), ach.reward().GetImage()});
}

void AchievementDisplay::OnFrame() {
    if (showAchievementUI || queue.empty()) return;
    StartRoutine(ShowToast(std::move(queue.front())));
    queue.pop_front();
}

Routine AchievementDisplay::ShowToast(Toast toast) {
    showAchievementUI = true;
    displayText->text = toast.text;
    itemIcon->sprite = toast.icon;
    displayUI->object().SetActive(true);
    PlayOneShot(Sound::ミッション達成);
    co_yield WaitForSeconds{float(displayTime)};

    displayUI->object().SetActive(false);
    // Lowering the flag lets OnFrame take the next toast from the queue.
    showAchievementUI = false;
}

}  // namespace hx
