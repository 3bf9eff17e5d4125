#pragma once

#include "core/lbv/view.h"
#include "core/ui/canvas_group_fader.h"
#include "kestrel/ui/canvas.h"

namespace ringfall::core {

// Base of the view of a window that appears and vanishes at once.
template <class Unit>
class WindowView : public View<Unit> {
 public:
  Handle<CanvasGroup> Group;

 protected:
  void ShowAndHideOn(Unit show, Unit hide) {
    this->_binder->AddListenerObject(show, this, [this] { Group->SetShown(true); });
    this->_binder->AddListenerObject(hide, this, [this] { Group->SetShown(false); });
  }
};

// Base of the view of a window that fades in and out.
template <class Unit>
class FadingWindowView : public View<Unit> {
 public:
  void Wake() override { _canvasGroupFader = CanvasGroupFader(Group); }
  void Update(float deltaTime) override { _canvasGroupFader.CustomUpdate(deltaTime); }

  Handle<CanvasGroup> Group;

 protected:
  void ShowAndHideOn(Unit show, Unit hide) {
    this->_binder->AddListenerObject(show, this, [this] { _canvasGroupFader.Show(); });
    this->_binder->AddListenerObject(hide, this, [this] { _canvasGroupFader.Hide(); });
  }

  CanvasGroupFader _canvasGroupFader;
};

}  // namespace ringfall::core
