#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/block.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace hx {

class SpriteRenderer;
struct CommonEffects;

// How blocks, units and mechs move. An order changes the piece's cell at once, and its picture follows.
class IBlockAddress {
public:
    virtual Block::IVector2 addr() const = 0;
    // A fall waits for TransitMoveFlush, so that all the falls of a drop start together.
    virtual void TransitMove(int x, int y, Block::InterType type, bool fake) = 0;
    // Ends the moves at once.
    virtual void TransitMoveFix(bool fake, bool ahead) = 0;
    // `intervalMax` is the largest interval that any block of the drop was given.
    virtual void TransitMoveFlush(int intervalMax) = 0;
    // The next fall waits so many steps for the new blocks ahead of it.
    virtual void SetMoveInterval(int interval) = 0;

protected:
    ~IBlockAddress() = default;
};

// What can stand on a block. The flags are those of a mech's definition.
class IAttachmentProperty {
public:
    virtual bool obstacle() const = 0;
    virtual bool levitate() const = 0;
    virtual bool bind() const = 0;
    virtual bool unify() const = 0;
    virtual bool puyo() const = 0;
    virtual bool dieterm() const = 0;
    virtual bool emitter() const = 0;
    virtual bool terminator() const = 0;
    virtual bool portal() const = 0;
    virtual bool exit() const = 0;
    virtual bool increase() const = 0;
    virtual bool antiIncrease() const = 0;
    virtual bool darken() const = 0;
    virtual bool cover() const = 0;
    virtual bool noSlip() const = 0;
    virtual bool countEach() const = 0;

protected:
    ~IAttachmentProperty() = default;
};

// What a piece can be told about the cursor.
class ICursorEvent {
public:
    virtual void OnCursorEdge(const std::optional<Vec2>& /*offset*/) {}
    virtual void OnCursorDirect(const std::optional<Vec2>& /*offset*/) {}
    virtual void OnCursorFree(const std::optional<Vec2>& /*offset*/) {}

protected:
    ~ICursorEvent() = default;
};

// The base of the three kinds of piece: a cell, a queue of targets, and the animations that take the picture there.
class Piece : public Component, public IBlockAddress {
public:
    // Authored.
    const CommonEffects* commonEffects = nullptr;

    int mx = 0;
    int my = 0;
    // From its making until its first fall starts.
    bool firstMove = false;

    Block::IVector2 addr() const final { return {mx, my}; }
    void TransitMove(int x, int y, Block::InterType type, bool fake) final;
    void TransitMove(Block::IVector2 cell, Block::InterType type) { TransitMove(cell.x, cell.y, type, false); }
    void TransitMoveFix(bool fake, bool ahead) final;
    void TransitMoveFlush(int intervalMax) final;
    void SetMoveInterval(int steps) final;

    int moveCount() const { return int(target.size()); }
    int moveDist() const;
    // An animation is taking its picture somewhere.
    bool IsTravelling() const { return bool(moveTwn1); }
    // The cells it passes, from the one where it last stood still.
    const std::vector<Block::IVector2>& CalcMoveRoute() const { return route; }

    // Takes the running animations to their ends.
    void ClearTween();
    // Holds `afters` back until `before` has completed.
    static void TweenerPseudoAppend(std::function<void()> onComplete, const Tween& before, std::vector<Tween> afters);

    // Removes the object a moment later; a second call does nothing.
    void Vanish();
    bool IsVanished() const { return isVanished; }

protected:
    // The part of the piece that fades in and squashes, and its scale at rest.
    struct Body {
        Object& object;
        float scale;
    };

    // The first picture at or below the piece whose object has this name. Throws when the template lacks it.
    Ref<SpriteRenderer> FindRenderer(std::string_view name) const;
    // Puts the piece on a cell; a fall starts from above it.
    void Enter(Block::IVector2 cell, Block::InterType type);
    // Takes over another piece's place and all its moves.
    void RideOn(const Piece& carrier);
    // Within the hundred of `order`, lower cells are drawn over higher ones.
    int OrderAtCell(int order) const;
    // Starts the timed move to a cell, which calls OnArrive at its end.
    void Glide(Block::IVector2 cell, Block::InterType type);
    // These two shape the body for as long as such a move takes.
    void Squash(Block::InterType type);
    void Shrink(Block::InterType type);

private:
    virtual Body body() = 0;
    virtual std::string NameAtCell() const = 0;
    virtual bool IsMoving() const = 0;
    // The pieces that share its real moves.
    virtual std::vector<Ref<Piece>> Riders() const { return {}; }
    virtual bool FakeMovesChangeCell() const { return true; }
    // Its cell has changed.
    virtual void UpdateSorting() = 0;
    // A move that takes time was ordered.
    virtual void OnDepart(Block::IVector2 cell, Block::InterType type, bool fake) = 0;
    // The animation of such a move has ended.
    virtual void OnArrive(Block::InterType type) = 0;
    virtual void OnSettle(bool fake) = 0;

    void Enqueue(Block::IVector2 cell, Block::InterType type, bool fake);
    bool HasFallQueued() const;
    void Fall(int intervalMax);
    void FadeIn(float seconds);
    void Squash(float seconds, const Curve& scaleX, const Curve& scaleY);

    std::vector<Block::ToQ> target;
    std::optional<Block::IVector2> lastQueuedTarget;
    std::vector<Block::IVector2> route;
    Block::ToQ lastTarget;
    int interval = 0;
    // The fade before a fall, the move, and its squash.
    Tween moveTwn0, moveTwn1, moveTwn1X, moveTwn1Y;
    bool isVanished = false;
};

}  // namespace hx
