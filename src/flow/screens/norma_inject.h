#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "flow/screens/level_data_inject.h"
#include "framework/template_restart.h"

namespace hx {

class Image;
class Label;
class LocaleTextInject;
struct NormaVanish;

// Shows a level's goals. Until the stage engine has checked them it shows none, and asks again in every frame.
class NormaInject : public TemplateRestart, public ILevelDataInject {
public:
    bool backSurface = false;
    // An image's child "Number" shows the count.
    std::vector<Ref<Image>> normaItems;
    Ref<Label> normaText;
    Ref<LocaleTextInject> normaTextLTI;
    // Lets the looks dress an image for its kind of goal.
    Signal<Image&, const NormaVanish&> onShowGoal;

    void Restart() override;
    void LevelDataInject(int levelId, bool onBack) override;

private:
    void OnFrame() override;

    void Reserve(int levelId);
    void ShowCaption(std::string caption);

    std::optional<int> reserveLevelId;
};

}  // namespace hx
