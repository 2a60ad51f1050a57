#pragma once

#include "engine/core/enum_names.h"

namespace hx {

// The game's sounds. Each is baked under its name here; a series is baked as name_1, name_2 and so on.
enum class Sound {
    クリック音,
    ユニット登場音,
    ユニットマッチ音s,  // a series
    成功ジングル,
    失敗ジングル,
    クリアボーナスジングル,
    カーソル音,
    ヒント音,
    キラキラ移動音,
    ノルマカウントアップ音,
    決定音,
    キャンセル音,
    カウント音,
    ウィンドウオープン音,
    タイトルコール音,
    スライドイン,
    スライドアウト,
    スキル発動音,
    ルーレットもしくはガチャ,
    プレゼントボックス木製,
    プレゼントボックス紙製,
    コイン獲得,
    マップ移動,
    スター獲得,
    スキルリーチ音,
    ユニットマッチ時の星エフェクト,
    花火_打ち上げ時,
    花火_破裂時,
    シャッフル音,
    汎用スキル発動,
    オオカミ増殖音,
    チェーンが壊れる音,
    バブルが壊れる音,
    ダイヤモンドが落ちる音,
    板が壊れる音,
    カウントダウン音,  // a series
    オオカミ増殖その２,
    スロット_ドラム回転,
    スロット_ドラムストップ,
    オオカミ_退散,
    レンガ壁破壊,
    スキル_白雪姫_小人登場,
    スキル_白雪姫_小人がポーズ,
    スキル_人魚姫_水中,
    スキル_人魚姫_ポーズ,
    スキル_ピノキオ,
    スキル_ジャック,
    スキル_ドラキュラ_コウモリの群れ,
    スキル_シンデレラ_大時計,
    スキル_シンデレラ_鐘の音,
    スキル_金太郎_四股ふみ,
    スキル_赤ずきん_猟師,
    スキル_桃太郎_桃太郎,
    スキル_桃太郎_犬,
    スキル_桃太郎_キジ,
    スキル_桃太郎_サル,
    スキル_マッチ売りの少女_火がともる,
    スキル_マッチ売りの少女_ピースが燃える,
    スキル_赤ずきん_照準,
    スキル_赤ずきん_命中音,
    ミッション達成,
    レベルクリア音声,
    スキル発動音声,
    手数がなくなった音声,  // a series
    ライフがなくなった音声,
    コンティニューしなかった音声,  // a series
    シャッフル時音声,              // a series
    タイトルコール音声,
    カウントダウン音声,  // a series
    ボーナスタイム音声,
    gameBgm,
    titleBgm,
    skillBgm,
};

template <>
inline constexpr int highestNamedValue<Sound> = static_cast<int>(Sound::skillBgm);

inline namespace AudioManagerExtensions {

// Each starts a sound at most once a frame, and only while the sound switch is on. Of a series they play the member
// with the index, counted from 0, or else any one.
void PlayOneShot(Sound sound);
void PlayOneShot(Sound series, int index);
void PlayOneShotVoice(Sound sound);
void PlayOneShotVoice(Sound series, int index);

}  // namespace AudioManagerExtensions

}  // namespace hx
