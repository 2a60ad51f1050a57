#pragma once

#include "engine/scene/component.h"

namespace hx {

// Rock, paper, scissors.
class Janken : public Component {
public:
    enum class Type { None, グー, チョキ, パー, Almighty };
    enum class Result { Win, Lose, Aiko };

    // The result from the side of `me`.
    static Result Showdown(Type me, Type he);
};

}  // namespace hx
