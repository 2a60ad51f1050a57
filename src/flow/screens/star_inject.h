#pragma once

#include "flow/screens/level_data_inject.h"
#include "framework/template_restart.h"

namespace hx {

class Animator;

// Shows a level's stars: as one of three objects, or through an animator's integer "Rating".
class StarInject : public TemplateRestart, public ILevelDataInject {
public:
    bool backSurface = false;
    Ref<Object> rating1, rating2, rating3;
    // The best stars of the save, in place of those of the stage just played.
    bool UseSaveData = false;
    Ref<Animator> starAnimator;

    void Restart() override;
    void LevelDataInject(int levelId, bool onBack) override;

private:
    void OnFrame() override;

    int starLevel = 0;
    bool playDone = false;
};

}  // namespace hx
