/*
 * Plays a queued event as a talk, driven by a phase that OnFrame steps. Restart takes the event
 * from the queue; after the opening, StartLine shows a line and TakeTap waits for the player, and
 * the two alternate until the lines run out. A tap during typing completes the text, and a tap
 * after it moves on. The end mark in the speaker's bubble tells the two cases apart.
 */
#include "flow/screens/game_event_canvas.h"

#include "data/player_data_manager.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween_player.h"
#include "engine/prelude.h"
#include "flow/front_canvas.h"
#include "framework/image_dependencies.h"
#include "framework/one_shot_animator.h"
#include "framework/touch.h"
#include "framework/tween_extensions.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

// In seconds. It bounds the wait for the opening animation, so the talk starts even if that never
// reports its wait loop.
constexpr float longestOpening = 2;

void TriggerTarget(const GameEvent& ev) {
    if (ev.animeTarget == GameEvent::AnimeTarget::None || ev.animeTrigger == GameEvent::AnimeTrigger::None) return;
    // The object and the trigger are looked up by the names of the enumerators, so renaming either
    // side breaks the link. A missing object or animator is passed over silently.
    const auto target = Scene::Current().Find(EnumName(ev.animeTarget));
    if (const auto animator = target ? target->Get<Animator>() : nullptr)
        animator->SetTrigger(EnumName(ev.animeTrigger));
}

}  // namespace

void GameEventCanvas::Restart() {
    anime = object().Get<OneShotAnimator>();
    const GameEventData* eventData = StatusManager::Instance()->DequeueGameEvent();
    // With nothing queued the list is empty, and StartLine finishes on its first call.
    lines = eventData ? eventData->lines : std::vector<GameEvent>{};
    phase = Phase::Init;
    result.reset();
    anime->SetDestroyAction([] { FrontCanvas::EndMode(FrontCanvas::Mode::GameEvent); });
    image->SetActive(false);
}

void GameEventCanvas::OnFrame() {
    switch (phase) {
        case Phase::Init:
            eventLine = 0;
            timer = 0;
            phase = Phase::StartWait;
            break;
        case Phase::StartWait:
            timer += Time::Delta();
            if (anime->isWaitLoop() || timer > longestOpening) phase = Phase::EventStart;
            break;
        case Phase::EventStart: StartLine(); break;
        case Phase::EventWait:
            if (Qento::Touch::IsTap()) TakeTap();
            break;
        case Phase::FinishIdle: break;
    }
}

void GameEventCanvas::StartLine() {
    // With three lines, indexes 0 to 2 are spoken and the tap after the last brings 3, which ends
    // the talk. The result is set as the closing animation starts, not when it is over.
    if (eventLine >= lines.size()) {
        result = GameEventResult::Finish;
        anime->Trigger(TrgOut);
        phase = Phase::FinishIdle;
        return;
    }
    const GameEvent& line = lines[eventLine];
    Log::Info("id:{0}, speaker:{1}", line.textId, line.speaker);
    ChangeText(line);
    phase = Phase::EventWait;
}

void GameEventCanvas::TakeTap() {
    const GameEvent::Speaker speaker = lines[eventLine].speaker;
    if (!isTalkEnd(speaker)) return skipTalk(speaker);
    ++eventLine;
    phase = Phase::EventStart;
}

void GameEventCanvas::ChangeText(const GameEvent& ev) {
    const auto player = PlayerDataManager::Instance();
    const LocaleTextText* text = player ? player->GetLocaleTextText(ev.textId) : nullptr;
    // Leaving here keeps the picture, the faces and the bubble of the line before. StartLine still
    // goes on to wait for a tap.
    if (!text) return;
    image->sprite(ev.image);
    image->SetActive(bool(ev.image));
    TriggerTarget(ev);
    Speak(ev, text->mainText);
}

void GameEventCanvas::Speak(const GameEvent& ev, const std::string& text) {
    // Any speaker but this one uses the witch's bubble, face and emote.
    const bool isCat = ev.speaker == GameEvent::Speaker::猫;
    Log::Info("{0}:{1}:{2}:{3}", ev.speaker, ev.facial, ev.emote, text);
    ReCreateTweenWithEndValueString(isCat ? *catTextAnime : *witchTextAnime, text);
    anime->Trigger(isCat ? TrgTalkCat : TrgTalkWitch);

    Animator& face = isCat ? *facialAnimatorCat : *facialAnimatorWitch;
    Log::Info("{0}:{1}", face.object().name, ev.facial);
    face.SetTrigger(GameEvent::FacialToString(ev.facial));
    (isCat ? emoteAnimatorCat : emoteAnimatorWitch)->SetTrigger(GameEvent::EmoteToString(ev.emote));
}

bool GameEventCanvas::isTalkEnd(GameEvent::Speaker speaker) const {
    return (speaker == GameEvent::Speaker::猫 ? talkEndMarkCat : talkEndMarkWitch)->IsActiveSelf();
}

void GameEventCanvas::skipTalk(GameEvent::Speaker speaker) {
    const bool isCat = speaker == GameEvent::Speaker::猫;
    const TweenPlayer& typing = isCat ? *catTextAnime : *witchTextAnime;
    // A bubble that has not spoken yet has nothing to type, so it is at its end: without this a line that has no text
    // would hold the talk for good.
    if (!typing.IsPlaying()) return (isCat ? talkEndMarkCat : talkEndMarkWitch)->SetActive(true);
    typing.Complete();
}

}  // namespace hx
