/*
 * Computes and logs two kinds of score in functions that keep no state.
 */
#include "stage/score.h"

#include <cmath>

#include "engine/core/log.h"

namespace hx::Score {

int CalcBlockScore(int blockNum, int, int baseScore) {
    const int score = blockNum * baseScore;
    Log::Info("CalcBlockScore: {0}*{1}={2}", baseScore, blockNum, score);
    return score;
}

int CalcUnitMatchScore(int blockNum, int unitNum, int blockBaseScore, int combo, double comboAdd) {
    // The combo just switches the bonus on: 2 units, 5 blocks, base 10 and comboAdd 0.5 give 150
    // at combo 1 and at combo 3, but 100 at combo 0.
    const float factor = combo > 0 ? 1 + float(comboAdd) : 1;
    const int score = int(std::floor(float(unitNum) * float(blockNum * blockBaseScore) * factor));
    Log::Info("CalcUnitMatchScore: (ベース:{0}*{1}ブロック)*({2}ユニット)*({3}コンボ係数)={4} : combo={5}",
              blockBaseScore, blockNum, unitNum, factor, score, combo);
    return score;
}

}  // namespace hx::Score
