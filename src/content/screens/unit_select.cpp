/*
 * Builds the choice of units: a list, a unit's page, the swap into a deck slot and the
 * confirmation of a purchase. All four share one CharacterSelectWindow, which sits on the list's
 * root and receives the nodes to be filled. A card opens the page, whose two buttons open the swap
 * or the purchase; their click handlers read the unit the page holds at that moment. The page must
 * be built before those two, since they attach to its buttons.
 */
#include "content/screens/front_parts.h"
#include "content/screens/map_screens.h"
#include "data/data_asset_loader.h"
#include "data/localized_text.h"
#include "data/master_manager.h"
#include "engine/ui/scroll_view.h"
#include "flow/screens/character_select_window.h"
#include "flow/screens/select_unit_button.h"
#include "flow/screens/unit_data_inject.h"
#include "framework/button_dependencies.h"
#include "framework/number.h"

namespace hx {
namespace {

using ui::Hue;

constexpr Vec2 cardSize{138, 176};

// How a unit's card looks in one state of ownership.
struct CardLook {
    // Says which reference of the card's SelectUnitButton this look fills, so one loop can build
    // them all from the table.
    Ref<UnitDataInject> SelectUnitButton::* field;
    const char* name;
    const char* card;
    Hue disc;
    Rgba shade;
    // An empty string stands for no icon.
    const char* mark;
};

const CardLook cardLooks[] = {
    {&SelectUnitButton::A, "Equipped", "card_selected", Hue::Green, white, ""},
    {&SelectUnitButton::B, "Owned", "card", Hue::Blue, white, ""},
    {&SelectUnitButton::C, "ForSale", "card", Hue::Yellow, white, "icon_coin"},
    {&SelectUnitButton::D, "Locked", "card_disabled", Hue::Grey, Rgba::Hex(0x9a90b4), "icon_lock"},
    {&SelectUnitButton::E, "ComingSoon", "card_disabled", Hue::Grey, ui::night, ""},
};

// Stacks all the looks in the same place on the card, each with a UnitDataInject of its own. The
// card must have its "Face" already, so make it a button before calling this.
void BuildUnitCard(Node card) {
    auto& entry = card.Add<SelectUnitButton>();
    const Node face = card.Find("Face");
    for (const CardLook& style : cardLooks) {
        const Node look = ui::Image(face, style.card, cardSize).Named(style.name);
        auto& unit = look.Add<UnitDataInject>();
        entry.*style.field = unit;
        unit.unitImage = ui::PortraitDisc(look, style.disc, 104).At({0, 24}).Find("Portrait");
        unit.unitImage->color = style.shade;
        if (*style.mark) ui::Icon(look, style.mark, 44).At({42, -8});

        // A grey disc marks the two looks of units that can't be had yet, and their letters turn
        // grey with it.
        const TextStyle letters = ui::Body(20, style.disc == Hue::Grey ? ui::ShadeOf(Hue::Grey) : ui::brown);
        const Vec2 nameBox{cardSize.x - 12, 50}, namePlace{0, -54};
        // This look has a fixed text in place of a name, so its unitName stays unset.
        if (style.field == &SelectUnitButton::E) {
            ui::Paragraph(look, "ui.Units_Soon", nameBox, letters).At(namePlace);
        } else {
            unit.unitName = ui::Wrapped(ui::Text(look, "", letters), nameBox).At(namePlace);
        }
    }
    // Added after the looks, so a single flag lies over whichever of them is shown.
    entry.flag = ui::Icon(face, "icon_flag", 48).At({-42, 62});
}

Node UnitCard(Node parent, std::string name) {
    const Node card = ui::BareButton(parent, std::move(name), cardSize);
    BuildUnitCard(card);
    return card;
}

void BuildList(Node root, Node detail, CharacterSelectWindow& units) {
    const Node window = ui::ListWindow(root, "ui.Map_Characters");
    const Node count = ui::CounterPlate(window, "Owned", "icon_units", 212).At(Anchor::top, {-124, -104});
    const auto [owned, all] = ui::NumberOutOf(count, {18, 1}, ui::Digits::Brown, 32);
    units.unitNum = owned;
    units.unitMax = all;
    ui::CoinPlate(window, 212).At(Anchor::top, {136, -104});

    const Node list = ui::ScrollGrid(window, "List", {}, cardSize, {6, 8}).Stretch({30, 26, 150, 40});
    units.unitListTop = ui::ContentOf(list);
    // The function fills a card made from the template later on, so it keeps its own copy of the
    // detail node. AsButton comes before BuildUnitCard has to find the face.
    units.selectUnitTemplate = {"Unit", [detail](Node card) {
                                    BuildUnitCard(ui::AsButton(card.Size(cardSize)));
                                    ui::Opens(card, detail);
                                }};
}

void BuildProfile(Node window, UnitDataInject& unit) {
    unit.unitName = ui::Ribbon(window, "", 540).At(Anchor::top, {0, -8}).Find("Label");
    const Node stage = window.Child("Figure").At({-132, 170});
    ui::Rays(stage, 330, ui::gold.WithAlpha(0.55f));
    // Made without a picture, as is the block below; both references go to the inject component
    // that stands for the unit on the page.
    unit.unitFigure = anim::Bob(ui::Icon(stage, {}, 286), 4);

    const Node tile = ui::Image(window, "tile_purple").At({140, 232});
    unit.blockImage = ui::Icon(tile, {}, 56);
    ui::Image(window, "divider").At({140, 160});
    ui::Label(window, "ui.Units_Tale", ui::Body(22, ui::softBrown)).At({140, 128});
    unit.unitSource = ui::Wrapped(ui::Text(window, "", ui::Body(27)), {250, 84}).At({140, 66});
}

// Writes through units.setUnit, so BuildDetail has to set that first.
void BuildSkillAndUnlock(Node window, CharacterSelectWindow& units) {
    const Node column = ui::Column(window, 10).At({0, -126});
    const Node skill = ui::Image(column, "well", {540, 156}).Named("Skill");
    ui::Label(ui::Image(skill, "pill_gold", {130, 32}).At(Anchor::top, {}), "ui.Units_Skill", ui::Body(20)).At({0, 1});
    units.setUnit->unitSkillDescription = ui::Wrapped(ui::Text(skill, "", ui::Body(25)), {504, 124}).At({0, -6});

    const Node unlock = ui::Image(column, "panel_dark", {540, 96}).Named("Unlock");
    ui::Icon(unlock, "icon_lock", 56).At(Anchor::left, {50, 2});
    units.unlockExplain = unlock;
    units.txtUnlockExplain = ui::Wrapped(ui::Text(unlock, "", ui::Body(24, ui::cream)), {424, 66}).At({34, 2});
}

void BuildDetail(Node detail, CharacterSelectWindow& units) {
    const Node window = ui::Window(detail, "", {620, 760});
    units.setUnit = window.Add<UnitDataInject>();
    BuildProfile(window, *units.setUnit);
    BuildSkillAndUnlock(window, units);
    ui::WayOut(window, detail);

    // Shares its place with the Buy button below, so no more than one of the two should be active
    // at a time.
    const Node set = ui::WithIcon(ui::PrimaryButton(window, "", {400, 88}), "icon_flag").Named("Set").At({0, -304});
    // The caption follows the button's state: usable offers to set the unit, and unusable says
    // that it is in the deck already.
    set.Get<Button>().onShowUsable.Bind([caption = Ref<Label>(set.Find("Face/Label"))](bool isUsable) {
        caption->text = Localize(isUsable ? "ui.Units_Set" : "ui.Units_InDeck");
    });
    units.setUnitDecide = ui::Companion(set);

    const Node buy =
        ui::WithIcon(ui::Button(window, "", Hue::Yellow, {320, 88}), "icon_coin").Named("Buy").At({0, -304});
    // The button has no text of its own, so its label is free to carry the price.
    units.coinPrice = buy.Find("Face/Label");
    units.coinBuyOpen = ui::Companion(buy);
}

void BuildSwap(Node swap, Node detail, CharacterSelectWindow& units) {
    const Node window = ui::Window(swap, "ui.Units_SwapTitle", {660, 600});
    ui::WayOut(window, swap);
    auto& newcomer = window.Add<UnitDataInject>();
    units.unitInfo = newcomer;
    newcomer.unitImage = ui::PortraitDisc(window, Hue::Blue, 132).At({0, 156}).Find("Portrait");
    newcomer.unitName = ui::Text(window, "", ui::Body(30)).Size({520, 40}).At({0, 68});
    ui::Icon(window, "icon_swap", 52).Rotate(90).At({0, 20});
    ui::Label(window, "ui.Units_SwapHint", ui::Body(24)).Size({500, 32}).At({0, -236});

    const Node slots = ui::Row(window, 6).At({0, -110});
    // One card for each deck slot, as many as the settings ask for. They are added in order, so an
    // index into unitSetButtons is the slot's number: the first is "Slot0".
    for (int i = 0; i < DataAssetLoader::Instance().generalSettings.UnitFixNum; ++i) {
        // A choice closes the swap and the unit's page beneath it, which leads straight back to
        // the list.
        units.unitSetButtons.push_back(ui::Closes(ui::Closes(UnitCard(slots, Format("Slot{0}", i)), swap), detail));
    }
    // The id is read at the click, so the swap window shows the unit whose page is open then. The
    // handler keeps a reference to units, which must outlive the button.
    ui::Opens(units.setUnitDecide->object(), swap).Get<Button>().onClick.Bind([&units] {
        units.SetupUnitInfo(units.setUnit->unitId());
    });
}

void BuildPurchase(Node purchase, CharacterSelectWindow& units) {
    const Node window = ui::Window(purchase, "ui.Units_BuyTitle", {580, 500});
    ui::Image(window, "coin_pile").At({0, 110});
    const Ref<Label> question = ui::Wrapped(ui::Text(window, "", ui::Body(28)), {480, 120}).At({0, -24});
    // Also answers the back key, so backing out counts as a no.
    ui::AnswersBackKey(ui::Closes(ui::Button(window, "ui.Units_No", Hue::Blue, {230, 84}).At({-124, -154}), purchase));
    units.coinBuyYes =
        ui::Companion(ui::Closes(ui::PrimaryButton(window, "ui.Units_Yes", {230, 84}).At({124, -154}), purchase));

    ui::Opens(units.coinBuyOpen->object(), purchase).Get<Button>().onClick.Bind([&units, question] {
        // The result is dereferenced at once, so the page must hold the id of a unit that the
        // master data knows.
        const UnitMaster& unit = *MasterManager::Instance()->GetUnitMaster(units.setUnit->unitId());
        question->text = Localize("ui.Units_BuyQuestion", unit.unitName, unit.coinPrice);
    });
}

}  // namespace

// The list opens a unit's page, and that opens the choice of a deck slot or the confirmation of a purchase.
Node BuildUnitSelect(Node screen) {
    // The four are siblings, added in the order in which they open, so each lies over the one it
    // was opened from. Just the list is returned; the others are reached through its buttons.
    const Node root = screen.Child("UnitSelect").Stretch();
    auto& units = root.Add<CharacterSelectWindow>();
    const Node detail = screen.Child("UnitDetail").Stretch();
    BuildList(root, detail, units);
    BuildDetail(detail, units);
    BuildSwap(screen.Child("UnitSwap").Stretch(), detail, units);
    BuildPurchase(screen.Child("UnitPurchase").Stretch(), units);
    return root;
}

}  // namespace hx
