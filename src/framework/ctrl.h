#pragma once

#include <cstdint>

#include "engine/core/local.h"

namespace hx::Qento {

// Game-pad style triggers made of flicks, taps and keys. Touch steps it, so the triggers see the same frame's gestures.
class Ctrl {
public:
    enum Trg : uint32_t {
        TrgDLu = 1U << 0,
        TrgDLr = 1U << 1,
        TrgDLd = 1U << 3,
        TrgDLl = 1U << 4,
        TrgDRu = 1U << 5,
        TrgDRr = 1U << 6,
        TrgDRd = 1U << 7,
        TrgDRl = 1U << 8,
        TrgALu = 1U << 9,
        TrgALr = 1U << 10,
        TrgALd = 1U << 11,
        TrgALl = 1U << 12,
        TrgARu = 1U << 13,
        TrgARr = 1U << 14,
        TrgARd = 1U << 15,
        TrgARl = 1U << 16,
        TrgL1 = 1U << 17,
        TrgL2 = 1U << 18,
        TrgL3 = 1U << 19,
        TrgL4 = 1U << 20,
        TrgR1 = 1U << 21,
        TrgR2 = 1U << 22,
        TrgR3 = 1U << 23,
        TrgR4 = 1U << 24,
        TrgSelect = 1U << 25,
        TrgStart = 1U << 26,
        TrgEnter = 1U << 27,
        TrgCancel = 1U << 28,
        TrgUp = TrgDLu,
        TrgRight = TrgDLr,
        TrgDown = TrgDLd,
        TrgLeft = TrgDLl,
    };

    // Masks of triggers: held now, newly held, newly let go, and held a step ago.
    struct CtrlCntx {
        uint32_t Direct = 0, Edge = 0, Free = 0, Old = 0;
    };

    Ctrl() { Cntx() = {}; }

    static CtrlCntx& Cntx() { return Local<CtrlCntx>(); }
    static bool IsEdge(Trg trigger) { return (Cntx().Edge & trigger) != 0; }
    static bool IsFree(Trg trigger) { return (Cntx().Free & trigger) != 0; }

    // The triggers that have a source.
    static bool EdgeUp() { return IsEdge(TrgUp); }
    static bool EdgeRight() { return IsEdge(TrgRight); }
    static bool EdgeDown() { return IsEdge(TrgDown); }
    static bool EdgeLeft() { return IsEdge(TrgLeft); }
    static bool EdgeEnter() { return IsEdge(TrgEnter); }
    static bool EdgeCancel() { return IsEdge(TrgCancel); }
    static bool FreeUp() { return IsFree(TrgUp); }
    static bool FreeRight() { return IsFree(TrgRight); }
    static bool FreeDown() { return IsFree(TrgDown); }
    static bool FreeLeft() { return IsFree(TrgLeft); }
    static bool FreeEnter() { return IsFree(TrgEnter); }
    static bool FreeCancel() { return IsFree(TrgCancel); }

    void Update();
    void ExternalUpdate() { Update(); }
};

}  // namespace hx::Qento
