/*
 * Keeps one instance for each template name and switches it on or off. The static SetActive passes
 * the request to the keeper, if there is one, and SetActiveI sends it on to Activate or
 * Deactivate. Both work on templateInfos, which also remembers instances that are only hidden.
 */
#include "flow/template_keeper.h"

#include "engine/prelude.h"

namespace hx {

void TemplateKeeper::OnCreate() { ClaimPersistentInstance(); }

void TemplateKeeper::SetActive(const Template& recipe, bool value, bool keep, bool resident) {
    if (const auto keeper = Instance()) keeper->SetActiveI(recipe, value, keep, resident);
}

void TemplateKeeper::SetActiveI(const Template& recipe, bool value, bool keep, bool resident) {
    if (value) {
        // With resident set, a request to hide does nothing at all.
        Activate(recipe, resident);
    } else if (!resident) {
        Deactivate(recipe, keep);
    }
}

void TemplateKeeper::Activate(const Template& recipe, bool resident) {
    Ref<TemplateRestart> instance = GetInstance(recipe);
    const bool isNew = !instance;
    // An entry whose reference is null counts as new as well, and is refilled under the same name.
    if (isNew) templateInfos[recipe.name].instance = instance = Spawn<TemplateRestart>(recipe);

    instance->object().SetActive(true);
    if (!isNew && resident) return;
    // Restart reaches each TemplateRestart that GetAll finds on the instance, not just the one
    // stored in the entry.
    for (const auto& part : instance->object().GetAll<TemplateRestart>()) part->Restart();
}

void TemplateKeeper::Deactivate(const Template& recipe, bool keep) {
    const Ref<TemplateRestart> instance = GetInstance(recipe);
    if (instance) instance->object().SetActive(false);
    // A kept instance stays in the map, so the next Activate reuses it instead of spawning
    // another.
    if (keep) return;
    if (instance) instance->object().Destroy();
    templateInfos.erase(recipe.name);
}

Ref<TemplateRestart> TemplateKeeper::GetInstance(const Template& recipe) const {
    const auto found = templateInfos.find(recipe.name);
    return found == templateInfos.end() ? nullptr : found->second.instance;
}

void TemplateKeeper::DumpTemplateInfos(std::string_view method) const {
    Log::Info("{0}:{1}", method, templateInfos.size());
    for (const auto& [name, info] : templateInfos) Log::Info("{0}:{1}", name, info.instance);
}

}  // namespace hx
