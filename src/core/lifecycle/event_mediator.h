#pragma once

#include "core/lifecycle/updatable.h"
#include "kestrel/support/disposable.h"
#include "kestrel/support/event.h"

namespace ringfall::core {

// Hands a scene's frames, pauses and quit to its logic objects, in order of registration. It holds
// them weakly: something else must own each. An object that has several of the three contracts
// names the one it means: `Register(Handle<IUpdatable>(this))`.
class IKestrelEventMediator : public IUpdatable,
                              public IApplicationQuitListener,
                              public IApplicationPauseListener,
                              public virtual IDisposable {
 public:
  // Registering twice leaves one entry.
  virtual void Register(Handle<IUpdatable> updatable) = 0;
  virtual void Register(Handle<IApplicationQuitListener> listener) = 0;
  virtual void Register(Handle<IApplicationPauseListener> listener) = 0;
  virtual void UnRegister(Handle<IUpdatable> updatable) = 0;
  virtual void UnRegister(Handle<IApplicationQuitListener> listener) = 0;
  virtual void UnRegister(Handle<IApplicationPauseListener> listener) = 0;

  // Raised after the updatables, with the frame time.
  Event<float> OnUpdate;
};

class KestrelEventMediator final : public IKestrelEventMediator, public Listener {
 public:
  void Register(Handle<IUpdatable> updatable) override;
  void Register(Handle<IApplicationQuitListener> listener) override;
  void Register(Handle<IApplicationPauseListener> listener) override;
  void UnRegister(Handle<IUpdatable> updatable) override;
  void UnRegister(Handle<IApplicationQuitListener> listener) override;
  void UnRegister(Handle<IApplicationPauseListener> listener) override;

  void CustomUpdate(float deltaTime) override;
  void OnApplicationPause(bool pauseStatus) override;
  void OnApplicationQuit() override;
  void Dispose() override;

 private:
  std::vector<Handle<IUpdatable>> _updatables;
  std::vector<Handle<IApplicationQuitListener>> _quitListeners;
  std::vector<Handle<IApplicationPauseListener>> _pauseListeners;
};

}  // namespace ringfall::core
