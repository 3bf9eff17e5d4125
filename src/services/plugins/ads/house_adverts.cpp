/*
 * Runs an advert from its template to its result. Show creates the object, whose component counts
 * down; running out and skipping both lead to End, which hands the result to the callback that
 * Show has set.
 */
#include "services/plugins/ads/house_adverts.h"

#include "kestrel/io/resources.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/template.h"

namespace ringfall::services {

void HouseAdvert::Update(float deltaTime) {
  _secondsLeft = std::max(0.f, _secondsLeft - deltaTime);
  // The clamp above stops at exactly zero, which makes this comparison reliable.
  if (_secondsLeft == 0) {
    End(EShowResult::Finished);
  }
}

void HouseAdvert::End(EShowResult result) {
  Object().Destroy();
  OnEnd.CallOnce(result);
}

bool HouseAdverts::IsReady(std::string_view) const {
  // A template that cannot be loaded counts as not ready, so Show answers Failed before it
  // requires one.
  return _isInitialized && !_isShowing && Resources::Load<Template>(HouseAdvert::kTemplate);
}

void HouseAdverts::Show(std::string_view placement, Delegate<EShowResult> onResult) {
  if (!IsReady(placement)) {
    onResult(EShowResult::Failed);
    return;
  }
  SceneObject& advert = Resources::Require<Template>(HouseAdvert::kTemplate)->Instantiate();
  advert.MakePersistent();
  const auto end = [this, onResult](EShowResult result) {
    // Cleared before the answer, so that the caller can show another advert from its callback.
    _isShowing = false;
    onResult(result);
  };
  advert.Require<HouseAdvert>().OnEnd = {this, end};
  _isShowing = true;
}

}  // namespace ringfall::services
