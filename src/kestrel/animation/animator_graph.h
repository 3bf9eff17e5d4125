#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace kestrel {

// A test of one parameter. Parameters need no declaring; each starts at zero or false.
struct AnimatorCondition {
  enum class ETest { Triggered, Above, Below };

  // Taking the transition uses the trigger up.
  static AnimatorCondition Triggered(std::string name) { return {name, ETest::Triggered}; }
  static AnimatorCondition IsTrue(std::string name) { return {name, ETest::Above, 0.5f}; }
  static AnimatorCondition IsFalse(std::string name) { return {name, ETest::Below, 0.5f}; }
  static AnimatorCondition Above(std::string name, float x) { return {name, ETest::Above, x}; }
  static AnimatorCondition Below(std::string name, float x) { return {name, ETest::Below, x}; }

  std::string Parameter;
  ETest Test = ETest::Triggered;
  float Threshold = 0;
};

// A clip that plays alone when a blend's parameters are at `At`.
struct BlendPoint {
  std::string Clip;
  glm::vec2 At{0};
};

// Plays a clip, or a blend of clips in step. With neither it lets the layers below show.
struct AnimatorState {
  std::string Name;
  std::string Clip;
  bool Loop = false;  // Otherwise it holds its last pose.
  float Speed = 1;
  std::string SpeedParameter;  // A float that multiplies the speed; it starts at 1.
  bool Ik = true;              // On the first layer: whether look-at and hand goals apply.

  std::string BlendX;  // Float parameters; leave out the second for a blend along a line.
  std::string BlendY;
  std::vector<BlendPoint> Blend;
};

struct AnimatorTransition {
  // Empty means any state; then only a trigger can restart the state that is already playing.
  std::string From;
  std::string To;
  std::vector<AnimatorCondition> If;  // All must hold.
  // The share of `From` that must have played. With no conditions either, it is all of it.
  std::optional<float> ExitTime;
  float Fade = 0.15f;  // Seconds.
};

// Starts in its first state, and takes the first transition that applies, at most one a frame.
struct AnimatorLayer {
  std::vector<AnimatorState> States;
  std::vector<AnimatorTransition> Transitions;
  float Weight = 1;
  std::string MaskRoot;  // Moves only this node and those beneath it; empty means all.
};

// Each layer overrides those before it.
using AnimatorGraph = std::vector<AnimatorLayer>;

// The graph of a prop or an effect: one state, named after its clip.
inline AnimatorGraph SingleClipGraph(const std::string& clip, bool loop) {
  return {{.States = {{.Name = clip, .Clip = clip, .Loop = loop}}}};
}

}  // namespace kestrel
