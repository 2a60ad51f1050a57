/*
 * Sets up the canvas that holds the game's front together. An attention page, the version and user
 * labels and a black plane for fading are built at once, while the other screens are handed to
 * FrontCanvas as templates, pairs of a name and the function that fills the node. A further screen
 * of that kind needs a field there and a line here.
 */
#include "flow/front_canvas.h"

#include "content/hud/hud_screens.h"
#include "content/screens/front_parts.h"
#include "content/screens/front_screens.h"
#include "content/screens/map_screens.h"

namespace hx {
namespace {

void BuildAttention(Node page) {
    ui::Fill(page, ui::cream);
    ui::Image(page, "fx_glow", {760, 760}).At({0, 170}).Get<Image>().color = ui::paleGold;
    anim::Bob(ui::Image(page, "hud_witch_idle").At({0, 210}).Scale(1.3f), 8);
    // Title, divider and body take up 12 to 68, -24 to 0 and -265 to -35 in height, so none
    // touches the next.
    ui::Label(page, "ui.Attention_Title", ui::Body(42)).Size({620, 56}).At({0, 40});
    ui::Image(page, "divider", {360, 24}).At({0, -12});
    ui::Paragraph(page, "ui.Attention_Body", {620, 230}, ui::Body(28)).At({0, -150});
}

void BuildMakerLogo(Node root) {
    ui::Screen(root, SortingLayer::Screen).Add<TemplateRestart>();
    ui::Fill(root, ui::plum);
    ui::Icon(root, "app_icon", 200).At({0, 50});
    ui::Label(root, "ui.Logo_Maker", ui::Golden(44)).Size({620, 60}).At({0, -110});
}

void BuildLabels(Node root, FrontCanvas& front) {
    ui::Screen(root, SortingLayer::Screen, 1);
    // A button without a picture of its own. Pivot and anchor share the corner, so it lies flush
    // with the screen's edges.
    const Node version = root.Child("AppVersion").Size({260, 56}).Pivot(Anchor::bottomLeft).At(Anchor::bottomLeft, {});
    front.AppVersion = version.Add<Button>();
    ui::Aligned(ui::Text(version, "", ui::Outlined(20)), Anchor::left).At(Anchor::left, {16, 0});
    front.UserId = ui::Aligned(ui::Text(root, "", ui::Outlined(16)), Anchor::right)
                       .Named("UserId")
                       .At(Anchor::bottomRight, {-16, 28});
}

}  // namespace

void BuildFrontCanvas(Node root) {
    auto& front = root.Add<FrontCanvas>();
    // The page inside is hidden rather than the screen around it, and it is the page that
    // FrontCanvas is given.
    const Node attention = ui::Screen(root.Child("Attention"), SortingLayer::Screen).Child("Page").Stretch().Hidden();
    BuildAttention(attention);
    front.ezAttentionCompo = attention;
    BuildLabels(root.Child("Labels"), front);
    front.fadePlane = ui::Fill(ui::Screen(root.Child("FadePlane"), SortingLayer::Fade), black);

    front.orvelLogoTemplate = {"MakerLogo", BuildMakerLogo};
    front.titleCanvasTemplate = {"Title", BuildTitle};
    front.popupCanvasTemplate = {"Popup", BuildPopup};
    front.modeSelectTemplate = {"ModeSelect", BuildModeSelect};
    front.stageSelectTemplate = {"StageSelect", BuildStageSelect};
    // The canvases of the single chapters are not among these; AddChapterTemplates registers them
    // by name.
    front.chapterMapUITemplate = {"ChapterMapUI", BuildChapterMapUI};
    front.hudCanvasTemplate = {"HUD", BuildHud};
    front.statusManagerTemplate = {"StatusManager", BuildStatusManager};
    front.stageStartTemplate = {"StageStart", BuildStageStart};
    front.tutorialStartTemplate = {"TutorialPages", BuildTutorialPages};
    front.tutorialEventTemplate = {"Talk", BuildTalk};
    front.shuffleTemplate = {"Shuffle", BuildShuffle};
    front.continueTemplate = {"Continue", BuildContinue};
    front.successTemplate = {"Success", BuildSuccess};
    front.lumivexTemplate = {"Lumivex", BuildLumivex};
}

}  // namespace hx
