/*
 * Keeps scene objects for reuse instead of making and destroying them each time. Parked objects
 * wait in _despawned and those in use are listed in _spawned; Take and Push move them from one to
 * the other. Pop and Push add no more than activation and parking, while Spawn and Despawn also
 * handle the listener messages and the sound or particle effects.
 */
#include "core/pool/pool.h"

#include "core/pool/pools_manager.h"
#include "kestrel/audio/audio_source.h"
#include "kestrel/render/particle_system.h"

namespace ringfall::core {
namespace {

void Notify(SceneObject& object, void (IPoolListener::*message)()) {
  if (!PoolsManager::Instance().spawnDespawnMessages) {
    return;
  }
  // Size and element are read afresh at each step, so a listener that adds a component does not
  // break the loop.
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    if (auto* listener = dynamic_cast<IPoolListener*>(object.Components()[i].get())) {
      (listener->*message)();
    }
  }
}

template <class Effect>
void CallIf(bool isWanted, SceneObject& object, void (Effect::*action)()) {
  if (auto* effect = isWanted ? object.Get<Effect>() : nullptr) {
    (effect->*action)();
  }
}

PoolType TypeOf(const SceneObject& instance) {
  if (instance.Get<AudioSource>()) {
    return PoolType::AudioSource;
  }
  return instance.Get<ParticleSystem>() ? PoolType::ParticleSystem : PoolType::Vessel;
}

}  // namespace

bool Pool::IsSpawned(const SceneObject& object) const {
  return std::ranges::any_of(_spawned, [&](const auto& each) { return each.Get() == &object; });
}

void Pool::Initialize() {
  // CreateParked leaves size alone; AddewObject raises it, and would keep this loop from ending.
  for (int i = 0; Template && i < size; ++i) {
    CreateParked();
  }
}

SceneObject* Pool::Pop() {
  SceneObject* object = Take();
  if (object != nullptr) {
    object->SetActive(true);
  }
  return object;
}

SceneObject* Pool::Take() {
  // Null handles go first, or one could be handed out as an object.
  std::erase(_despawned, nullptr);
  std::erase(_spawned, nullptr);
  if (Empty() && allowGrowth && Template) {
    AddewObject();
  }
  if (Empty()) {
    return nullptr;
  }
  // Taken from the front and parked at the back, so the longest-parked object is reused first.
  SceneObject& object = *_spawned.emplace_back(_despawned.front());
  _despawned.pop_front();
  object.SetParent(nullptr);
  return &object;
}

void Pool::Push(SceneObject& object) {
  // An object that this pool has not handed out, or has already taken back, is left alone and so
  // is not parked twice.
  if (std::erase(_spawned, Handle(&object)) > 0) {
    Park(object);
  }
}

SceneObject* Pool::Spawn(const Vec3& position, const Quat& rotation) {
  SceneObject* object = Place(position, rotation);
  if (object != nullptr) {
    CallIf(audioSourceHandling.playOnSpawn, *object, &AudioSource::Play);
    CallIf(particleSystemHandling.playOnSpawn, *object, &ParticleSystem::Play);
  }
  return object;
}

void Pool::Despawn(SceneObject& target) {
  if (!IsSpawned(target)) {
    return;
  }
  // Parked before the messages, so OnDespawn may run on an object that is already inactive.
  Push(target);
  Notify(target, &IPoolListener::OnDespawn);
  CallIf(audioSourceHandling.stopOnDespawn, target, &AudioSource::Stop);
  CallIf(particleSystemHandling.stopOnDespawn, target, &ParticleSystem::Stop);
}

void Pool::DespawnAll() {
  // Walks a copy, because Despawn erases from _spawned.
  for (const auto& object : std::vector(_spawned)) {
    if (object) {
      Despawn(*object);
    }
  }
}

void Pool::ClearAndDestroy() {
  for (const auto& object : std::exchange(_despawned, {})) {
    if (object) {
      object->Destroy();
    }
  }
}

SceneObject* Pool::Place(const Vec3& position, const Quat& rotation) {
  SceneObject* object = Take();
  if (object == nullptr) {
    if (PoolsManager::Instance().debugMessages) {
      Log::Info("No such object left");
    }
    return nullptr;
  }
  object->SetPose(position, rotation);
  object->SetActive(true);
  Notify(*object, &IPoolListener::OnSpawn);
  return object;
}

void Pool::AddewObject() {
  CreateParked();
  // Growth is counted: a pool of size 5 that has to add an object becomes 6.
  ++size;
  if (debugMessages && PoolsManager::Instance().debugMessages) {
    Log::Info("New object of {}added", poolName());
  }
}

void Pool::CreateParked() {
  // Parked before it wakes, so that it is never seen or heard where it was made.
  Scenes::Current().Assemble([this] {
    SceneObject& instance = Template->Instantiate(&Root());
    _type = TypeOf(instance);
    Park(instance);
  });
}

void Pool::Park(SceneObject& object) {
  _despawned.emplace_back(object);
  // Move leaves the active state alone and only puts the object out of the way; otherwise it is
  // switched off where it is.
  if (mode == DespawnMode::Move) {
    object.SetPosition(despawnPos);
  } else {
    object.SetActive(false);
  }
  object.SetParent(&Root());
}

SceneObject& Pool::Root() {
  // Made at first need, under an Instances object that is found by name or created.
  if (!_root) {
    SceneObject* instances = Scenes::Current().FindObject("Instances");
    _root =
        (instances ? *instances : SceneObject::Create("Instances")).AddChild(poolName() + "_Root");
  }
  return *_root;
}

}  // namespace ringfall::core
