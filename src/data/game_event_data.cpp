/*
 * Maps tutorial talks to and from their JSON fields, and turns a speaker's expression into the
 * name of an animator trigger.
 */
#include "data/game_event_data.h"

#include <array>
#include "engine/json/archive.h"

namespace hx {

void GameEventTrigger::Fields(Archive& a) {
    a.Required("type", type);
    a("requireCount", requireCount);
}

std::string GameEvent::FacialToString(Facial facial) {
    // In the order of Facial, so 笑い, at index 5, gives "TrgAct_Laugh". A new value needs its name
    // at the same place.
    constexpr std::array names{"Normal", "Normal_P", "Talk",     "Talk_P",   "Close", "Laugh",
                               "Mmm",    "Pero",     "Question", "Surprise", "Wink"};
    // A value outside the list falls back to the first name; a negative one becomes a huge index
    // and does the same.
    return std::string("TrgAct_") + names[size_t(facial) < names.size() ? size_t(facial) : 0];
}

std::string GameEvent::EmoteToString(Emote emote) {
    constexpr std::array names{"Trg_restart", "Trg_question", "Trg_flower", "Trg_exclamation"};
    return names[size_t(emote) < names.size() ? size_t(emote) : 0];
}

void GameEvent::Fields(Archive& a) {
    a("textId", textId);
    if (a.IsReading()) a("text", authoredText);
    // The two sides are equal when both the id and the words are given or both are missing, and
    // either case is a fault.
    if (a.IsAuthored() && textId.textId.empty() == !authoredText) a.Fault(R"(expected either "text" or "textId")");
    a.Required("speaker", speaker);
    a("facial", facial);
    a("emote", emote);
    a("image", image);
    a("animeTarget", animeTarget);
    a("animeTrigger", animeTrigger);
}

void GameEventData::Fields(Archive& a) {
    a("tutorialId", tutorialId);
    a("guid", guid);
    a.Required("trigger", trigger);
    a.Required("lines", lines);
}

}  // namespace hx
