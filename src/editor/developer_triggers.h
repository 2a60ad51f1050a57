#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "framework/serializable_guid.h"

namespace hx {

// The section of the settings panel that sets the catalogue's developer triggers. Each of its children is a row with
// the button "Go", and the controls of that trigger's values.
class DeveloperTriggers : public Component {
    void OnStart() override;

    void ListChoices();
    int NumberIn(std::string_view path) const;
    int ChoiceIn(std::string_view path) const;

    // By the options of their dropdowns.
    std::vector<SerializableGuid> units, targets;
};

}  // namespace hx
