/*
 * Sorts achievement conditions into kinds, finds the picture for a condition or a reward, pays
 * rewards out, and names the archive fields of the master data. The kind tests steer the rest:
 * IsMatch uses them to decide whether the target guid counts, and GetImage to decide where a
 * picture is looked up. Conditions and rewards point at levels, chapters, mechs, units and items
 * by guid, and the guid is resolved through the managers at the moment of use.
 */
#include "data/achievement.h"

#include "data/data_asset_loader.h"
#include "data/master_manager.h"
#include "data/player_data_manager.h"
#include "data/saturated_sum.h"
#include "engine/json/archive.h"
#include "framework/image_manager.h"

namespace hx {

bool Require::IsIncInstant(Type type) {
    return type == Type::累計ルミ回数 || type == Type::ストアでレビューする || type == Type::広告動画を見た回数;
}

bool Require::IsMaxInstant(Type type) {
    return type == Type::同一プレイ内スキル使用回数 || type == Type::同一プレイ内最大コンボ数;
}

// These kinds are about one particular level, chapter or mech. The temporary Require has an empty
// guid, which does no harm because isChapter and isMech look at the type alone.
bool Require::IsMandatoryGuid(Type type) {
    return type == Type::特定レベルクリア回数 || Require(type).isChapter() || Require(type).isMech();
}

bool Require::isChapter() const {
    return type == Type::特定エピソードを全て星３にする || type == Type::特定エピソードの星の数;
}

bool Require::isMech() const {
    return type == Type::累計特定ギミック破壊数 || type == Type::特定ギミックを一度に破壊した数;
}

// For kinds that need no target the guids are ignored, so two conditions of type 累計星獲得数 match
// whatever their guids hold.
bool Require::IsMatch(const Require& target) const {
    return type == target.type && (!IsMandatoryGuid() || targetGuid == target.targetGuid);
}

// A chapter without an image and a mech without pictures fall through to the common picture.
Picture Require::GetImage() const {
    const auto images = ImageManager::Instance();
    if (type == Type::星3獲得レベル個数 || type == Type::累計星獲得数) return images->requireStar;
    if (type == Type::広告動画を見た回数) return images->requireMovie;
    if (isChapter()) {
        if (const ChapterData* chapter = GetTargetChapter(); chapter && chapter->image) return chapter->image;
    }
    if (isMech()) {
        const MechMaster* mech = MasterManager::Instance()->GetMechMaster(targetGuid);
        if (mech && !mech->pictures.empty()) return ImageManager::GetNormaSprite(mech->pictures.front());
    }
    return images->requireCommon;
}

ChapterData* Require::GetTargetChapter() const { return DataAssetLoader::GetChapterData(targetGuid); }

void Require::Fields(Archive& a) {
    a.Required("type", type);
    a("targetGuid", targetGuid);
    a("targetLevel", targetLevel);
    a("targetMech", targetMech);
}

Picture Reward::GetImage() const {
    if (isCoin()) return ImageManager::Instance()->rewardCoin;
    const auto master = MasterManager::Instance();
    // The unit lookup runs for item rewards too, so isUnit has to confirm the kind before the
    // result is used. A target that is not found ends in an empty Picture.
    if (const UnitMaster* unit = master->GetUnitMaster(targetGuid); isUnit() && unit) {
        return ImageManager::GetNormaSprite(unit->picture);
    }
    const ItemMaster* item = master->GetItemMaster(targetGuid);
    return isItem() && item ? item->sprite : Picture();
}

void Reward::ReceiveReward() const {
    const auto player = PlayerDataManager::Instance();
    switch (type) {
        case Type::コインをゲット:
            // The bonus is the count added a second time: 50 coins pay 100 with 取得コイン常時二倍 and 50
            // without it.
            player->AddCoin(SaturatedSum(count, player->取得コイン常時二倍() ? count : 0));
            break;
        case Type::ユニットをアンロック: player->UnlockUnit(targetGuid); break;
        case Type::ユニットを取得: player->GrantUnit(targetGuid); break;
        case Type::アイテムを取得: player->AddItem(targetGuid, count); break;
        case Type::アイテムをアンロック: player->UnlockItem(targetGuid); break;
    }
}

void Reward::Fields(Archive& a) {
    a.Required("type", type);
    a("targetGuid", targetGuid);
    a("targetUnit", targetUnit);
    a("targetItem", targetItem);
    a("count", count);
}

void AchievementMaster::Fields(Archive& a) {
    a("disabled", disabled);
    a("invisible", invisible);
    a.Required("achievementId", achievementId);
    a.Required("guid", guid);
    a.Required("achievementName", achievementName);
    a.Required("description", description);
    a.Required("require", require);
    a.Required("requiredValue", requiredValue);
    a("stepValue", stepValue);
    a("showProgress", showProgress);
    a.Required("reward", reward);
}

// With a required value of 10 and a step of 5, three completions give 10 + 5 * 3 = 25. The product
// is taken in 64 bits because step times count can exceed an int. A step of 0 keeps the first
// value.
int Achievement::requiredValue() const {
    return SaturatedSum(master->requiredValue, int64_t(master->stepValue) * completeCount);
}

}  // namespace hx
