/*
 * Looks up recipes by name and builds objects from them, with the scene holding back OnCreate
 * until the build is done.
 */
#include "engine/scene/template.h"

#include "engine/engine.h"

namespace hx {

void Templates::Add(std::string name, Template::Builder build) {
    if (Has(name)) throw std::logic_error("two templates are named \"" + name + "\"");
    builders.emplace(std::move(name), std::move(build));
}

const Template::Builder& Templates::Get(std::string_view name) const {
    const auto found = builders.find(name);
    if (found == builders.end()) throw std::logic_error("no template is named \"" + std::string(name) + "\"");
    return found->second;
}

Object& Spawn(const Template& recipe, Object* parent) {
    Engine& engine = Engine::Current();
    // The recipe's own function goes before the named one. An unknown name throws here, before any
    // object exists.
    const Template::Builder& build = recipe.build ? recipe.build : engine.templates.Get(recipe.name);
    Object& root = engine.scene.Create(recipe.name, parent);
    try {
        engine.scene.Build([&] { build(root); });
    } catch (...) {
        // Takes away the half-built object with all its children before the error goes on.
        root.DestroyNow();
        throw;
    }
    return root;
}

}  // namespace hx
