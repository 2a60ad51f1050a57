#pragma once

#include "engine/anim/animator.h"
#include "framework/one_shot_animator.h"

// Motions that screens and effects share.
namespace hx::anim {

// Gives the node an Animator with a OneShotAnimator beside it.
Animator& OneShot(Node root);
// Removes the one-shot when this state has played to its end.
AnimState& EndOneShot(AnimState& state);

// Each drives the target for the whole state, so a state takes one of them for a target.
AnimState& PopIn(AnimState& state, Node target, float start = 0, float seconds = 0.3f);
AnimState& PopOut(AnimState& state, Node target, float start = 0, float seconds = 0.2f);
AnimState& FadeIn(AnimState& state, Node target, float start = 0, float seconds = 0.2f);
AnimState& FadeOut(AnimState& state, Node target, float start = 0, float seconds = 0.2f);
// Swells and settles again within the state.
AnimState& Bump(AnimState& state, Node target, float peak = 1.25f);

// Idle motions that need no animator, and go on at the pace of the ambience for as long as the node shows.
Node Bob(Node target, float height = 6, float period = 2.4f);
Node Pulse(Node target, float amount = 0.05f, float period = 1.4f);
Node Sway(Node target, float degrees = 4, float period = 3);
Node Spin(Node target, float degreesPerSecond = 20);

}  // namespace hx::anim
