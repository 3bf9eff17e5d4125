/*
 * Plays one layer of an animator as a stack of playbacks, the newest last, each fading in over the
 * older ones. Advance takes at most one transition, moves the clocks and drops what is fully
 * covered; Apply later samples the remaining playbacks and lays the mix over the pose it is given,
 * within the node mask. Transitions are judged against the newest playback only, even while older
 * ones are still visible. States and parameters are resolved to indices on construction, so names
 * are not searched for during a frame.
 */
#include "kestrel/animation/layer_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace kestrel {
namespace {

using ETest = AnimatorCondition::ETest;

// Bounds the work when states are restarted faster than they fade in.
constexpr size_t kMostPlaybacks = 4;

// Marks the root and everything below it, or all nodes when the root is empty. One pass is enough
// only because a parent comes before its children in the model: the lookup reads an entry that
// must already have been pushed.
std::vector<bool> MaskOf(const Model& model, const std::string& root) {
  if (!root.empty() && !model.FindNode(root)) {
    throw std::runtime_error(fmt::format("The model {} has no node {}", model.Name, root));
  }
  std::vector<bool> mask;
  for (const ModelNode& node : model.Nodes) {
    mask.push_back(root.empty() || node.Name == root || (node.Parent >= 0 && mask[node.Parent]));
  }
  return mask;
}

}  // namespace

LayerPlayer::LayerPlayer(const AnimatorLayer& layer, const Model& model,
                         AnimatorParameters& parameters)
    : Weight(layer.Weight), _mask(MaskOf(model, layer.MaskRoot)) {
  if (layer.States.empty()) {
    throw std::runtime_error(fmt::format("An animator layer of {} has no states", model.Name));
  }
  for (const AnimatorState& state : layer.States) {
    _states.emplace_back(state, model, parameters);
  }
  for (const AnimatorTransition& transition : layer.Transitions) {
    AddTransition(transition, parameters);
  }
  // Puts the first playback on the stack. Current, Progress and Applies read the last element
  // without checking, so the stack must not stay empty.
  Restart();
}

// Folds the playbacks in the same order as Apply does. A state without IK that is half faded in
// over one with IK gives 0.5.
float LayerPlayer::IkShare() const {
  float share = 0;
  for (const Playback& playback : _playing) {
    share = glm::mix(share, _states[playback.State].AllowsIk() ? 1.f : 0.f, playback.Share());
  }
  return share;
}

void LayerPlayer::Restart() {
  Enter({});
}

bool LayerPlayer::Play(std::string_view state, float fade, float progress) {
  const size_t index = std::ranges::find(_states, state, &StateMotion::Name) - _states.begin();
  if (index < _states.size()) {
    Enter({index, progress, fade});
  }
  return index < _states.size();
}

// The first transition in the layer's order that applies wins, judged by the progress reached in
// earlier calls. The state it enters already advances by this step. The result also covers states
// entered through Play or Restart since the last call.
bool LayerPlayer::Advance(float seconds, AnimatorParameters& parameters) {
  const auto next = std::ranges::find_if(
      _transitions, [&](const Transition& transition) { return Applies(transition, parameters); });
  if (next != _transitions.end()) {
    Take(*next, parameters);
  }
  for (Playback& playback : _playing) {
    playback.Progress += seconds * _states[playback.State].Rate(parameters);
    playback.Age += seconds;
  }
  DropFadedOut();
  return std::exchange(_entered, false);
}

void LayerPlayer::Apply(const AnimatorParameters& parameters, Pose& pose) const {
  if (Weight <= 0) {
    return;
  }
  Pose mixed = pose;
  Pose sampled;
  for (const Playback& playback : _playing) {
    // Each playback samples over the pose from beneath, not over the mix so far, so nodes its
    // clips leave alone show the lower layers.
    sampled = pose;
    _states[playback.State].Sample(playback.Progress, parameters, sampled);
    if (playback.Share() < 1) {
      BlendTowards(mixed, sampled, playback.Share());
    } else {
      // At a full share the sample replaces the mix outright. Swapping avoids a copy, and the next
      // round overwrites what is left in the other pose.
      mixed.swap(sampled);
    }
  }
  for (size_t node = 0; node < pose.size(); ++node) {
    if (_mask[node]) {
      BlendTowards(pose[node], mixed[node], std::min(Weight, 1.f));
    }
  }
}

size_t LayerPlayer::IndexOf(const std::string& state) const {
  const auto found = std::ranges::find(_states, state, &StateMotion::Name);
  if (found == _states.end()) {
    throw std::runtime_error(fmt::format("A transition names the unknown state {}", state));
  }
  return found - _states.begin();
}

void LayerPlayer::AddTransition(const AnimatorTransition& source, AnimatorParameters& parameters) {
  Transition transition{.To = IndexOf(source.To), .ExitTime = source.ExitTime, .Fade = source.Fade};
  if (!source.From.empty()) {
    transition.From = IndexOf(source.From);
  }
  // With neither a condition nor an exit time it would apply at once, so it waits for the end of
  // the first play.
  if (source.If.empty() && !source.ExitTime) {
    transition.ExitTime = 1;
  }
  for (const auto& [name, test, threshold] : source.If) {
    const bool trigger = test == ETest::Triggered;
    transition.Triggered |= trigger;
    transition.Tests.push_back(
        {trigger ? parameters.FindTrigger(name) : parameters.Find(name), test, threshold});
  }
  _transitions.push_back(std::move(transition));
}

bool LayerPlayer::Applies(const Transition& transition,
                          const AnimatorParameters& parameters) const {
  const Playback& current = _playing.back();
  // A transition without a source state may leave any state, but re-enters its own target only
  // when a trigger asks for it. Otherwise a condition that stays true would restart the state on
  // each call.
  const bool leavesCurrent = transition.From
                                 ? *transition.From == current.State
                                 : transition.To != current.State || transition.Triggered;
  // Progress is not wrapped for looping states, so an exit time of 0.9 stays satisfied in later
  // plays.
  if (!leavesCurrent || (transition.ExitTime && current.Progress < *transition.ExitTime)) {
    return false;
  }
  return std::ranges::all_of(transition.Tests, [&](const Test& test) {
    const float value = parameters[test.Parameter];
    return test.Kind == ETest::Below ? value < test.Threshold : value > test.Threshold;
  });
}

void LayerPlayer::Take(const Transition& transition, AnimatorParameters& parameters) {
  for (const Test& test : transition.Tests) {
    // Only the transition that is taken uses up its triggers; one that was merely tested leaves
    // them set.
    if (test.Kind == ETest::Triggered) {
      parameters[test.Parameter] = 0;
    }
  }
  Enter({.State = transition.To, .Fade = transition.Fade});
}

void LayerPlayer::Enter(const Playback& playback) {
  // Makes room by dropping the oldest. The next one becomes the base, and a zero fade makes its
  // share 1 so that nothing missing shows through it.
  if (_playing.size() == kMostPlaybacks) {
    _playing.erase(_playing.begin());
    _playing.front().Fade = 0;
  }
  _playing.push_back(playback);
  _entered = true;
  DropFadedOut();
}

// The newest playback with a full share hides all before it. Shares of 1, 1 and 0.4 lose the first
// and keep the other two.
void LayerPlayer::DropFadedOut() {
  const auto whole = std::find_if(_playing.rbegin(), _playing.rend(),
                                  [](const Playback& playback) { return playback.Share() >= 1; });
  if (whole != _playing.rend()) {
    // The base of a reverse iterator lies one past its element, so one step back spares the
    // covering playback itself.
    _playing.erase(_playing.begin(), whole.base() - 1);
  }
}

}  // namespace kestrel
