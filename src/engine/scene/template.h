#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/node.h"

namespace hx {

// A recipe for an object with its children and components. Content hands one to a component with its build function;
// a data file gives just the name, which is looked up among the engine's Templates.
struct Template {
    using Builder = std::function<void(Node root)>;

    std::string name;
    Builder build;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Template& other) const { return name == other.name; }
    std::string ToString() const { return name; }
};

// The templates that can be asked for by name.
class Templates {
public:
    // Throws when the name is taken.
    void Add(std::string name, Template::Builder build);
    bool Has(std::string_view name) const { return builders.contains(name); }
    // Throws when there is none of that name.
    const Template::Builder& Get(std::string_view name) const;
    const auto& All() const { return builders; }

private:
    std::map<std::string, Template::Builder, std::less<>> builders;
};

// Builds a template as the last child of `parent`, or at the top level, and then runs its components' OnCreate in the
// order in which they were added. The object has the template's name.
Object& Spawn(const Template& recipe, Object* parent = nullptr);

// The same, for the T on its root.
template <class T>
T& Spawn(const Template& recipe, Object* parent = nullptr) {
    return Node(Spawn(recipe, parent)).Get<T>();
}

}  // namespace hx
