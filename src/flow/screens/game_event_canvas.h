#pragma once

#include <optional>
#include <string>

#include "data/game_event_data.h"
#include "framework/template_restart.h"

namespace hx {

class Animator;
class ImageDependencies;
class OneShotAnimator;
class TweenPlayer;

// The tutorial talk: types each line into its speaker's bubble, and goes on at a tap.
class GameEventCanvas : public TemplateRestart, public Registered<GameEventCanvas> {
public:
    enum class Phase { Init, StartWait, EventStart, EventWait, FinishIdle };
    enum class GameEventResult { Finish };

    Ref<ImageDependencies> image;
    Ref<TweenPlayer> witchTextAnime, catTextAnime;
    // Shown once a line is typed to its end.
    Ref<Object> talkEndMarkWitch, talkEndMarkCat;
    Ref<Animator> facialAnimatorWitch, facialAnimatorCat, emoteAnimatorWitch, emoteAnimatorCat;
    std::string TrgTalkWitch = "TrgTalkWitch";
    std::string TrgTalkCat = "TrgTalkCat";
    std::string TrgOut = "TrgOut";

    void Restart() override;
    std::optional<GameEventResult> GetGameEventResult() const { return result; }

    // Changes nothing when the line has no text.
    void ChangeText(const GameEvent& ev);
    bool isTalkEnd(GameEvent::Speaker speaker) const;
    void skipTalk(GameEvent::Speaker speaker);

private:
    void OnCreate() override { Register(); }
    void OnFrame() override;

    void StartLine();
    void TakeTap();
    void Speak(const GameEvent& ev, const std::string& text);

    Ref<OneShotAnimator> anime;
    Phase phase = Phase::Init;
    std::optional<GameEventResult> result;
    std::vector<GameEvent> lines;
    size_t eventLine = 0;
    float timer = 0;
};

}  // namespace hx
