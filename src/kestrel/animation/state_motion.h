#pragma once

#include "kestrel/animation/animator_graph.h"
#include "kestrel/animation/animator_parameters.h"
#include "kestrel/animation/pose.h"

namespace kestrel {

// What one state plays: its clips, found in the model, and how they are mixed.
class StateMotion {
 public:
  // Throws when the model lacks a clip. The model must outlive this.
  StateMotion(const AnimatorState& state, const Model& model, AnimatorParameters& parameters);

  const std::string& Name() const { return _name; }
  bool AllowsIk() const { return _ik; }
  const std::vector<const Clip*>& Clips() const { return _clips; }

  // Plays a second, with the parameters as they are.
  float Rate(const AnimatorParameters& parameters) const;
  // `progress` counts plays: 1 is the end of the first.
  void Sample(float progress, const AnimatorParameters& parameters, Pose& pose) const;

 private:
  using OptionalId = std::optional<AnimatorParameters::Id>;

  void AddClip(const Model& model, const std::string& name, glm::vec2 at);
  const std::vector<float>& Weights(const AnimatorParameters& parameters) const;

  std::string _name;
  bool _loop;
  bool _ik;
  float _speed;
  OptionalId _speedParameter;
  OptionalId _blendX;
  OptionalId _blendY;
  std::vector<const Clip*> _clips;
  std::vector<glm::vec2> _points;  // Divided by `_range`, so that both axes count alike.
  glm::vec2 _range{1e-6f};
  mutable std::vector<float> _weights;
  mutable std::optional<glm::vec2> _weighedAt;
};

}  // namespace kestrel
