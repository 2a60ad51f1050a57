#pragma once

#include "data/block.h"
#include "engine/core/ref.h"

namespace hx {

class BlockCtrl;
class Skill;
class UnitCtrl;

// What the current touch began on.
enum class GameMoveState { Idle, UnitTouch, BlockTouch };

namespace Game {

// What lies under the finger.
struct TouchInfo {
    Block::IVector2 mPos{};
    Ref<BlockCtrl> block;
    Ref<UnitCtrl> unit;
    Ref<Skill> skillOnHud;
};

struct TouchStatus {
    bool inField = false;
    // Pressed, or released, in this frame.
    bool isEdge = false;
    bool isFree = false;
    // The touch got its kind in this frame.
    bool isStateEdge = false;
    int frameCount = 0;
};

}  // namespace Game
}  // namespace hx
