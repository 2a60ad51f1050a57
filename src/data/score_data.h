#pragma once

#include <vector>

#include "data/localized_text.h"
#include "engine/device/audio_source.h"
#include "engine/draw/picture.h"

namespace hx {

// The praise for a chain of some length.
struct ScoreGoodWord {
    int チェイン = 0;
    LocalizedText テキスト;
    // Shown in place of the text when there is one.
    Picture スプライトテクスチャ;
    // One is picked at random.
    std::vector<AudioClip> サウンド;

    void Fields(Archive& a);
};

// The authored points and coins of a stage.
struct ScoreData {
    int ユニット化_ピースのベーススコア = 40;
    int ピース破壊スコア = 10;
    int コンボ_係数増分10倍 = 10;
    int ユニット化_ボーナスタイム = 100;
    int ユニット化増分_ボーナスタイム = 10;
    int コインの価格 = 100;
    std::vector<int> 各スター初獲得時のコイン価格;
    int 動画リワード獲得コイン価格 = 30;
    std::vector<ScoreGoodWord> スコア誉め言葉;

    double コンボ_係数増分() const { return コンボ_係数増分10倍 / 10.0; }

    void Fields(Archive& a);
};

}  // namespace hx
