/*
 * Builds a graph of three layers: the whole body, which runs, jumps, dies and drops from the air,
 * and two layers masked from Spine upward, one for holding a rifle and one for punching. The
 * layers share parameters and react to them on their own: Die starts the death clip below while it
 * sends both upper layers to a state without a clip.
 */
#include "content/templates/character_animator.h"

#include "game/characters/animation/avatar_animation_view.h"

namespace ringfall::content {
namespace {

using If = AnimatorCondition;
using View = game::AvatarAnimationView;

// Above this bone, the arms can be busy while the legs run.
constexpr const char* kUpperBody = "Spine";

// A pure strafe shows in the speed too, with the sign of its direction; any other way of running
// lies on a circle.
AnimatorState Locomotion() {
  constexpr float kFull = View::kFullSpeed;
  AnimatorState state{
      .Name = "Move", .Loop = true, .BlendX = View::DirectionName, .BlendY = View::VelocityName};
  state.Blend = {{"Idle", {0, 0}}, {"RunForward", {0, kFull}}, {"RunBackward", {0, -kFull}}};
  // Direction is on X and speed on Y. For the left side, RunLeft sits at (-1, 0) and (-1, -kFull),
  // and the diagonals at (-0.6, 0.8 kFull) and (-0.6, -0.8 kFull). As 0.36 + 0.64 = 1, the
  // diagonals lie on the circle.
  for (const auto& [clip, side] : {std::pair("RunLeft", -1.f), std::pair("RunRight", 1.f)}) {
    state.Blend.push_back({clip, {side, 0}});
    state.Blend.push_back({clip, {side, side * kFull}});
    state.Blend.push_back({"RunForward", {side * 0.6f, kFull * 0.8f}});
    state.Blend.push_back({"RunBackward", {side * 0.6f, -kFull * 0.8f}});
  }
  return state;
}

// Transitions without a From can start in other states, so Airdrop and Jump also ask that Die is
// false; otherwise they could pull a dead character out of its clip.
AnimatorLayer WholeBody() {
  return {
      .States = {Locomotion(),
                 {.Name = "Jump", .Clip = "Jump"},
                 {.Name = "Die", .Clip = "Die", .Ik = false},
                 {.Name = "Airdrop", .Clip = "Airdrop", .Loop = true, .Ik = false},
                 {.Name = "Parachute", .Clip = "Parachute", .Loop = true, .Ik = false}},
      .Transitions = {
          {.To = "Die", .If = {If::IsTrue("Die")}, .Fade = 0.1f},
          {.From = "Die", .To = "Move", .If = {If::IsFalse("Die")}, .Fade = 0},
          {.To = "Airdrop", .If = {If::IsTrue("IsAirdrop"), If::IsFalse("Die")}},
          {.From = "Airdrop", .To = "Parachute", .If = {If::IsFalse("IsAirdrop")}, .Fade = 0.4f},
          {.From = "Parachute", .To = "Move", .If = {If::IsFalse(View::kDescendingName)}},
          {.To = "Jump", .If = {If::Triggered("Jump"), If::IsFalse("Die")}, .Fade = 0.08f},
          {.From = "Jump", .To = "Move", .ExitTime = 0.9f},
      }};
}

// Conditions in one If must all hold, so the "or" for Unarmed takes two transitions. Armed asks
// for the exact opposite of both.
AnimatorLayer ArmedStance() {
  return {.States = {{.Name = "Unarmed"}, {.Name = "Armed", .Clip = "ArmedRifle", .Loop = true}},
          .Transitions = {{.To = "Unarmed", .If = {If::IsTrue("Die")}},
                          {.To = "Unarmed", .If = {If::IsTrue(View::kDescendingName)}},
                          {.To = "Armed",
                           .If = {If::IsFalse("Die"), If::IsFalse(View::kDescendingName)}}},
          .Weight = 0,
          .MaskRoot = kUpperBody};
}

AnimatorLayer Punches() {
  return {.States = {{.Name = "Calm"}, {.Name = "Punch", .Clip = "FistAttack"}},
          .Transitions = {{.To = "Calm", .If = {If::IsTrue("Die")}},
                          {.To = "Punch", .If = {If::Triggered("FistAttack")}, .Fade = 0.06f},
                          {.From = "Punch", .To = "Calm", .ExitTime = 0.85f}},
          .MaskRoot = kUpperBody};
}

}  // namespace

AnimatorGraph CharacterAnimatorGraph() {
  return {WholeBody(), ArmedStance(), Punches()};
}

}  // namespace ringfall::content
