#pragma once

#include "engine/scene/component.h"

namespace hx {

class ButtonDependencies;
class Image;
class Label;
class Number;
class OneShotAnimator;
struct LevelMaster;

// One entry of the chapter list: it shows a chapter's summary, and a click goes to that chapter's map.
class ChapterDataInject : public Component {
public:
    // The chapter's first level.
    const LevelMaster* startLevel = nullptr;
    Ref<Number> starCount, starMax, chapterNo;
    Ref<Label> levelName;
    Ref<Image> chapterIcon;
    // Shown on the chapter that the map is on.
    Ref<OneShotAnimator> playerPosition;
    Ref<ButtonDependencies> button;

private:
    void OnStart() override;
};

}  // namespace hx
