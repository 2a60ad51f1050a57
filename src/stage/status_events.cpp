/*
 * Tracks which talks of a level are due and which effects are still running. InitGameEvent lists
 * the talks, UpdateGameEvent counts towards them and queues each one once, and DequeueGameEvent
 * hands them out in the order they came due. The lists hold bare pointers, so the level data must
 * outlive them.
 */
#include <algorithm>

#include "data/level_design_manager.h"
#include "framework/json_helper.h"
#include "stage/status_manager.h"

namespace hx {

void StatusManager::InitGameEvent(int levelId) {
    const auto talks = LevelDesignManager::Instance()->GetLevelGameEventData(levelId);
    if (talks.empty()) return;
    events.clear();
    eventQueue.clear();
    for (const GameEventData* talk : talks) events.push_back({talk});
}

void StatusManager::UpdateGameEvent(GameEventTrigger::Type type, int count) {
    for (GameEventInfo& info : events) {
        const GameEventTrigger& trigger = info.eventData->trigger;
        if (info.used || trigger.type != type) continue;
        info.count += count;
        // With a requireCount of 3, calls adding 2 and 2 reach 4 and queue the talk; later calls
        // skip it.
        info.used = info.count >= trigger.requireCount;
        if (info.used) eventQueue.push_back(info.eventData);
    }
}

const GameEventData* StatusManager::DequeueGameEvent() {
    if (eventQueue.empty()) return nullptr;
    const GameEventData* talk = eventQueue.front();
    eventQueue.pop_front();
    return talk;
}

void StatusManager::SubmitEffects(Ref<Object> obj) {
    playingEffects.push_back(std::move(obj));
    // Drops emptied refs, including a null just submitted.
    std::erase_if(playingEffects, std::logical_not{});
}

bool StatusManager::IsEffectsPlaying() const {
    return std::ranges::any_of(playingEffects, [](const Ref<Object>& effect) { return bool(effect); });
}

std::string StatusManager::DumpAnimePlayingStatus() const {
    std::vector<std::string> names;
    for (const Ref<Object>& effect : playingEffects) {
        if (effect) names.push_back(effect->name);
    }
    return ToArrayDump(names);
}

}  // namespace hx
