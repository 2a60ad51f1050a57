#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace hx {

// The menu of the current level's texts, colours, goals and scores. Every change goes straight into the level in
// memory. It sits on the object of LevelDesignManager, and starts after that.
class LevelEditMenu : public Component {
public:
    void OnButton_Setting(bool off);
    void Set_Description(const std::string& text);

private:
    void OnStart() override { EditMenu_Start(); }

    void EditMenu_Start();
    Node FindInSetting(std::string_view path) const;

    // None of these fires a control's event, so showing a level never changes it.
    void Set_LevelParamAndUIByLevelId(int id);
    void ShowNumber(const std::string& path, std::string_view caption, int num);
    void ShowText(const std::string& path, std::string text);

    void InitDropdown_NormaTargets();
    void InitEvent();
    void InitNormaEvents();
    void InitScoreEvents();
    void BindSlider(const std::string& path, const std::string& caption, const std::function<void(int)>& store);
    void Delete();
    void Duplicate();
};

}  // namespace hx
