#include "board/janken.h"

namespace hx {

Janken::Result Janken::Showdown(Type me, Type he) {
    if (me == he) return Result::Aiko;
    if (me == Type::Almighty || he == Type::None) return Result::Win;
    if (me == Type::None || he == Type::Almighty) return Result::Lose;
    // Each hand beats the next one, and the last beats the first.
    const int lead = int(he) - int(me);
    return lead == 1 || lead == -2 ? Result::Win : Result::Lose;
}

}  // namespace hx
