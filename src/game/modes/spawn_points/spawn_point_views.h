/*
 * Connects marked scene objects to the spawn point providers. One template listens for a
 * provider's request and replies over the same binder with the objects it finds; the classes after
 * it fix the event type for each kind of place, and so give each kind a view type of its own.
 */
#pragma once

#include "core/lbv/view.h"
#include "game/modes/spawn_points/airplane_points.h"
#include "game/modes/spawn_points/spawn_point_provider.h"
#include "game/modes/spawn_points/walking_camera_points.h"

namespace ringfall::game {

// Answers a provider's GetSpawnPoints with the points under one object.
template <class Unit, Unit kAnswer = Unit::GetSpawnPoints>
class SpawnPointProviderView : public core::View<Unit> {
 public:
  explicit SpawnPointProviderView(SceneObject& spawnPointsParent)
      : _spawnPointsParent(spawnPointsParent) {}

  void BinderInitialize(core::BinderRef<Unit> binder) override {
    // The base class depends on the template parameter, so its members are found only through
    // `this->`.
    this->_binder = binder;
    this->_binder->AddListenerObject(Unit::GetSpawnPoints, this, [this] {
      // The request carries no argument and the answer carries MarkedPoints, which tells them
      // apart when both use GetSpawnPoints. The objects are collected anew for each request.
      this->_binder->InvokeEvent(kAnswer, PointsUnder(*_spawnPointsParent));
    });
  }

 private:
  // The parent itself is not one of the points.
  Handle<SceneObject> _spawnPointsParent;
};

class SpawnPointProviderPlayerView final
    : public SpawnPointProviderView<ESpawnPointProviderPlayerLogicUnit> {
  using SpawnPointProviderView::SpawnPointProviderView;
};

class SpawnPointProviderLandingAreaView final
    : public SpawnPointProviderView<ESpawnPointProviderLandingAreaLogicUnit> {
  using SpawnPointProviderView::SpawnPointProviderView;
};

class SpawnPointProviderDropItemView final
    : public SpawnPointProviderView<ESpawnPointProviderDropItemLogicUnit> {
  using SpawnPointProviderView::SpawnPointProviderView;
};

class SpawnPointProviderBarrelsView final
    : public SpawnPointProviderView<ESpawnPointProviderBarrelsLogicUnit> {
  using SpawnPointProviderView::SpawnPointProviderView;
};

class SpawnPointProviderAirplaneView final
    : public SpawnPointProviderView<ESpawnPointProviderAirplaneLogicUnit> {
  using SpawnPointProviderView::SpawnPointProviderView;
};

// Here the answer has its own event, because the walking camera's controller listens for points on
// GetSpawnPointsFromView and not on GetSpawnPoints.
class SpawnPointProviderWalkingCameraView final
    : public SpawnPointProviderView<
          ESpawnPointProviderWalkingCameraLogicUnit,
          ESpawnPointProviderWalkingCameraLogicUnit::GetSpawnPointsFromView> {
  using SpawnPointProviderView::SpawnPointProviderView;
};

}  // namespace ringfall::game
