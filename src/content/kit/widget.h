#pragma once

#include "content/kit/theme.h"
#include "kestrel/input/key.h"
#include "kestrel/ui/canvas.h"
#include "kestrel/ui/text_format.h"

namespace ringfall::content {

// Places in a parent, for Widget::At.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kMiddleLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kMiddleRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

// An interface object while its screen is being built: a cheap reference, not to be kept. The Add
// functions of the kit make them, the methods adjust them, and they turn into the handles of views:
//
//   Widget row = AddRow(window.Body, "Buttons").At(kBottom).Height(64);
//   Widget ok = AddButton(row, "Ok", Tr("OK")).Key(EKey::Enter);
//   view.OkButton = ok;
//   view.OkText = ok;
class Widget {
 public:
  // Any object can become one, such as the root of a template.
  Widget(SceneObject& object);

  SceneObject& Object() const { return *_object; }
  RectTransform& Transform() const { return _object->Require<RectTransform>(); }
  // The first descendant of this name; throws when there is none.
  Widget Child(std::string_view name) const { return _object->Child(name); }

  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return _object->Add<T>(std::forward<Args>(args)...);
  }
  // The object's own T, or else its first descendant's. A CanvasGroup is added when missing.
  template <class T>
  T& Get() const {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return *_object;
    } else if constexpr (std::is_same_v<T, CanvasGroup>) {
      return _object->GetOrAdd<T>();
    } else {
      return *Handle<T>(_object->GetInChildren<T>(true));
    }
  }
  template <class T>
  operator Handle<T>() const {
    return &Get<T>();
  }

  // Place. A widget stretches over its parent in each direction in which it has no size; in a row
  // or column it then shares the spare room, and At and Margin have no effect.

  // Puts the widget's own `place` on its parent's, then moves it by `offset`, y up.
  Widget At(Vec2 place, Vec2 offset = {}) const;
  Widget Size(float width, float height) const { return Width(width).Height(height); }
  Widget Size(float side) const { return Size(side, side); }
  // 0 takes the size away.
  Widget Width(float width) const { return Length(0, width); }
  Widget Height(float height) const { return Length(1, height); }
  // Keeps away from the parent's sides that it touches. Call it after At and the sizes.
  Widget Margin(Edges margin) const;
  // Stretches over this part of the parent, given in fractions from the lower left.
  Widget Span(Vec2 from, Vec2 to) const;
  Widget Weight(float share) const;
  // Is placed by At even inside a row or column.
  Widget Floating() const;
  Widget Turned(float anticlockwiseDegrees) const;

  // Children. These arrange them; see StackLayout.

  Widget Row(float spacing = theme::kGap, Edges padding = {}) const;
  Widget Column(float spacing = theme::kGap, Edges padding = {}) const;
  Widget Grid(int columns, float rowHeight, float spacing = theme::kGap, Edges padding = {}) const;
  // Where a row's or column's children gather; by default kMiddleLeft and kTop.
  Widget Gravity(Vec2 place) const;
  // Makes a row, column or grid exactly as long as its children.
  Widget Fitted() const;
  // Hides what sticks out.
  Widget Clipped(float cornerRadius = 0) const;

  // Look.

  Widget Colored(const Color& color) const;
  Widget Rounded(float radius = theme::kRound) const;
  Widget Bordered(const Color& color, float width = 2) const;
  // These apply to a label, or to the label of a button.
  Widget FontSize(float size) const;
  Widget Bold() const;
  Widget Aligned(ETextAlign align) const;
  Widget Wrapped() const;
  // A dark edge that keeps letters readable over the world.
  Widget Outlined(float width = 2) const;

  // Behaviour.

  // The key presses this control, whenever a finger could.
  Widget Key(EKey key) const;
  // Stops touches from reaching what lies behind, or lets them.
  Widget Blocking(bool blocks = true) const;
  // Starts inactive; for views that show it with SetActive.
  Widget Inactive() const;
  // Starts with a clear and untouchable CanvasGroup; for views that show it through the group.
  Widget Hidden() const;

 private:
  Widget Length(int axis, float length) const;

  SceneObject* _object;
};

// A top-level canvas over the whole screen.
Widget AddScreen(std::string name, ECanvasOrder order);
// A canvas of `size` units that stands in the world at the object's pose, `width` metres wide.
Widget AddSign(SceneObject& object, Vec2 size, float width);

// Invisible holders of other widgets.
Widget AddArea(Widget parent, std::string name);
Widget AddRow(Widget parent, std::string name, float spacing = theme::kGap);
Widget AddColumn(Widget parent, std::string name, float spacing = theme::kGap);

}  // namespace ringfall::content
