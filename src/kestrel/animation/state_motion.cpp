/*
 * Turns one state into a playing rate and a pose. Construction resolves its clips and parameters
 * and scales the blend points; afterwards Rate says how fast progress grows and Sample reads the
 * clips at that progress. Both use the same weights, cached by blend position.
 */
#include "kestrel/animation/state_motion.h"

#include <fmt/format.h>

#include <stdexcept>

namespace kestrel {
namespace {

constexpr float kShortestClip = 0.01f;  // Seconds.
constexpr float kNegligibleWeight = 0.01f;

std::optional<AnimatorParameters::Id> FindIfNamed(AnimatorParameters& parameters,
                                                  const std::string& name) {
  return name.empty() ? std::nullopt : std::optional(parameters.Find(name));
}

}  // namespace

StateMotion::StateMotion(const AnimatorState& state, const Model& model,
                         AnimatorParameters& parameters)
    : _name(state.Name),
      _loop(state.Loop),
      _ik(state.Ik),
      _speed(state.Speed),
      _speedParameter(FindIfNamed(parameters, state.SpeedParameter)),
      _blendX(FindIfNamed(parameters, state.BlendX)),
      _blendY(FindIfNamed(parameters, state.BlendY)) {
  if (_speedParameter) {
    // New parameters start at zero, which would freeze the state until something set its speed.
    parameters[*_speedParameter] = 1;
  }
  if (!state.Clip.empty()) {
    AddClip(model, state.Clip, {});
  }
  for (const BlendPoint& point : state.Blend) {
    AddClip(model, point.Clip, point.At);
  }
  // Waits until all clips are added, since each may widen the range. Points at 0 and 6 on an axis
  // become 0 and 1; an axis nobody uses keeps its tiny range, so the division is never by zero.
  for (glm::vec2& point : _points) {
    point /= _range;
  }
  _weights.resize(_clips.size());
}

float StateMotion::Rate(const AnimatorParameters& parameters) const {
  const std::vector<float>& weights = Weights(parameters);
  float rate = _clips.empty() ? 1 : 0;
  for (size_t i = 0; i < _clips.size(); ++i) {
    rate += weights[i] / std::max(_clips[i]->Duration, kShortestClip);
  }
  return rate * _speed * (_speedParameter ? parameters[*_speedParameter] : 1);
}

void StateMotion::Sample(float progress, const AnimatorParameters& parameters, Pose& pose) const {
  // The clips share one phase whatever their lengths, which keeps blended cycles in step. Without
  // looping the phase runs past 1, where the last keys hold.
  const float phase = _loop ? glm::fract(progress) : progress;
  if (_clips.size() == 1) {
    SampleClip(*_clips.front(), phase * _clips.front()->Duration, pose);
    return;
  }
  const std::vector<float>& weights = Weights(parameters);
  const Pose beneath = pose;
  Pose sampled;
  float total = 0;
  for (size_t i = 0; i < _clips.size(); ++i) {
    if (weights[i] > kNegligibleWeight) {
      sampled = beneath;
      SampleClip(*_clips[i], phase * _clips[i]->Duration, sampled);
      total += weights[i];
      // Dividing by the running total makes successive blends come out as a weighted mean. Weights
      // of 0.5, 0.3 and 0.2 blend by 1, 0.375 and 0.2, and the negligible ones left out need no
      // separate correction.
      BlendTowards(pose, sampled, weights[i] / total);
    }
  }
}

void StateMotion::AddClip(const Model& model, const std::string& name, glm::vec2 at) {
  const Clip* clip = model.FindClip(name);
  if (!clip) {
    throw std::runtime_error(fmt::format("The model {} has no clip {}", model.Name, name));
  }
  _clips.push_back(clip);
  _points.push_back(at);
  _range = glm::max(_range, glm::abs(at));
}

// Recomputes only when the blend position has changed; the unset cache differs from any position,
// so the first call always computes. The returned reference is to shared storage that a later call
// may overwrite.
const std::vector<float>& StateMotion::Weights(const AnimatorParameters& parameters) const {
  const glm::vec2 at(_blendX ? parameters[*_blendX] : 0, _blendY ? parameters[*_blendY] : 0);
  if (_weighedAt != at) {
    _weighedAt = at;
    WeighBlend(_points, at / _range, _weights);
  }
  return _weights;
}

}  // namespace kestrel
