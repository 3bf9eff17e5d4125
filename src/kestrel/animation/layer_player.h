#pragma once

#include "kestrel/animation/state_motion.h"

namespace kestrel {

// Runs the state machine of one layer. Advancing touches no bones, so it is cheap.
class LayerPlayer {
 public:
  // Throws when the layer names a state, clip or node that does not exist.
  LayerPlayer(const AnimatorLayer& layer, const Model& model, AnimatorParameters& parameters);

  const std::vector<StateMotion>& States() const { return _states; }
  const StateMotion& Current() const { return _states[_playing.back().State]; }
  float Progress() const { return _playing.back().Progress; }
  // How far the playing states allow IK, from 0 to 1.
  float IkShare() const;

  // Goes to the first state at once.
  void Restart();
  // False when the layer has no such state.
  bool Play(std::string_view state, float fade, float progress);
  // True when a state was entered since the last call.
  bool Advance(float seconds, AnimatorParameters& parameters);

  // Lays this layer over the pose of those beneath it.
  void Apply(const AnimatorParameters& parameters, Pose& pose) const;

  float Weight;

 private:
  struct Test {
    AnimatorParameters::Id Parameter;
    AnimatorCondition::ETest Kind;
    float Threshold;
  };

  struct Transition {
    std::optional<size_t> From;
    size_t To = 0;
    std::vector<Test> Tests;
    std::optional<float> ExitTime;
    float Fade = 0;
    bool Triggered = false;
  };

  struct Playback {
    float Share() const { return Age < Fade ? glm::smoothstep(0.f, Fade, Age) : 1; }

    size_t State = 0;
    float Progress = 0;
    float Fade = 0;
    float Age = 0;
  };

  size_t IndexOf(const std::string& state) const;
  void AddTransition(const AnimatorTransition& source, AnimatorParameters& parameters);
  bool Applies(const Transition& transition, const AnimatorParameters& parameters) const;
  void Take(const Transition& transition, AnimatorParameters& parameters);
  void Enter(const Playback& playback);
  void DropFadedOut();

  std::vector<StateMotion> _states;
  std::vector<Transition> _transitions;
  std::vector<bool> _mask;         // By node.
  std::vector<Playback> _playing;  // Each fades in over those before it; never empty.
  bool _entered = false;
};

}  // namespace kestrel
