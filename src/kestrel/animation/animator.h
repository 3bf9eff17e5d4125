#pragma once

#include "kestrel/animation/animator_graph.h"
#include "kestrel/animation/animator_parameters.h"
#include "kestrel/animation/humanoid_ik.h"
#include "kestrel/render/model.h"
#include "kestrel/scene/component.h"
#include "kestrel/support/event.h"

namespace kestrel {

class LayerPlayer;

// Plays a model's clips on its nodes: `root.Add<Animator>(AddModel(root, path), graph)`.
//
// Its states advance every frame, but the nodes are posed only while a frame that shows them is
// gathered, and are then put back. So an unseen animator costs next to nothing, and game rules,
// which always see the rest pose, play the same whether or not anything is drawn.
//
// When it stops running it forgets its triggers and returns to its first states.
class Animator final : public Component {
 public:
  // Throws when the graph names a clip, node or state that does not exist.
  Animator(ModelInstance& model, const AnimatorGraph& graph);
  ~Animator() override;

  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  // Stays set until a transition uses it.
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }
  float GetFloat(std::string_view name) const { return _parameters.Get(name); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // Enters the state, `progress` of the way through, on the first layer that has one of that name.
  // Throws when none has.
  void Play(std::string_view state, float fadeSeconds = 0, float progress = 0);
  const std::string& StateName(int layer = 0) const;
  // How many times the state has played: 0.5 halfway through, and on past 1.
  float StateProgress(int layer = 0) const;
  // Returns to the first states and to the parameters that it started with.
  void Rebind();

  // Throws when the model has no such node.
  SceneObject& Bone(std::string_view name) const;
  // Runs `read` while the nodes stand as they would be drawn now.
  void WhilePosed(const std::function<void()>& read);

  // With the layer and the state's name.
  Event<int, const std::string&> OnStateEnter;
  // Raised each time the nodes are posed, when every animator in view has applied its clips. The
  // listener sets the goals for this one pose, and must change nothing else.
  Event<IkGoals&> OnIk;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationSystem;

  // A node that clips or IK move; what neither moves stays the game's to set.
  struct MovedNode {
    int Index = 0;
    std::array<bool, 3> Animated{};  // By EChannelTarget.
    NodePose Before;
  };

  MovedNode& Track(int node);
  void Advance(float deltaTime);
  Aabb Reach() const;
  void ApplyClips();
  void ApplyIk();
  void PutBack();

  Handle<ModelInstance> _instance;
  std::shared_ptr<const Model> _model;
  AnimatorParameters _parameters;
  AnimatorParameters _firstParameters;
  std::vector<LayerPlayer> _layers;
  std::vector<MovedNode> _moved;
  float _radius;
};

}  // namespace kestrel
