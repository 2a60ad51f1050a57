/*
 * Builds the conversation screen with the witch, the cat, their speech bubbles and a framed
 * picture. The canvas is handed the nodes it plays on: the typed texts, the end marks, and the
 * face and emote animators of both. The root's animator slides the stage in, then switches between
 * the speakers by the canvas's two talk triggers, and leaves on TrgOut. Faces and emotes have
 * animators of their own, so they can change in the middle of a turn.
 */
#include "content/screens/front_parts.h"
#include "content/screens/front_screens.h"
#include "engine/anim/tween.h"
#include "engine/anim/tween_player.h"
#include "flow/screens/game_event_canvas.h"
#include "framework/image_dependencies.h"

namespace hx {
namespace {

// Counted in bytes, a Japanese letter takes three times as long as a Latin one, which suits the reading of both.
constexpr float bytesPerSecond = 75;

// One of the two who talk: the witch on the left or the cat on the right.
struct Actor {
    // The face and the emote carry their own animators. The text carries both the Label and the
    // TweenPlayer that types into it.
    Node figure, face, emote, bubble, text, endMark;
};

void AnimateFace(Node face, const std::string& prefix) {
    // In the order of GameEvent::Facial.
    constexpr std::array names{"normal", "normal_p", "talk",     "talk_p",   "close", "laugh",
                               "mmm",    "pero",     "question", "surprise", "wink"};
    auto& animator = face.Add<Animator>();
    for (const auto facial : EnumValues<GameEvent::Facial>()) {
        // The value of the enum is the index, so a new facial needs its name at the same place in
        // the array, or the lookup runs past its end. The name also completes the picture's name:
        // "talk_witch_" and "laugh" give "talk_witch_laugh".
        const std::string name = names[size_t(facial)];
        animator.State(name).OnEnter([face, picture = Picture(prefix + name)] { face.Get<Image>().sprite = picture; });
        animator.OnAny(GameEvent::FacialToString(facial), name);
    }
}

void AnimateEmote(Node emote) {
    using enum GameEvent::Emote;
    auto& animator = emote.Add<Animator>();
    // An emote is put away by scale 0. The other states pop the scale up again, so none of them
    // has to switch the node on or off.
    animator.State("None").Set(emote, Prop::Scale, 0);
    animator.OnAny(GameEvent::EmoteToString(表示しない), "None");
    // Each name serves twice, as the state and as the picture it shows.
    for (const auto& [kind, name] : {std::pair{クエスチョンマークを表示, "emote_question"},
                                     {嬉しい表現, "emote_flower"},
                                     {ビックリマークを表示, "emote_exclamation"}}) {
        anim::PopIn(animator.State(name, 0.3f), emote).OnEnter([emote, name] { emote.Get<Image>().sprite = name; });
        animator.OnAny(GameEvent::EmoteToString(kind), name);
    }
}

void MakeTyping(Node text, Node endMark) {
    // Runs when a tween is wanted, not now, so it reads the endText of that moment. The end mark
    // is hidden as the typing starts and returns when it completes.
    text.Add<TweenPlayer>().make = [text, endMark](TweenPlayer& player) {
        auto& label = text.Get<Label>();
        endMark->SetActive(false);
        // A line of 150 bytes takes 2 s, be it 150 Latin letters or 50 Japanese ones.
        const float seconds = float(player.endText.size()) / bytesPerSecond;
        return TweenText(player, player.endText, seconds, [&label](std::string_view typed) { label.text = typed; })
            .OnComplete([endMark] { endMark->SetActive(true); });
    };
}

// Centred lines are balanced. Given their width, the typed ones leave no word alone on the last line either.
void BalanceLines(Node text) {
    constexpr float margins = 92;
    // Measures the complete line, not the part typed so far, so a word doesn't jump to the next
    // line while it is being typed. It is done each frame because both the line and the bubble's
    // width can change: a bubble of 690 leaves 690 - 92 = 598, one of 880 leaves 788.
    text->EveryFrame([text] {
        const TextBlock whole{text.Get<TweenPlayer>().endText, text.Get<Label>().style, TextAlign::Centre,
                              text->parent()->RectSize().x - margins};
        // The extra 2 is slack, so that the widest line still fits into the width measured for it.
        // An empty line leaves the width as it was.
        if (!whole.text.empty()) text->size.x = whole.Measure().x + 2;
    });
}

// The side is -1 for the left and 1 for the right, and mirrors the offsets of figure, emote and
// name plate. The emote takes the opposite sign, which puts it on the inner side, towards the
// other actor. The key is part of the picture names as well as the node names, so it can't be
// changed freely.
Actor BuildActor(Node figures, Node bubbles, const std::string& key, const char* nameId, float side) {
    const Node spot = figures.Child(key);
    ui::ByAspect(spot, {Anchor::bottom, {side * 232, 340}, 0.78f}, {Anchor::bottom, {side * 250, 334}, 0.76f},
                 {Anchor::bottom, {side * 465, 182}, 0.8f}, {Anchor::bottom, {side * 455, 156}, 0.68f});
    const Node figure = ui::Image(spot, "talk_" + key).Named("Figure");
    const Node face = ui::Image(figure, "talk_" + key + "_normal").Named(key + "Face");
    AnimateFace(face, "talk_" + key + "_");
    const Node emote = anim::Sway(ui::Image(figure, "emote_flower").Named("Emote").At({side * -150, 120}), 8, 1.2f);
    AnimateEmote(emote);

    const Node bubble = ui::Image(bubbles, "speech_bubble").Named(key + "Bubble").Stretch().Hidden();
    const Node plate = ui::Image(bubble, "name_plate", {170, 52}).At(Anchor::top, {side * 232, -4});
    ui::Label(plate, nameId, ui::Outlined(26)).Size({120, 36});
    const Node text = ui::Wrapped(ui::Text(bubble, "", ui::Body(30)), {600, 130}).Named("Text");
    ui::Aligned(text, Anchor::topLeft).At(Anchor::topLeft, {44, -42});
    const Node endMark =
        ui::Icon(bubble, "tutorial_arrow", 40).Named("EndMark").At(Anchor::bottomRight, {-42, 44}).Hidden();
    MakeTyping(text, anim::Bob(endMark, 4, 0.8f));
    BalanceLines(text);
    return {figure, face, emote, bubble, text, endMark};
}

// The speaker hops and stands in the light; the other steps back.
void AddTurn(Animator& animator, const std::string& trigger, const Actor& speaker, const Actor& listener, Node blank) {
    // The face is an image of its own on top of the figure, so both need the tint, or the face
    // would stay bright on a dimmed body.
    const auto light = [](const Actor& actor, Rgba tint) {
        actor.figure.Get<Image>().color = actor.face.Get<Image>().color = tint;
    };
    // The trigger also names the state. The speaker's hop starts and ends at 0, which lifts an
    // actor who stood at -20 as listener back to full height. The blank bubble goes with the first
    // turn and isn't shown again.
    animator.OnAny(trigger, trigger)
        .State(trigger, 0.25f)
        .Show(speaker.bubble)
        .Hide(listener.bubble)
        .Hide(blank)
        .FromTo(speaker.bubble, Prop::Scale, 0.95f, 1, Ease::OutBack)
        .Set(speaker.figure, Prop::Scale, 1)
        .Set(listener.figure, Prop::Scale, 0.9f)
        .Key(speaker.figure, Prop::ShiftY, {{0, 0}, {0.1f, 20, Ease::OutQuad}, {0.25f, 0, Ease::InQuad}})
        .Set(listener.figure, Prop::ShiftY, -20)
        .OnEnter([=] {
            // The lambda holds copies of both actors. It needs them, since witch and cat are
            // locals of BuildTalk and are gone by the time a turn begins.
            light(speaker, white);
            light(listener, Rgba::Hex(0xb4a8c8));
            listener.emote.Get<Animator>().Play("None");
        });
}

ImageDependencies& BuildPicture(Node root) {
    const Node spot = ui::ByAspect(root.Child("Picture"), {Anchor::centre, {0, 100}}, {Anchor::centre, {0, 90}});
    const Node frame = ui::Image(spot, "panel", {300, 260}).Hidden();
    anim::PopIn(frame.Add<Animator>().State("Showing", 0.3f), frame);
    auto& picture = ui::Icon(frame, "icon_star", 0).Size({250, 210}).Add<ImageDependencies>();
    // The icon lies inside the frame, and the frame is what starts hidden. So the frame is handed
    // over here, not the icon.
    picture.activeSwObject = frame;
    return picture;
}

}  // namespace

void BuildTalk(Node root) {
    auto& talk = ui::Screen(root, SortingLayer::Screen).Add<GameEventCanvas>();
    ui::Backdrop(root, 0.08f);
    talk.image = BuildPicture(root);
    // Holds figures and bubbles together, so one shift moves them all. The bubbles are added
    // second and lie over the figures.
    const Node stage = root.Child("Stage").Stretch();
    const Node figures = stage.Child("Figures").Stretch();
    const Node bubbles = stage.Child("Bubbles");
    // In landscape the bubble lies over the board, so it is kept low.
    ui::ByAspect(bubbles, {Anchor::bottom, {0, 124}, 1, Vec2{690, 216}},
                 {Anchor::bottom, {0, 78}, 0.78f, Vec2{880, 186}});
    // It slides in with the two, before it is known who speaks first.
    const Node blank = ui::Image(bubbles, "speech_bubble").Stretch();
    const Actor witch = BuildActor(figures, bubbles, "witch", "ui.Talk_Witch", -1);
    const Actor cat = BuildActor(figures, bubbles, "cat", "ui.Talk_Cat", 1);
    talk.witchTextAnime = witch.text;
    talk.talkEndMarkWitch = witch.endMark;
    talk.facialAnimatorWitch = witch.face;
    talk.emoteAnimatorWitch = witch.emote;
    talk.catTextAnime = cat.text;
    talk.talkEndMarkCat = cat.endMark;
    talk.facialAnimatorCat = cat.face;
    talk.emoteAnimatorCat = cat.emote;

    auto& animator = anim::OneShot(root);
    anim::FadeIn(animator.State("Entering", 0.3f), root)
        .FromTo(stage, Prop::ShiftY, -480, 0, Ease::OutCubic)
        .Then("Ready");
    // Has no way out of its own: the talk triggers and TrgOut are taken from any state, so a turn
    // can follow a turn without coming back here.
    animator.State("Ready").Tag(OneShotAnimator::waitLoopTag);
    AddTurn(animator, talk.TrgTalkWitch, witch, cat, blank);
    AddTurn(animator, talk.TrgTalkCat, cat, witch, blank);
    // Taken from any state, so the talk can also be ended during the entrance or in the middle of
    // a turn.
    animator.OnAny(talk.TrgOut, "Leaving");
    anim::EndOneShot(anim::FadeOut(animator.State("Leaving", 0.22f), root))
        .FromTo(stage, Prop::ShiftY, 0, -300, Ease::InQuad);
}

}  // namespace hx
