#pragma once

#include "core/lbv/binder.h"
#include "core/lifecycle/updatable.h"
#include "kestrel/support/container.h"
#include "kestrel/support/ordered_map.h"

namespace ringfall::core {
class IPoolWrapper;
}

namespace ringfall::game {

class DecalView;
class ICharacter;
class ICharactersStorage;

KESTREL_ENUM(EDecalLogicUnit, AddNewDecal, DestroyByView);

// The labels, with name and hit points, that float over everybody but the local player.
class IDecalController : public core::ILogic<EDecalLogicUnit>,
                         public core::IUpdatable,
                         public virtual IDisposable {
 public:
  virtual void SetVisible(bool state) = 0;
  virtual void SetVisibleNickname(bool isVisible) = 0;
  virtual void SetVisibleHp(bool isVisible) = 0;
  // In metres at the normal field of view; a zoomed view reaches farther.
  virtual void SetMaxDistanceForDraw(float distance) = 0;
};

class DecalController final : public IDecalController, public Listener {
 public:
  static constexpr float DefaultDistanceForDraw = 50;
  static constexpr const char* kDecalTemplate = "PlayerDecal";

  using Inject = Needs<ICharactersStorage, core::IPoolWrapper>;
  DecalController(std::shared_ptr<ICharactersStorage> charactersStorage,
                  std::shared_ptr<core::IPoolWrapper> poolWrapper);

  void BinderInitialize(core::BinderRef<EDecalLogicUnit> binder) override;
  void SetVisible(bool state) override;
  void SetVisibleNickname(bool isVisible) override;
  void SetVisibleHp(bool isVisible) override;
  void SetMaxDistanceForDraw(float distance) override;
  void CustomUpdate(float deltaTime) override;
  void Dispose() override;

 private:
  void UpdateList();
  void AddDecal(const std::shared_ptr<ICharacter>& character);
  void ApplySettings() const;

  std::shared_ptr<ICharactersStorage> _charactersStorage;
  std::shared_ptr<core::IPoolWrapper> _poolWrapper;
  OrderedMap<std::shared_ptr<ICharacter>, Handle<DecalView>> _characterDecals;
  core::BinderRef<EDecalLogicUnit> _binder;
  // Distances are measured from it.
  std::shared_ptr<ICharacter> _localCharacter;
  bool _isVisible = true;
  bool _isVisibleHp = true;
  bool _isVisibleNickname = true;
  float _maxDistanceForDraw = DefaultDistanceForDraw;
  // The labels drawn this frame, with their characters' distances.
  std::vector<std::pair<float, DecalView*>> _drawOrder;
};

}  // namespace ringfall::game
