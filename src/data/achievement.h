#pragma once

#include <string>

#include "data/localized_text.h"
#include "engine/draw/picture.h"
#include "framework/serializable_guid.h"

namespace hx {

struct ChapterData;

// The condition of an achievement.
struct Require {
    // The numbers index the counters of the save.
    enum class Type {
        特定レベルクリア回数,
        星3獲得レベル個数,
        累計ルミ回数,
        累計スキル使用回数,
        累計星獲得数 = 5,
        ストアでレビューする,
        広告動画を見た回数,
        同一プレイ内スキル使用回数,
        同一プレイ内最大コンボ数,
        マジカルアイテム使用数,
        マジカルアイテム使用種類数,
        ユニットをコインで購入した数,
        連続ノーミスクリアレベル数,
        特定エピソードを全て星３にする,
        累計レベルクリア数,
        累計特定ギミック破壊数,
        特定ギミックを一度に破壊した数,
        特定エピソードの星の数,
    };
    static constexpr int TypeNum = 18;

    Require() = default;
    explicit Require(Type type, SerializableGuid guid = {}) : type(type), targetGuid(std::move(guid)) {}

    Type type = Type::特定レベルクリア回数;
    // A level, a chapter or a mech, by the kind.
    SerializableGuid targetGuid;
    // What a file gives in place of the guid: the id of the level or of the chapter's start level, or a mech group.
    int targetLevel = 0;
    std::string targetMech;

    // Kinds whose counter events add to, kinds whose counter events raise, and both together.
    static bool IsIncInstant(Type type);
    static bool IsMaxInstant(Type type);
    static bool IsInstant(Type type) { return IsIncInstant(type) || IsMaxInstant(type); }
    static bool IsMandatoryGuid(Type type);
    bool IsIncInstant() const { return IsIncInstant(type); }
    bool IsMaxInstant() const { return IsMaxInstant(type); }
    bool IsInstant() const { return IsInstant(type); }
    bool IsMandatoryGuid() const { return IsMandatoryGuid(type); }
    bool isChapter() const;
    bool isMech() const;

    bool IsMatch(const Require& target) const;
    Picture GetImage() const;
    ChapterData* GetTargetChapter() const;

    void Fields(Archive& a);
};

// What an achievement pays at every completion.
struct Reward {
    enum class Type { コインをゲット, ユニットをアンロック, ユニットを取得, アイテムを取得, アイテムをアンロック };

    Type type = Type::コインをゲット;
    SerializableGuid targetGuid;
    // What a file gives in place of the guid: a skill class.
    std::string targetUnit;
    std::string targetItem;
    int count = 0;

    bool isCoin() const { return type == Type::コインをゲット; }
    bool isUnit() const { return type == Type::ユニットをアンロック || type == Type::ユニットを取得; }
    bool isItem() const { return type == Type::アイテムを取得 || type == Type::アイテムをアンロック; }
    Picture GetImage() const;
    void ReceiveReward() const;

    void Fields(Archive& a);
};

struct AchievementMaster {
    // A disabled one does not exist for the player; an invisible one is neither listed nor announced.
    bool disabled = false;
    bool invisible = false;
    int achievementId = 0;
    SerializableGuid guid;
    LocalizedText achievementName;
    LocalizedText description;
    Require require;
    int requiredValue = 0;
    // Added to the required value at every completion. Above 0 it makes the achievement repeatable.
    int stepValue = 0;
    bool showProgress = false;
    Reward reward;

    void Fields(Archive& a);
};

// An achievement with the player's progress.
class Achievement {
public:
    // The cap of the counters that events feed.
    static constexpr int Limit = 999'999'999;

    explicit Achievement(const AchievementMaster& master) : master(&master) {}

    const AchievementMaster* master;
    int currentValue = 0;
    int completeCount = 0;
    // It was completed for good when it was loaded or last took a value, and takes no more.
    bool completedBefore = false;

    const SerializableGuid& guid() const { return master->guid; }
    bool invisible() const { return master->invisible; }
    bool isRepeat() const { return master->stepValue > 0; }
    bool showProgress() const { return master->showProgress; }
    const std::string& name() const { return master->achievementName; }
    const std::string& description() const { return master->description; }
    const Require& require() const { return master->require; }
    const Reward& reward() const { return master->reward; }
    int requiredValue() const;
    // Completed for good.
    bool isCompleted() const { return completeCount > 0 && !isRepeat(); }
};

}  // namespace hx
