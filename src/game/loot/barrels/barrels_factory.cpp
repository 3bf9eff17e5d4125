/*
 * Puts barrels together from a pooled object, its view and new logic. Both public methods take the
 * standard record and meet in Create, which spawns the object, resets the view, binds it to the
 * logic and registers the logic in the storage. A barrel leaves Create at the origin, and its
 * position is set afterwards.
 */
#include "game/loot/barrels/barrels_factory.h"

#include "core/pool/pool_wrapper.h"
#include "game/loot/barrels/barrel_view.h"
#include "game/loot/barrels/barrels_data.h"
#include "game/loot/barrels/barrels_storage.h"
#include "game/modes/parents/vessel_parent_storage.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

BarrelsFactory::BarrelsFactory(std::shared_ptr<core::IPoolWrapper> pools,
                               std::shared_ptr<IBarrelsStorage> barrels,
                               std::shared_ptr<IBarrelsInfoDataProvider> table,
                               std::shared_ptr<ICharactersStorage> characters,
                               std::shared_ptr<core::IAudioController3D> audio,
                               std::shared_ptr<services::INetworkEventSystem> events,
                               std::shared_ptr<IVesselParentStorage> parents)
    : _poolWrapper(std::move(pools)),
      _barrelsStorage(std::move(barrels)),
      _barrelsInfoDataProvider(std::move(table)),
      _charactersStorage(std::move(characters)),
      _audioController(std::move(audio)),
      _networkEventSystem(std::move(events)),
      _parents(std::move(parents)) {}

std::shared_ptr<IBarrel> BarrelsFactory::CreateBarrelStart() {
  return Create(_barrelsInfoDataProvider->GetBarrelData(EBarrelType::Standard));
}

std::shared_ptr<IBarrel> BarrelsFactory::CreateBarrel(const Vec3& position, int hp) {
  // A copy, so that the given health does not change the shared record.
  BarrelsData data = _barrelsInfoDataProvider->GetBarrelData(EBarrelType::Standard);
  data.Hp = hp;
  auto barrel = Create(data);
  // Needs a bound barrel, because the position also goes to the view through the binder.
  barrel->SetPosition(position);
  return barrel;
}

std::shared_ptr<IBarrel> BarrelsFactory::Create(const BarrelsData& data) {
  const Handle<SceneObject> object = _poolWrapper->Spawn(kTemplate, {}, nullptr);
  _parents->AttachObject(kParentName, *object);
  auto& view = object->Require<BarrelView>();
  view.Initialize(_poolWrapper);
  auto barrel = std::make_shared<Barrel>(_barrelsStorage, data, _charactersStorage,
                                         _audioController, _networkEventSystem);
  // Bound before it is registered, so that whoever finds the barrel in the storage can already
  // move or despawn it.
  core::BinderExtension::Bind(barrel, view);
  _barrelsStorage->Add(barrel);
  return barrel;
}

}  // namespace ringfall::game
