#pragma once

#include <functional>
#include <map>
#include <unordered_map>

#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/service.h"
#include "kestrel/support/event.h"

namespace kestrel {

// A scene being loaded while the present one keeps running.
struct SceneLoad {
  // Progress stops here until activation is allowed.
  static constexpr float kReadyProgress = 0.9f;

  std::string Name;
  float Progress = 0;
  bool AllowActivation = true;
  bool IsDone = false;
};

// Owns every scene object, and replaces them when another scene loads.
class Scenes final : public Service<Scenes> {
 public:
  using Step = std::function<void()>;

  // `build` creates the scene's objects. A background load first runs `preload`, one step a frame,
  // to bring heavy resources into memory.
  void Register(const std::string& name, Step build, std::vector<Step> preload = {});

  // Each of these replaces a load that is still pending, and throws for an unknown name. Load
  // completes at the start of the next frame; LoadNow is for the first scene, outside any frame.
  void Load(const std::string& name);
  void LoadNow(const std::string& name);
  std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name);

  const std::string& ActiveName() const { return _activeName; }
  // Raised with a scene's name once the old scene's objects are gone, before its own are built.
  Event<const std::string&> OnBuilding;
  // Raised with the scene's name once its components are awake.
  Event<const std::string&> OnLoaded;

  // Holds back the Wake of every component that `build` adds until it returns.
  void Assemble(const Step& build);

  // The top-level objects, persistent ones included.
  const std::vector<SceneObject*>& Roots() const { return _roots; }
  // The first object of this name that is active in the hierarchy, or null.
  SceneObject* FindObject(std::string_view name) const;

  // These walk the whole scene: not for every frame.
  template <class T>
  std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> all;
    for (Component* component : AllComponents(includeInactive)) {
      if (auto* found = dynamic_cast<T*>(component)) {
        all.push_back(found);
      }
    }
    return all;
  }
  template <class T>
  T* FindFirst(bool includeInactive = false) const {
    const auto all = FindAll<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  // Throws when the scene has no active T.
  template <class T>
  T& Require() const {
    return *Handle<T>(FindFirst<T>());
  }

  void OnPause(bool isPaused) override;

 private:
  friend class Component;
  friend class Engine;
  friend class SceneObject;

  struct Recipe {
    Step Build;
    std::vector<Step> Preload;
  };

  const Recipe& RecipeOf(const std::string& name) const;
  void AdvanceLoad();
  void Activate(const std::string& name);

  SceneObject& Own(std::unique_ptr<SceneObject> object);
  void Admit(Component& component);
  void WakeAdmitted();
  void Wake(Component& component);
  std::vector<Component*> AllComponents(bool includeInactive) const;

  void RunStarts();
  void RunHook(const std::vector<Component*>& list, void (Component::*hook)(float),
               float deltaTime);
  void RunFixedStep(float deltaTime) { RunHook(_fixedSteppers, &Component::FixedStep, deltaTime); }
  void RunUpdate(float deltaTime) { RunHook(_updaters, &Component::Update, deltaTime); }
  void RunLateUpdate(float deltaTime) { RunHook(_lateUpdaters, &Component::LateUpdate, deltaTime); }
  void NotifyQuit();

  void FinishDestruction();
  void DestroyRoots(bool includePersistent);
  void DestroyEverything() { DestroyRoots(true); }
  void Free(SceneObject& object, std::vector<std::unique_ptr<Listener>>& garbage);
  void Free(Component& component, std::vector<std::unique_ptr<Listener>>& garbage);

  std::map<std::string, Recipe> _recipes;
  std::string _activeName;
  std::shared_ptr<SceneLoad> _load;
  std::size_t _preloaded = 0;

  std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> _objects;
  std::vector<SceneObject*> _roots;
  int _assemblyDepth = 0;
  std::vector<Component*> _admitted;
  std::vector<Component*> _starters, _fixedSteppers, _updaters, _lateUpdaters;
  std::vector<Handle<SceneObject>> _doomedObjects;
  std::vector<Handle<Component>> _doomedComponents;
};

}  // namespace kestrel
