/*
 * Sets up the StatusManager with the builders of its effects, and beneath it a canvas of small
 * texts for developers. The builders are only stored here and run when an effect is made.
 * AddCounters lays out the columns of counts, while the moves, the goal text and the Shuffle
 * button follow the debug flag in GameEnv.
 */
#include "content/editor/editor_screens.h"
#include "content/hud/hud_parts.h"
#include "content/hud/hud_screens.h"
#include "content/ui/ui.h"
#include "data/game_env.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

constexpr Vec2 lineSize{72, 22};

Node DeveloperText(Node parent, std::string name, std::string text = "") {
    return ui::Text(parent, std::move(text), ui::Outlined(17)).Named(std::move(name)).Size(lineSize);
}

Node CounterColumn(Node canvas, const char* name, float x) {
    const Node column = ui::Column(canvas, 0).Named(name).Pivot(Anchor::top).At(Anchor::topLeft, {x, -260});
    DeveloperText(column, "Heading", name);
    return column;
}

void AddCounters(Node canvas) {
    const Node steps = DeveloperText(canvas, "Steps").At(Anchor::topLeft, {44, -240});
    ui::Number(steps, ui::Digits::White, 22, TextAlign::Left).At(Anchor::right, {});
    // The columns stand 72 apart, at 44, 116 and 188, which is the width of lineSize; a wider line
    // needs wider steps. Rows run in the order of the color's value and stop before COUNTNUM. They
    // get a name but no text yet.
    for (const Node column : {CounterColumn(canvas, "Blocks", 44), CounterColumn(canvas, "Units", 116)}) {
        for (int color = 0; color < int(Block::Color::COUNTNUM); ++color) {
            DeveloperText(column, Block::GetCamelColorName(Block::Color(color)));
        }
    }
    DeveloperText(CounterColumn(canvas, "Mechs", 188), "Orig");
    canvas.Child("Enemies");
}

}  // namespace

void BuildStatusManager(Node root) {
    auto& status = root.Add<StatusManager>();
    status.normaEffectTemplate = {"NormaEffect", BuildGoalParticle};
    // The two score entries share one builder and differ only in the flag that picks the larger
    // gold digits.
    status.scoreEffects = {{"ScoreEffect", [](Node popup) { BuildScorePopup(popup, false); }},
                           {"BonusScoreEffect", [](Node popup) { BuildScorePopup(popup, true); }},
                           {"ChainEffect", BuildPraise}};

    const Node canvas = ui::Screen(root.Child("Canvas"), SortingLayer::Hud, 10);
    AddCounters(canvas);
    AddEditPanels(canvas);
    const Node moves = DeveloperText(canvas, "Moves").At(Anchor::topLeft, {44, -14});
    const Node norma = canvas.Child("Norma").At(Anchor::topLeft, {130, -14});
    DeveloperText(norma, "NormaText");
    const Node shuffle =
        ui::Button(canvas, "", ui::Hue::Purple, {130, 52}).Named("Shuffle").At(Anchor::bottomRight, {-74, 34});
    shuffle.Find("Face/Label").Get<Label>().text = "Shuffle";

    // The observer sits on the root and not on the parts it switches off. The nodes are captured
    // by value because the handler outlives this function.
    root->Observe([] { return GameEnv::Instance()->isDebugStatus; },
                  [=](bool isShown) {
                      for (const Node part : {moves, norma, shuffle}) part->SetActive(isShown);
                  });
}

}  // namespace hx
