/*
 * Connects the rows of the panel to the debug fields of MasterManager. OnStart fills the dropdowns
 * and then binds the buttons. A press reads the row's controls and stores the request in those
 * fields, without carrying it out here. Dropdown choices are indexes into units and targets, so
 * ListChoices has to fill these lists in step with the options.
 */
#include "editor/developer_triggers.h"

#include "data/level_data.h"
#include "data/master_manager.h"
#include "data/mech_data.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "framework/text_util.h"

namespace hx {

void DeveloperTriggers::OnStart() {
    ListChoices();
    // The trigger is copied into the listener and runs on the press, so it sees the values entered
    // by then.
    const auto bind = [this](const char* row, auto trigger) {
        Node(object()).Find(row).Find("Go").Get<Button>().onClick.Listen(
            *this, [trigger] { trigger(*MasterManager::Instance()); });
    };
    bind("DecStamina", [](MasterManager& master) { master.debugDecStamina = true; });
    bind("RecoverMovie", [](MasterManager& master) { master.debugRecoverMovie = true; });
    // This request has no flag beside it; the number alone carries it.
    bind("InfinityStamina",
         [this](MasterManager& master) { master.debugAddInfinityStamina = NumberIn("InfinityStamina/Value"); });
    bind("AddCoin", [this](MasterManager& master) {
        master.debugAddCoin = true;
        master.debugAddCoinValue = NumberIn("AddCoin/Value");
    });
    bind("UnlockUnit", [this](MasterManager& master) {
        master.debugUnlockUnit = true;
        master.debugUnlockUnitGuid = units.at(ChoiceIn("UnlockUnit/Unit"));
    });
    bind("IncAchievement", [this](MasterManager& master) {
        // The type and the target come from two other rows, Requirement and RequirementTarget.
        master.debugIncAchivement = true;
        master.debugIncAchivementType = EnumValues<Require::Type>().at(ChoiceIn("Requirement/Type"));
        master.debugIncAchivementGuid = targets.at(ChoiceIn("RequirementTarget/Target"));
        master.debugIncAchivementCount = NumberIn("IncAchievement/Value");
    });
}

void DeveloperTriggers::ListChoices() {
    const auto master = MasterManager::Instance();
    const auto offer = [this](const char* path, std::string option) {
        Node(object()).Find(path).Get<Dropdown>().options.push_back(std::move(option));
    };
    // Adding the option and its guid together keeps their indexes equal. Options already present
    // in the dropdown would shift them.
    const auto offerTarget = [&](std::string option, SerializableGuid guid) {
        offer("RequirementTarget/Target", std::move(option));
        targets.push_back(std::move(guid));
    };

    for (const UnitMaster* unit : master->GetUnitMasters(true)) {
        offer("UnlockUnit/Unit", unit->unitName);
        units.push_back(unit->guid);
    }
    // The order of EnumValues is the order of the options, which lets the listener turn the index
    // back into a type.
    for (const Require::Type type : EnumValues<Require::Type>()) offer("Requirement/Type", std::string(EnumName(type)));
    // The first option carries a default guid. Mechs follow and then levels, so with 3 mechs the
    // first level has index 4.
    offerTarget("-", {});
    for (const MechMaster& mech : master->mechdbArray()) offerTarget(mech.type.typeStr, mech.guid);
    for (const auto& level : master->leveldbArray) offerTarget(level->levelName, level->guid);
}

int DeveloperTriggers::NumberIn(std::string_view path) const {
    // Text that does not parse as a number counts as 0.
    return ParseDigits(Node(object()).Find(path).Get<InputField>().text()).value_or(0);
}

int DeveloperTriggers::ChoiceIn(std::string_view path) const {
    return Node(object()).Find(path).Get<Dropdown>().value();
}

}  // namespace hx
