/*
 * Loads scenes from registered recipes, wakes components, calls their frame hooks and destroys
 * what was doomed. AdvanceLoad runs one preload step per call and later swaps the scenes: old
 * roots are destroyed, then the build step runs inside Assemble, which holds back waking until the
 * outermost build has ended. Waking puts a component on the list of each hook it has, and RunHook
 * walks such a list after RunStarts. Destruction is queued as handles and carried out by
 * FinishDestruction, which retires, unlinks and only then frees.
 */
#include "kestrel/scene/scenes.h"

#include "kestrel/scene/engine.h"

namespace kestrel {
namespace {

SceneObject* FindActive(const std::vector<SceneObject*>& objects, std::string_view name) {
  for (SceneObject* object : objects) {
    if (!object->IsActiveSelf()) {
      // Skips the whole subtree, so an active child of an inactive object is not found.
      continue;
    }
    if (SceneObject* found =
            object->Name() == name ? object : FindActive(object->Children(), name)) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

void Scenes::Register(const std::string& name, Step build, std::vector<Step> preload) {
  _recipes[name] = {std::move(build), std::move(preload)};
}

const Scenes::Recipe& Scenes::RecipeOf(const std::string& name) const {
  const auto found = _recipes.find(name);
  if (found == _recipes.end()) {
    throw Error("Error. There is no scene named \"{}\".", name);
  }
  return found->second;
}

void Scenes::Load(const std::string& name) {
  // Setting the progress to ready passes over the preload steps, so the next AdvanceLoad can
  // activate the scene.
  LoadInBackground(name)->Progress = SceneLoad::kReadyProgress;
}

void Scenes::LoadNow(const std::string& name) {
  Load(name);
  AdvanceLoad();
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(const std::string& name) {
  // Called for its throw: an unknown name fails here, before a load already under way is replaced.
  RecipeOf(name);
  _preloaded = 0;
  return _load = std::make_shared<SceneLoad>(name);
}

void Scenes::AdvanceLoad() {
  // This copy keeps the load alive when _load is reset below or replaced by a callback.
  const auto load = _load;
  if (!load) {
    return;
  }
  const auto& steps = RecipeOf(load->Name).Preload;
  if (load->Progress < SceneLoad::kReadyProgress) {
    if (_preloaded < steps.size()) {
      Guarded(steps[_preloaded]);
    }
    // The extra 1 stands for a last call without a step. With three steps the share goes 1/4, 2/4,
    // 3/4 and then 1, and activation comes in a later call.
    const float share = static_cast<float>(++_preloaded) / static_cast<float>(steps.size() + 1);
    load->Progress = SceneLoad::kReadyProgress * share;
  } else if (load->AllowActivation) {
    // Cleared before activation, so that a load requested while the new scene is built is kept for
    // later calls.
    _load.reset();
    Activate(load->Name);
    load->Progress = 1;
    load->IsDone = true;
  }
}

void Scenes::Activate(const std::string& name) {
  DestroyRoots(false);
  Engine::Current().NotifySceneUnloaded();
  _activeName = name;
  Guarded([&] { OnBuilding(name); });
  Guarded([&] { Assemble(RecipeOf(name).Build); });
  Guarded([&] { OnLoaded(name); });
}

void Scenes::Assemble(const Step& build) {
  ++_assemblyDepth;
  try {
    build();
  } catch (...) {
    // Half-built components never wake.
    if (--_assemblyDepth == 0) {
      // A nested assembly that fails leaves the list alone, since the outer build may catch the
      // error and go on.
      _admitted.clear();
    }
    throw;
  }
  --_assemblyDepth;
  WakeAdmitted();
}

SceneObject& Scenes::Own(std::unique_ptr<SceneObject> object) {
  // The object's own address is the key, by which Free later takes it out again.
  auto& slot = _objects[object.get()];
  slot = std::move(object);
  return *slot;
}

void Scenes::Admit(Component& component) {
  _admitted.push_back(&component);
  WakeAdmitted();
}

void Scenes::WakeAdmitted() {
  if (_assemblyDepth == 0) {
    // The list is emptied before the walk. A component added by a Wake is then admitted to a fresh
    // list and wakes at once, ahead of the rest of this one.
    for (Component* component : std::exchange(_admitted, {})) {
      Wake(*component);
    }
  }
}

void Scenes::Wake(Component& component) {
  const auto enlist = [&](bool hasHook, std::vector<Component*>& list) {
    if (hasHook) {
      list.push_back(&component);
    }
  };
  // Enlisting comes before Wake, so components that Wake adds stand behind this one in the hook
  // lists.
  component._isStartPending = component._hooks.Start;
  enlist(component._hooks.Start, _starters);
  enlist(component._hooks.FixedStep, _fixedSteppers);
  enlist(component._hooks.Update, _updaters);
  enlist(component._hooks.LateUpdate, _lateUpdaters);
  Guarded([&] { component.Wake(); });
  component._isAwake = true;
  component.RefreshRunning();
}

SceneObject* Scenes::FindObject(std::string_view name) const {
  return FindActive(_roots, name);
}

std::vector<Component*> Scenes::AllComponents(bool includeInactive) const {
  std::vector<Component*> all;
  for (const SceneObject* root : _roots) {
    // CollectComponents does not test the object it starts from, so an inactive root has to be
    // skipped here.
    if (includeInactive || root->IsActiveSelf()) {
      root->CollectComponents(includeInactive, all);
    }
  }
  return all;
}

void Scenes::RunStarts() {
  for (std::size_t i = 0; i < _starters.size(); ++i) {
    Component& component = *_starters[i];
    // A component that is not running keeps its pending flag and its place for a later pass. The
    // flag is cleared before the call, so Start cannot be run twice.
    if (component._isRunning && std::exchange(component._isStartPending, false)) {
      Guarded([&] { component.Start(); });
    }
  }
  std::erase_if(_starters, [](const Component* each) { return !each->_isStartPending; });
}

void Scenes::RunHook(const std::vector<Component*>& list, void (Component::*hook)(float),
                     float deltaTime) {
  RunStarts();
  // Components that wake during the pass wait for the next one.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component& component = *list[i];
    if (component._isRunning && !component._isStartPending) {
      Guarded([&] { (component.*hook)(deltaTime); });
    }
  }
}

void Scenes::OnPause(bool isPaused) {
  for (Component* component : AllComponents(false)) {
    // Tested just before each call, as an earlier callback may have stopped this component after
    // the list was made.
    if (component->_isRunning) {
      Guarded([&] { component->OnPause(isPaused); });
    }
  }
}

void Scenes::NotifyQuit() {
  for (Component* component : AllComponents(false)) {
    if (component->_isRunning) {
      Guarded([&] { component->OnQuit(); });
    }
  }
}

void Scenes::DestroyRoots(bool includePersistent) {
  // What is being destroyed may create objects or move some to the top level.
  do {
    FinishDestruction();
    for (SceneObject* root : _roots) {
      if (includePersistent || !root->_isPersistent) {
        // This only queues the root, so _roots does not change during the walk. The outer loop
        // ends after a pass that finds no root left to destroy.
        root->Destroy();
      }
    }
  } while (!_doomedObjects.empty());
}

void Scenes::FinishDestruction() {
  while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
    // Both queues are emptied first; whatever a callback dooms during this pass goes into the next
    // one.
    const auto objects = std::exchange(_doomedObjects, {});
    const auto components = std::exchange(_doomedComponents, {});

    std::vector<Component*> leaving;
    for (const auto& component : components) {
      if (component) {
        leaving.push_back(component.Get());
      }
    }
    for (const auto& object : objects) {
      if (object) {
        object->CollectComponents(true, leaving);
      }
    }
    // All leaving components are retired while every object of this batch is still linked and its
    // handles still work.
    for (Component* component : leaving) {
      component->Retire();
    }

    // Every handle turns false before any destructor runs.
    std::vector<std::unique_ptr<Listener>> garbage;
    for (Component* component : leaving) {
      Free(*component, garbage);
    }
    for (const auto& object : objects) {
      // Tested again because freeing a doomed parent also frees its children, which may stand
      // later in this same list.
      if (object) {
        std::erase(object->Siblings(), object.Get());
        Free(*object, garbage);
      }
    }
    // Must come before garbage goes out of scope at the end of the pass, since the test reads the
    // retired components.
    for (auto* list : {&_starters, &_fixedSteppers, &_updaters, &_lateUpdaters}) {
      std::erase_if(*list, [](const Component* each) { return each->_isRetired; });
    }
  }
}

void Scenes::Free(SceneObject& object, std::vector<std::unique_ptr<Listener>>& garbage) {
  // These were added or moved here by an OnDestroy.
  while (!object._components.empty()) {
    Component& component = *object._components.back();
    component.Retire();
    Free(component, garbage);
  }
  for (SceneObject* child : std::exchange(object._children, {})) {
    Free(*child, garbage);
  }
  object.CutLifeline();
  // Extracting hands the object over without destroying it; erasing the entry would run its
  // destructor at once.
  garbage.push_back(std::move(_objects.extract(&object).mapped()));
}

void Scenes::Free(Component& component, std::vector<std::unique_ptr<Listener>>& garbage) {
  auto& siblings = component.Object()._components;
  const auto found = std::find_if(siblings.begin(), siblings.end(),
                                  [&](const auto& each) { return each.get() == &component; });
  // A component doomed both by itself and through its object is listed twice; the second time it
  // is no longer found here, though garbage still keeps it in memory.
  if (found != siblings.end()) {
    component.CutLifeline();
    garbage.push_back(std::move(*found));
    siblings.erase(found);
  }
}

}  // namespace kestrel
