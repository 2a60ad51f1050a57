/*
 * Turns mech group names into indexes and back through one list that starts with "None" and "Exit"
 * and grows when a group is made from a new text, so later groups are numbered in the order of
 * their first use.
 */
#include "data/mech_group.h"

#include <algorithm>
#include <vector>

#include "engine/core/local.h"
#include "engine/core/text_scan.h"

namespace hx {
namespace {

struct KnownGroups {
    std::vector<std::string> names{"None", "Exit"};
};

std::vector<std::string>& GroupNames() { return Local<KnownGroups>().names; }

}  // namespace

MechGroup::MechGroup(std::string str) {
    if (str.empty()) return;
    groupStr = std::move(str);
    auto& names = GroupNames();
    if (std::ranges::find(names, groupStr) == names.end()) names.push_back(groupStr);
}

MechGroup::MechGroup(int index) {
    if (index >= 0 && index < COUNTNUM()) groupStr = GroupNames()[index];
}

MechGroup MechGroup::Exit() { return MechGroup("Exit"); }

int MechGroup::COUNTNUM() { return int(GroupNames().size()); }

MechGroup::operator int() const {
    const auto& names = GroupNames();
    const auto found = std::ranges::find(names, groupStr);
    return found != names.end() ? int(found - names.begin()) : 0;
}

int MechType::SuffixNum() const {
    // In "Exit2" the last non-digit is at 3, so parsing starts at 4. With digits alone, npos + 1
    // wraps to 0 and the whole name is parsed.
    const size_t firstDigit = typeStr.find_last_not_of("0123456789") + 1;
    return ParseNumber<int>(typeStr.substr(firstDigit)).value_or(1);
}

}  // namespace hx
