/*
 * Plays an animator graph on a model's nodes without leaving the pose behind. AnimationSystem
 * calls Advance to move the layers on in time, and for a drawn frame ApplyClips, ApplyIk and
 * PutBack in that order. ApplyClips saves each tracked node's transform before it writes, and
 * PutBack restores it, so the two must come in pairs. A second ApplyClips before PutBack would
 * save the pose as if it were the rest state.
 */
#include "kestrel/animation/animator.h"

#include "kestrel/animation/animation_system.h"
#include "kestrel/animation/layer_player.h"
#include "kestrel/render/model_instance.h"
#include "kestrel/render/running.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/support/error.h"

namespace kestrel {
namespace {

// Clips may carry nodes this far beyond the model at rest, in metres.
constexpr float kClipReach = 3;

// Measures from the model's origin to the farthest corner that its bounds could have, so the
// result holds however the model turns. With Min (-2, 0, -1) and Max (1, 2, 1) the largest sizes
// are (2, 2, 1), whose length is 3, and the reach is 6.
float RadiusOf(const Model& model) {
  const Aabb bounds = model.Bounds();
  return Length(glm::max(glm::abs(bounds.Min), glm::abs(bounds.Max))) + kClipReach;
}

void Place(SceneObject& object, const NodePose& pose) {
  object.SetLocalPose(pose.Position, pose.Rotation);
  object.SetLocalScale(pose.Scale);
}

}  // namespace

Animator::Animator(ModelInstance& model, const AnimatorGraph& graph)
    : _instance(model), _model(model.Source()), _radius(RadiusOf(*_model)) {
  for (const AnimatorLayer& layer : graph) {
    for (const StateMotion& state : _layers.emplace_back(layer, *_model, _parameters).States()) {
      for (const Clip* clip : state.Clips()) {
        for (const ClipChannel& channel : clip->Channels) {
          // Flags add up over all clips and layers: if one clip moves a node and another turns it,
          // the node has one entry with both flags set.
          Track(channel.Node).Animated[static_cast<size_t>(channel.Target)] = true;
        }
      }
    }
  }
  for (const char* bone : kIkBones) {
    if (const ModelNode* node = _model->FindNode(bone)) {
      // Tracked even when no clip moves the bone. Its flags then stay false, but its transform is
      // still saved, so PutBack can undo what IK did.
      Track(static_cast<int>(node - _model->Nodes.data()));
    }
  }
  // Taken after the layers are built, so Rebind also restores whatever they set up in the
  // parameters.
  _firstParameters = _parameters;
}

Animator::~Animator() = default;

// NaN and infinities become 0. Booleans and triggers pass through here too, as 1 or 0.
void Animator::SetFloat(std::string_view name, float value) {
  _parameters[_parameters.Find(name)] = std::isfinite(value) ? value : 0;
}

float Animator::LayerWeight(int layer) const {
  return _layers.at(layer).Weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  _layers.at(layer).Weight = Clamp01(weight);
}

void Animator::Play(std::string_view state, float fadeSeconds, float progress) {
  for (LayerPlayer& layer : _layers) {
    if (layer.Play(state, fadeSeconds, progress)) {
      return;
    }
  }
  throw Error("Error. The animator of {} has no state {}.", _model->Name, state);
}

const std::string& Animator::StateName(int layer) const {
  return _layers.at(layer).Current().Name();
}

float Animator::StateProgress(int layer) const {
  return _layers.at(layer).Progress();
}

void Animator::Rebind() {
  _parameters = _firstParameters;
  std::ranges::for_each(_layers, &LayerPlayer::Restart);
}

SceneObject& Animator::Bone(std::string_view name) const {
  return _instance->Node(name);
}

// The nodes are put back even when an IK listener or `read` throws. It must not be called while
// the nodes are already posed.
void Animator::WhilePosed(const std::function<void()>& read) {
  ApplyClips();
  try {
    ApplyIk();
    read();
  } catch (...) {
    PutBack();
    throw;
  }
  PutBack();
}

void Animator::OnEnable() {
  AnimationSystem::Current();
  Running<Animator>::Add(this);
}

// Unlike Rebind, this does not go back to _firstParameters.
void Animator::OnDisable() {
  Running<Animator>::Remove(this);
  _parameters.ResetTriggers();
  std::ranges::for_each(_layers, &LayerPlayer::Restart);
}

// The reference holds only until the next call, since adding an entry may move the others.
Animator::MovedNode& Animator::Track(int node) {
  const auto found = std::ranges::find(_moved, node, &MovedNode::Index);
  return found != _moved.end() ? *found : _moved.emplace_back(MovedNode{node});
}

void Animator::Advance(float deltaTime) {
  for (int layer = 0; layer < std::ssize(_layers); ++layer) {
    if (_layers[layer].Advance(deltaTime, _parameters)) {
      OnStateEnter(layer, StateName(layer));
    }
  }
}

Aabb Animator::Reach() const {
  return Aabb{Vec3(-_radius), Vec3(_radius)}.Transformed(Object().Matrix());
}

void Animator::ApplyClips() {
  Pose pose = RestPose(*_model);
  for (const LayerPlayer& layer : _layers) {
    layer.Apply(_parameters, pose);
  }
  // Targets that no clip animates keep the node's current value, so a scale set by the game
  // survives a clip that only turns the node.
  for (auto& [index, animated, before] : _moved) {
    if (SceneObject* node = _instance->Nodes()[index].Get()) {
      before = {node->LocalPosition(), node->LocalRotation(), node->LocalScale()};
      const auto [position, rotation, scale] = animated;
      Place(*node, {position ? pose[index].Position : before.Position,
                    rotation ? pose[index].Rotation : before.Rotation,
                    scale ? pose[index].Scale : before.Scale});
    }
  }
}

void Animator::ApplyIk() {
  // Without layers the goals apply in full. At weight 0 OnIk is not raised at all.
  if (const float weight = _layers.empty() ? 1 : _layers.front().IkShare(); weight > 0) {
    IkGoals goals;
    OnIk(goals);
    SolveIk(*_instance, goals, weight);
  }
}

// Writes back position, rotation and scale alike, so a change made to a tracked node while it was
// posed is lost.
void Animator::PutBack() {
  for (const MovedNode& moved : _moved) {
    if (SceneObject* node = _instance->Nodes()[moved.Index].Get()) {
      Place(*node, moved.Before);
    }
  }
}

}  // namespace kestrel
