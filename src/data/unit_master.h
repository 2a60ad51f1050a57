#pragma once

#include "data/unit_data.h"

namespace hx {

// Bits, so that a query can ask for several.
enum class UnitRarity { All = -1, Basic = 1, Common = 2, Rare = 4, Epic = 8, Legendary = 16 };

enum class UnitEffectWhenOwned { None, 取得コイン常時二倍 };

// An authored character unit: what the deck copies, and how the player comes by it.
struct UnitMaster : UnitData {
    bool comingSoon = false;
    // The tale that it comes from.
    LocalizedText source;
    UnitRarity rarity = UnitRarity::Basic;
    int coinPrice = 0;
    // It never fills a free place of the deck.
    bool excludeRandom = false;
    UnitEffectWhenOwned effectWhenOwned = UnitEffectWhenOwned::None;

    void Fields(Archive& a);
};

}  // namespace hx
