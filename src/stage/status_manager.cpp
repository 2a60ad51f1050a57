/*
 * Sets the stage's status up afresh, keeps steps and moves, and gives the verdict that ends play.
 * Restart zeroes the moves, the goal counts and the gauge's maximum, so SetLevelNorma has to come
 * after it. The verdict reads the goal counts, the moves left and the run of shuffles. The unit
 * panel lives on the head-up display, while the developer's counters sit on this object's own
 * canvas.
 */
#include "stage/status_manager.h"

#include <algorithm>

#include "data/game_env.h"
#include "data/master_manager.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/screens/hud_canvas.h"
#include "framework/number.h"
#include "skills/skill.h"

namespace hx {

void StatusManager::Restart() {
    const Node canvas = Node(object()).Find("Canvas");
    SetSteps(0);
    InitCounters();
    unitSkillCountDic.clear();
    canvas.Find("Moves").Get<Label>().text = "Moves:";
    SetMoves(0);

    canvas.Find("Norma/NormaText").Get<Label>().text = "もくひょう";
    // Sized before the loop because SetNorma reads the old count with at(), which throws past the
    // end.
    numNormas.assign(Norma::VanishMax, 0);
    for (int i = 0; i < Norma::VanishMax; ++i) SetNorma(i, 0, nullptr);
    InitScore();

    canvas.Find("Shuffle").Get<Button>().onClick.Replace(*this, [] { MasterManager::Instance()->TrgShuffle(); });
    DebugStatusView(GameEnv::Instance()->isDebugStatus);
    InitEditView();
    DebugEditUIView(GameEnv::Instance()->IsEditing());
}

// Builds the counter lines once; a later Restart returns at the first check, or the mech lines
// would be created again. Counters are added in enum order, so a color or group number is also its
// index in the vector.
void StatusManager::InitCounters() {
    if (!anBlocks.empty()) return;
    const auto add = [](std::vector<Counter>& counters, Node line) {
        counters.emplace_back(line->name.substr(0, 1), line).Set(0);
    };
    const Node canvas = Node(object()).Find("Canvas");
    for (int color = 0; color < int(Block::Color::COUNTNUM); ++color) {
        const std::string name = Block::GetCamelColorName(Block::Color(color));
        add(anBlocks, canvas.Find("Blocks").Find(name));
        add(anUnits, canvas.Find("Units").Find(name));
    }

    const Node original = canvas.Find("Mechs/Orig").Hidden();
    for (int group = 0; group < MechGroup::COUNTNUM(); ++group) {
        const Node line = canvas.Find("Mechs").Child(MechGroup(group).groupStr).Size(original->size);
        line.Add<Label>("", original.Get<Label>().style);
        add(anMechs, line);
    }
}

void StatusManager::Counter::Set(int value) {
    count = value;
    line->text = Format("{0}: {1}", letter, count);
}

void StatusManager::SetSteps(int num) {
    numSteps = num;
    const Node line = Node(object()).Find("Canvas/Steps");
    line.Get<Label>().text = "Steps:";
    line.Find("Number").Get<Number>().SetValue(num);
}

// A level with steps of 0 shows as unlimited on every call, but the infinity flag holds for this
// call alone. numMoves still falls below zero in such a level, which CheckStatus allows for.
void StatusManager::SetMoves(int num, bool infinity) {
    numMoves = num;
    const bool isUnlimited = infinity || (normaNow && normaNow->steps == 0);
    HUDCanvas::Instance()->movesNumber->SetValue(num, false, isUnlimited);
}

// Met goals are tested first, so clearing the last goal with the last move wins. Running out of
// moves loses only where steps is above 0.
StatusCheckResult StatusManager::CheckStatus() const {
    if (AreAllNormasMet()) return StatusCheckResult::Sucess;
    if (normaNow && normaNow->steps > 0 && numMoves <= 0) return StatusCheckResult::Failure;
    return IsFailureCauseShuffle() ? StatusCheckResult::FailureCauseShuffle : StatusCheckResult::None;
}

void StatusManager::IncContinuousShuffleCount() { Log::Info("Shuffle:{0}", ++continuousShuffleCount); }

bool StatusManager::IsFailureCauseShuffle() const {
    return continuousShuffleCount >= MasterManager::Instance()->generalSettings.ShuffleGameOverCount;
}

int StatusManager::GetUnitSkillCount(const SerializableGuid& guid) const {
    const auto found = unitSkillCountDic.find(guid);
    return found == unitSkillCountDic.end() ? 0 : found->second;
}

// An empty function leaves that button's earlier handler in place. Without needDecide the decide
// button is hidden and the rest of its setup is skipped.
void StatusManager::OpenUnitStatus(Ref<Skill> s, bool available, bool needDecide, std::function<void()> decideFunc,
                                   std::function<void()> cancelFunc) {
    const Ref<HUDCanvas> hud = HUDCanvas::Instance();
    hud->UnitSkillDescription->text = s->description();
    hud->UnitSkillImage->sprite = s->GetSkillImage();
    if (cancelFunc) hud->UnitSkillCancel->onClick.Replace(*this, std::move(cancelFunc));

    Button& decide = *hud->UnitSkillDecide;
    decide.object().SetActive(needDecide);
    if (!needDecide) return;
    if (decideFunc) decide.onClick.Replace(*this, std::move(decideFunc));
    decide.interactable = available;
}

void StatusManager::DisableUnitStatusDecideButton() { HUDCanvas::Instance()->UnitSkillDecide->interactable = false; }

void StatusManager::DebugStatusView(bool isView) {
    // isStatusView starts empty, which equals neither true nor false, so the first call always
    // applies its value.
    if (std::exchange(isStatusView, isView) == isView) return;
    for (const char* name : {"Steps", "Blocks", "Units", "Enemies", "Mechs"}) {
        Node(object()).Find("Canvas").Find(name)->SetActive(isView);
    }
}

}  // namespace hx
