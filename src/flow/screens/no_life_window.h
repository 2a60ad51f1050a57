#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hx {

class ButtonDependencies;

// The window that offers hearts for a video. Its object has a panel group and an animator.
class NoLifeWindow : public Component {
public:
    Ref<ButtonDependencies> Btn_WatchMovie;
    std::string moviePlacementId = "rewardedVideo";
    std::string trgWindowClose = "TrgOut";

private:
    void OnStart() override;
    void OnFrame() override;

    void WatchMovie();
};

}  // namespace hx
