/*
 * Counts down a pooled parachute's free fall and then shows its canopy. The controller's event
 * starts the timer, Update runs it, and Open reports back through the same binder.
 */
#include "game/modes/landing/parachute_view.h"

#include "core/pool/pool_wrapper.h"
#include "kestrel/render/mesh_renderer.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/support/random.h"

namespace ringfall::game {

namespace {
using Unit = EParachuteControllerLogicUnit;
}  // namespace

void ParachuteControllerView::BinderInitialize(core::BinderRef<Unit> binder) {
  _binder = binder;
  _binder->AddListenerObject(Unit::InitializeTimer, this,
                             &ParachuteControllerView::InitializeTimer);
  _binder->AddListenerObject(Unit::Destroy, this, &ParachuteControllerView::ReturnToPool);
}

void ParachuteControllerView::Update(float deltaTime) {
  // Time adds up while the timer is on. With a limit of 1 and frames of 0.4 the sums are 0.4, 0.8
  // and 1.2, so the third frame opens the canopy.
  if (_isTimerInitialized && (_timer += deltaTime) >= _timerMaxValue) {
    Open();
  }
}

void ParachuteControllerView::InitializeTimer(float seconds) {
  _timer = 0;
  _timerMaxValue = seconds;
  _isTimerInitialized = true;
  Object().SetActive(true);
  // A reused object may still have its canopy out from the last descent.
  ParachuteElement->SetActive(false);
}

void ParachuteControllerView::ReturnToPool(const std::shared_ptr<core::IPoolWrapper>& pool) {
  // Otherwise an unfinished timer could go on when the object is next used.
  _isTimerInitialized = false;
  pool->Despawn(Object());
}

void ParachuteControllerView::Open() {
  ParachuteElement->SetActive(true);
  _isTimerInitialized = false;
  _binder->InvokeEvent(Unit::ParashuteOpened);
  const Color color = Random::Current().Pick(Colors);
  for (const Handle<MeshRenderer>& renderer : MeshRenderers) {
    renderer->Tint = color;
  }
}

}  // namespace ringfall::game
