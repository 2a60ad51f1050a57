/*
 * Shows one stage tile as cleared, open or locked. OnCreate looks the parts up by path, so it must
 * run before any setter, and the child names must match those paths. The setters may then fill in
 * the number, the click action and the clear state in any order, since none reads what another
 * wrote.
 */
#include "flow/screens/select_stage_button.h"

#include "data/player_data.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "framework/number.h"

namespace hx {

void SelectStageButton::OnCreate() {
    const Node root = object();
    clearNumber = root.Find("stagetile/clearNumber");
    disableNumber = root.Find("stagetile/cantselectNumber");
    clearButton = root.Find("stagetile/clear");
    unclearButton = root.Find("stagetile/unclear");
    disableButton = root.Find("stagetile/cantselect");
    rating1 = root.Find("rating/rating1");
    rating2 = root.Find("rating/rating2");
    rating3 = root.Find("rating/rating3");
}

void SelectStageButton::SetLevelNumber(int n) {
    number = n;
    clearNumber->SetValue(n);
    disableNumber->SetValue(n);
}

void SelectStageButton::SetButtonAction(const Entity& owner, const std::function<void()>& action) {
    clearButton->onClick.Replace(owner, action);
    unclearButton->onClick.Replace(owner, action);
}

void SelectStageButton::SetClearInfo(const ClearInfo& info) {
    // Clearing outranks the selectable flag: a cleared stage stays open even when it is not
    // selectable. Exactly one of the three buttons ends up active, and the number shown is the one
    // that goes with it.
    const bool isCleared = info.clear > 0;
    const bool isLocked = !isCleared && !info.selectable;
    clearButton->object().SetActive(isCleared);
    unclearButton->object().SetActive(!isCleared && !isLocked);
    disableButton->object().SetActive(isLocked);
    clearNumber->object().SetActive(!isLocked);
    disableNumber->object().SetActive(isLocked);
    // A level outside 1 to 3, such as 0, hides all three.
    rating1->SetActive(info.starLevel == 1);
    rating2->SetActive(info.starLevel == 2);
    rating3->SetActive(info.starLevel == 3);
}

}  // namespace hx
