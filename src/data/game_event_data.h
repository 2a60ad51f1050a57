#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/locale_text.h"
#include "data/localized_text.h"
#include "engine/draw/picture.h"
#include "framework/serializable_guid.h"

namespace hx {

// When a talk opens: once an event of the play has happened so many times.
struct GameEventTrigger {
    enum class Type {
        レベルがスタートした,
        ノルマが減った,
        ルミが起きた,
        ユニットが出来た,
        ハート３のユニットが出来た,
        ハンマーを使った,
        ノルマを満たした,
    };

    Type type = Type::レベルがスタートした;
    int requireCount = 1;

    void Fields(Archive& a);
};

// One line of a talk.
struct GameEvent {
    // The witch and the cat.
    enum class Speaker { 魔, 猫 };
    enum class Facial { 基本, 視線変更, 口開け, 視線変更で口開け, 目閉じ, 笑い, むむむ, 照れる, 疑問, 驚き, ウィンク };
    enum class Emote { 表示しない, クエスチョンマークを表示, 嬉しい表現, ビックリマークを表示 };
    // The name of a scene object, and of a trigger for its animator.
    enum class AnimeTarget { None, UI_Tutorial_Explain };
    enum class AnimeTrigger { None, TrgMask_Goal, TrgMask_Moves, TrgOut };

    // The triggers of the speakers' animators.
    static std::string FacialToString(Facial facial);
    static std::string EmoteToString(Emote emote);

    LocaleTextID textId;
    // A level file gives the words in place. The loader files them in the text tables and fills in the id.
    std::optional<LocalizedText> authoredText;
    Speaker speaker = Speaker::魔;
    Facial facial = Facial::基本;
    Emote emote = Emote::表示しない;
    Picture image;
    AnimeTarget animeTarget = AnimeTarget::None;
    AnimeTrigger animeTrigger = AnimeTrigger::None;

    void Fields(Archive& a);
};

// A tutorial talk between the witch and the cat.
struct GameEventData {
    int tutorialId = 0;
    SerializableGuid guid;
    GameEventTrigger trigger;
    std::vector<GameEvent> lines;

    void Fields(Archive& a);
};

}  // namespace hx
