#pragma once

#include <map>
#include <string>

#include "engine/scene/template.h"
#include "framework/singleton_behaviour.h"
#include "framework/template_restart.h"

namespace hx {

// Makes the one live instance of each screen from its template, and shows, restarts and removes it. A resident screen
// is restarted only when it is made, and stays until the scene is loaded again.
class TemplateKeeper : public SingletonBehaviour<TemplateKeeper> {
public:
    static void SetActive(const Template& recipe, bool value, bool keep, bool resident);
    void SetActiveI(const Template& recipe, bool value, bool keep, bool resident);

    Ref<TemplateRestart> GetInstance(const Template& recipe) const;
    bool IsExist(const Template& recipe) const { return templateInfos.contains(recipe.name); }
    void DumpTemplateInfos(std::string_view method) const;

private:
    struct TemplateInfo {
        Ref<TemplateRestart> instance;
    };

    void OnCreate() override;
    void Activate(const Template& recipe, bool resident);
    void Deactivate(const Template& recipe, bool keep);

    std::map<std::string, TemplateInfo> templateInfos;
};

}  // namespace hx
