/*
 * Plays each pairing in both orders, so that a win one way is a loss the other, and sets the
 * stronger hand against itself for a draw.
 */
#include "board/janken.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

TEST(Janken, EachHandBeatsTheNextAndTheAlmightyBeatsAll) {
    using enum Janken::Type;
    for (const auto& [winner, loser] :
         {std::pair{グー, チョキ}, {チョキ, パー}, {パー, グー}, {Almighty, パー}, {Almighty, None}, {グー, None}}) {
        EXPECT_EQ(Janken::Showdown(winner, loser), Janken::Result::Win);
        EXPECT_EQ(Janken::Showdown(loser, winner), Janken::Result::Lose);
        EXPECT_EQ(Janken::Showdown(winner, winner), Janken::Result::Aiko);
    }
}

}  // namespace
}  // namespace hx
