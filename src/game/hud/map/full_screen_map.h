#pragma once

#include "core/config/configs_provider.h"
#include "core/lbv/binder.h"
#include "core/lifecycle/updatable.h"
#include "game/hud/map/character_markers.h"
#include "game/hud/map/map_field.h"
#include "game/modes/game_window_type.h"

namespace ringfall::liveops {
class IAnalyticsEvents;
}

namespace ringfall::game {

class IDeathAreaController;
class IPlayer;

KESTREL_ENUM(EFullScreenMapLogicUnit, AddPoint, ButtonClosePressed, ButtonLocationPressed,
             OnZoomChanging, OnZoomChanged, SetDeathArea, SetDeathAreaEnable, SetMapScale,
             SetPointPosition, SetPointScale, SetSelfPosition, ZoomInitialize, Show, Close,
             SetFocusOnPoint);

// The zone, and the line to it from the player, in fractions of the map picture.
struct DeathAreaInfo {
  std::string ToString() const;

  Vec2 Position{};
  // Despite the name, the side of the zone's picture.
  float Radius = 0;
  // In degrees, from -90 to 90.
  float DirectionAngle = 0;
  float DirectionLength = 0;
  // The middle of the line.
  Vec2 DirectionPosition{};
};

// A marker and its place.
using MapPoint = std::pair<MapPointView*, Vec2>;

class IFullScreenMap : public core::ILogic<EFullScreenMapLogicUnit>,
                       public core::IUpdatable,
                       public core::IWindow,
                       public virtual IDisposable {
 public:
  // The corners are the edges of the map picture.
  virtual void Initialize(std::shared_ptr<IPlayer> player, const Vec3& northEast,
                          const Vec3& southWest) = 0;
};

class FullScreenMapController final : public IFullScreenMap, public Listener {
 public:
  static constexpr float MinZoom = 1;
  static constexpr float MaxZoom = 5;
  // Metres each way within which a character is seen, and within which its shots are.
  static constexpr float RadiusViewRelease = 75;
  static constexpr float RadiusShotRelease = 150;
  static constexpr float RadiusViewDebugMode = 1000;
  static constexpr float RadiusShotDebugMode = 1000;
  // The zone's picture is this much larger than the circle in it.
  static constexpr float RatioDeathAreaRadius = 1.1377778f;

  using Inject = Needs<ICharactersStorage, core::IPoolWrapper, IDeathAreaController, IGameWindowFsm,
                       core::IMainConfig, liveops::IAnalyticsEvents>;
  FullScreenMapController(std::shared_ptr<ICharactersStorage> charactersStorage,
                          std::shared_ptr<core::IPoolWrapper> poolWrapper,
                          std::shared_ptr<IDeathAreaController> deathArea,
                          std::shared_ptr<IGameWindowFsm> windowFsm,
                          const std::shared_ptr<core::IMainConfig>& config,
                          std::shared_ptr<liveops::IAnalyticsEvents> analytics);

  void Initialize(std::shared_ptr<IPlayer> player, const Vec3& northEast,
                  const Vec3& southWest) override;
  void BinderInitialize(core::BinderRef<EFullScreenMapLogicUnit> binder) override;
  void CustomUpdate(float deltaTime) override;
  void Show() override;
  void Close() override;
  void Dispose() override;

 private:
  void AddPoint(MapPointView* marker);
  void PlaceMarker(MapPointView& marker, const Vec3& position) const;
  void FocusOnPlayer() const;
  void SendDeathAreaEnable() const;
  DeathAreaInfo DescribeDeathArea() const;
  void OnZoomChanging(float zoom);
  void OnZoomChanged(float zoom);

  CharacterMarkers _markers;
  std::shared_ptr<IDeathAreaController> _deathArea;
  std::shared_ptr<IGameWindowFsm> _windowFsm;
  std::shared_ptr<liveops::IAnalyticsEvents> _analytics;
  std::shared_ptr<IPlayer> _player;
  core::BinderRef<EFullScreenMapLogicUnit> _binder;
  MapField _field;
  float _radiusView = RadiusViewRelease;
  float _radiusShot = RadiusShotRelease;
  bool _isMapShow = false;
  // The zoom at which the last change ended.
  float _previousMapScale = 1;
};

}  // namespace ringfall::game
