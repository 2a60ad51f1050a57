#pragma once

#include "flow/screens/achievement_window.h"

namespace hx {

// Lets a button rebuild the achievement list.
class RefreshButton : public Component {
public:
    void UseRefreshButton() {
        const auto window = AchievementWindow::Instance();
        window->RemoveAchievementClones();
        window->RefreshAchievementDisplay();
    }
};

}  // namespace hx
