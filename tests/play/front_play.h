#pragma once

#include "flow/front_canvas.h"
#include "play/screen_play.h"

namespace hx {

// The whole game from its start, played through its screens. The shipped levels keep their order but all become the
// same stage of one move, so that the campaign can change under these tests. The first of them has a talk.
class FrontPlay : public ScreenPlay {
public:
    using Mode = FrontCanvas::Mode;

    explicit FrontPlay(Options options = {});
    // Ends the game and starts it again on the same save, up to its title.
    void Relaunch();

    // Each of these plays on until the game waits again.
    void PressKey(Key key);
    void TapAnywhere();
    void Win();
    void Lose();
    void Wait(float seconds);
    // From the title, as a player who has accepted the terms and finished the tutorial.
    void EnterMap();
    // The same, and on into the first stage of the campaign.
    void EnterStage();

    // Whether a label that shows holds the text.
    static bool Shows(std::string_view text);
    static Mode mode() { return FrontCanvas::Instance()->mode(); }
    // What a new start of the game would read.
    static PlayerData Saved();
    static int levelId();

private:
    void OpenTitle();
};

}  // namespace hx
