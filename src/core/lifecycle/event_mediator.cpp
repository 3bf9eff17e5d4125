/*
 * Passes the application's update, pause and quit signals on to registered listeners. Each signal
 * has its own list of handles without duplicates, walked in the order of registration. An update
 * goes to the listed updatables first and to the OnUpdate event after them.
 */
#include "core/lifecycle/event_mediator.h"

#include "kestrel/support/log.h"

namespace ringfall::core {
namespace {

template <class T>
void AddOnce(std::vector<Handle<T>>& list, const Handle<T>& listener) {
  if (std::find(list.begin(), list.end(), listener) == list.end()) {
    list.push_back(listener);
  }
}

// By index, because listeners come and go during the pass.
template <class T, class Call>
void CallEach(std::vector<Handle<T>>& list, Call call) {
  // Null handles are removed before the walk starts, while no index into the list is in use.
  std::erase(list, nullptr);
  // The size is read again at each step, so a listener that is added during the pass is still
  // called in it.
  for (std::size_t i = 0; i < list.size(); ++i) {
    // A listener can go away after the erase above, so each handle is checked again right before
    // its call.
    if (const auto listener = list[i].Lock()) {
      Guarded([&] { call(*listener); });
    }
  }
}

}  // namespace

void KestrelEventMediator::Register(Handle<IUpdatable> updatable) {
  AddOnce(_updatables, updatable);
}

void KestrelEventMediator::Register(Handle<IApplicationQuitListener> listener) {
  AddOnce(_quitListeners, listener);
}

void KestrelEventMediator::Register(Handle<IApplicationPauseListener> listener) {
  AddOnce(_pauseListeners, listener);
}

// Erasing a handle that is not in the list does nothing, so a listener may unregister without
// having registered.
void KestrelEventMediator::UnRegister(Handle<IUpdatable> updatable) {
  std::erase(_updatables, updatable);
}

void KestrelEventMediator::UnRegister(Handle<IApplicationQuitListener> listener) {
  std::erase(_quitListeners, listener);
}

void KestrelEventMediator::UnRegister(Handle<IApplicationPauseListener> listener) {
  std::erase(_pauseListeners, listener);
}

void KestrelEventMediator::CustomUpdate(float deltaTime) {
  CallEach(_updatables, [&](IUpdatable& each) { each.CustomUpdate(deltaTime); });
  OnUpdate(deltaTime);
}

void KestrelEventMediator::OnApplicationPause(bool pauseStatus) {
  CallEach(_pauseListeners, [&](auto& each) { each.OnApplicationPause(pauseStatus); });
}

void KestrelEventMediator::OnApplicationQuit() {
  CallEach(_quitListeners, [](auto& each) { each.OnApplicationQuit(); });
}

// Listeners are dropped without being called, so work they do on pause or quit is not run from
// here.
void KestrelEventMediator::Dispose() {
  OnUpdate.Clear();
  _updatables.clear();
  _quitListeners.clear();
  _pauseListeners.clear();
}

}  // namespace ringfall::core
