#pragma once

#include "core/lbv/binder.h"
#include "core/lifecycle/updatable.h"
#include "game/hud/map/character_markers.h"
#include "game/hud/map/map_field.h"
#include "game/modes/game_window_type.h"
#include "kestrel/support/container.h"

namespace ringfall::game {

class IDeathAreaController;
class IHudController;
class IPlayer;

KESTREL_ENUM(ERadarLogicUnit, Add, OnClickRadar, SetDeathArea, SetDeathAreaEnable, SetMapSize,
             SetPointsData, SetRadarPosition);

// The living characters' markers, for one frame.
struct RadarPointsData {
  void Crear();

  std::vector<MapPointView*> HiddenPoints;
  // Each with its offset from the player, between -1 and 1.
  std::vector<std::pair<MapPointView*, Vec2>> ShowedPoints;
};

// The small north-up map of the player's surroundings. Tapping it opens the large one.
class IRadar : public core::ILogic<ERadarLogicUnit>,
               public core::IUpdatable,
               public core::IWindow,
               public virtual IDisposable {
 public:
  // The corners are the edges of the map picture.
  virtual void Initialize(std::shared_ptr<IPlayer> player, const Vec3& northEast,
                          const Vec3& southWest) = 0;
};

class RadarController final : public IRadar, public Listener {
 public:
  // Metres from the player to each side.
  static constexpr float Radius = 75;
  static constexpr float SqrRadiusAlphaBegin = 1;
  static constexpr float SqrRadiusAlphaEnd = 1;

  using Inject = Needs<ICharactersStorage, core::IPoolWrapper, IHudController, IDeathAreaController,
                       IGameWindowFsm>;
  RadarController(std::shared_ptr<ICharactersStorage> charactersStorage,
                  std::shared_ptr<core::IPoolWrapper> poolWrapper,
                  std::shared_ptr<IHudController> hudController,
                  std::shared_ptr<IDeathAreaController> deathArea,
                  std::shared_ptr<IGameWindowFsm> windowFsm);

  void Initialize(std::shared_ptr<IPlayer> player, const Vec3& northEast,
                  const Vec3& southWest) override;
  void BinderInitialize(core::BinderRef<ERadarLogicUnit> binder) override;
  void CustomUpdate(float deltaTime) override;
  void Show() override;
  void Close() override;
  void Dispose() override;

  static bool CheckVisibleInRadar(const Vec3& player, const Vec3& check);
  static Vec2 GetRadarPosition(const Vec3& player, const Vec3& character);
  // How opaque a marker would be there on a round radar.
  static float GetAlpha(Vec2 position);

 private:
  void SortPoints(const Vec3& self);
  void SendDeathAreaEnable() const;

  CharacterMarkers _markers;
  std::shared_ptr<IHudController> _hudController;
  std::shared_ptr<IDeathAreaController> _deathArea;
  std::shared_ptr<IGameWindowFsm> _windowFsm;
  std::shared_ptr<IPlayer> _player;
  core::BinderRef<ERadarLogicUnit> _binder;
  MapField _field;
  RadarPointsData _radarPointsData;
  bool _isShow = false;
};

}  // namespace ringfall::game
