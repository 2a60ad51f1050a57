#pragma once

#include "engine/core/random.h"

namespace hx::lab {

class StageDriver;

// Greedy plays toward the goals. Random takes any legal move, with a random deck, rule preset and boosters. Monkey
// touches anything anywhere.
enum class Bot { greedy, random, monkey };

// Sets the rules, the deck and the boosters before the stage starts.
void PrepareBot(Bot bot, StageDriver& driver, Dice& dice);

// Turns a few of the rule switches that no preset turns.
void FlipRareRules(Dice& dice);

// Makes the bot's touches of one turn, without waiting for what follows. False when it finds nothing to do.
bool TakeTurn(Bot bot, StageDriver& driver, Dice& dice);

}  // namespace hx::lab
