#pragma once

#include <optional>
#include <string>
#include <vector>

#include "flow/screens/level_data_inject.h"
#include "flow/template_restart.h"

namespace hx {

class Image;
class Label;
class LocaleTextInject;

// Shows a level's goals. Until the stage engine has checked them it shows none, and asks again in every frame.
class NormaInject : public TemplateRestart, public ILevelDataInject {
public:
    bool backSurface = false;
    // An image's child "Number" shows the count.
    std::vector<Ref<Image>> normaItems;
    Ref<Label> normaText;
    Ref<LocaleTextInject> normaTextLTI;

    void Restart() override;
    void LevelDataInject(int levelId, bool onBack) override;

private:
    void OnFrame() override;

    void Reserve(int levelId);
    void ShowCaption(std::string caption);

    std::optional<int> reserveLevelId;
};

}  // namespace hx
