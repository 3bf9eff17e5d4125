/*
 * Finds objects by name in the current engine's scene and tells what a player could see or press.
 * A pattern is first resolved to all matching objects, which are then filtered by visibility and
 * by whether a touch would reach them. Buttons of the immediate GUI are no scene objects, so they
 * are looked up separately by their exact name. Nothing is cached between calls, and the caller
 * must have made the right engine current.
 */
#include "drive/screen_reading.h"

#include "kestrel/scene/scenes.h"
#include "kestrel/support/text.h"
#include "kestrel/ui/canvas.h"
#include "kestrel/ui/control.h"
#include "kestrel/ui/immediate_gui.h"
#include "kestrel/ui/text.h"
#include "kestrel/ui/ui.h"

namespace ringfall::drive {
namespace {

// Compares whole names from the end of the path upwards. For "Menu/Play", an object Play leaves
// "Menu/", and its parent must then match "Menu". The pattern "Display" does not match an object
// Play, since "Dis" does not end in a slash.
bool Matches(const SceneObject& object, std::string_view pattern) {
  if (!pattern.ends_with(object.Name())) {
    return false;
  }
  pattern.remove_suffix(object.Name().size());
  return pattern.empty() || (pattern.back() == '/' && object.Parent() &&
                             Matches(*object.Parent(), pattern.substr(0, pattern.size() - 1)));
}

void Collect(const std::vector<SceneObject*>& objects, std::string_view pattern,
             std::vector<SceneObject*>& found) {
  for (SceneObject* object : objects) {
    if (Matches(*object, pattern)) {
      found.push_back(object);
    }
    // Children are searched even below a match, and a parent is listed before its children.
    // Callers that take the first hit depend on this order.
    Collect(object->Children(), pattern, found);
  }
}

std::vector<SceneObject*> FindAll(std::string_view pattern) {
  std::vector<SceneObject*> found;
  Collect(Scenes::Current().Roots(), pattern, found);
  return found;
}

const ImmediateGui::Item* FindImmediateButton(std::string_view name) {
  const auto& items = Ui::Current().Immediate().Items();
  const auto found = std::ranges::find(items, name, &ImmediateGui::Item::Name);
  // An empty name finds nothing, though items may have one. The pointer leads into the GUI's own
  // list, so it should be used at once.
  return name.empty() || found == items.end() ? nullptr : &*found;
}

bool IsShown(const SceneObject* object) {
  if (!object->IsActiveInHierarchy()) {
    return false;
  }
  // A transparent group or disabled canvas hides everything beneath it, so all ancestors are
  // checked. Only an alpha of exactly 0 hides: an object that is still fading in counts as shown.
  for (; object; object = object->Parent()) {
    const auto* group = object->Get<CanvasGroup>();
    const auto* canvas = object->Get<Canvas>();
    if ((group && group->Alpha() == 0) || (canvas && !canvas->IsEnabled())) {
      return false;
    }
  }
  return true;
}

std::optional<Vec2> PressPoint(const SceneObject* object) {
  // A label inside a locked button is locked along with it, while an object that belongs to no
  // control may still be pressed.
  const auto* control = object->GetInParents<Control>();
  if (!IsShown(object) || (control && !control->IsInteractable())) {
    return std::nullopt;
  }
  return Ui::Current().FindTouchPoint(*object);
}

std::string WithoutTags(const Text& label) {
  std::string text = label.GetText();
  if (!label.Format.Tags) {
    return text;
  }
  for (size_t open; (open = text.find("<color=")) != text.npos;) {
    // "<color=red>Hi" becomes "Hi". A tag that is never closed is erased to the end of the text,
    // which also keeps the loop finite.
    text.erase(open, std::min(text.find('>', open), text.size()) - open + 1);
  }
  return ReplaceAll(text, "</color>", "");
}

}  // namespace

bool IsAnyVisible(std::string_view pattern) {
  return std::ranges::any_of(FindAll(pattern), IsShown) || FindImmediateButton(pattern);
}

SceneObject* FindInWorld(std::string_view pattern) {
  for (SceneObject* object : FindAll(pattern)) {
    // A RectTransform marks an object of the user interface, so those are passed over.
    if (object->IsActiveInHierarchy() && !object->Get<RectTransform>()) {
      return object;
    }
  }
  return nullptr;
}

std::optional<Vec2> FindPressPoint(std::string_view pattern) {
  if (const auto* button = FindImmediateButton(pattern)) {
    return button->Area.Center();
  }
  // Takes the first match that can be pressed, not the first match, so a hidden or locked namesake
  // does not stand in the way.
  for (const SceneObject* object : FindAll(pattern)) {
    if (const std::optional<Vec2> point = PressPoint(object)) {
      return point;
    }
  }
  return std::nullopt;
}

std::string ExplainUnpressable(std::string_view pattern) {
  const std::vector<SceneObject*> all = FindAll(pattern);
  if (all.empty()) {
    return fmt::format("There is no object {} in scene {}", pattern,
                       Scenes::Current().ActiveName());
  }
  const auto shown = std::ranges::find_if(all, IsShown);
  // The explanation concerns the first shown match; only if all are hidden does it name the first
  // of them.
  if (shown == all.end()) {
    return fmt::format("{} is hidden", all.front()->Path());
  }
  const auto* transform = (*shown)->Get<RectTransform>();
  const SceneObject* cover =
      transform ? Ui::Current().HitTest(transform->ScreenRect().Center()) : nullptr;
  // A touch that lands on a part of the object itself is no cover.
  if (cover && !cover->IsUnder(**shown)) {
    return fmt::format("{} cannot be pressed: the touch lands on {}", (*shown)->Path(),
                       cover->Path());
  }
  return fmt::format("{} cannot be pressed: it is locked or off the screen", (*shown)->Path());
}

Json ListVisibleTexts() {
  Json texts = Json::Object();
  std::map<std::string, int> counts;
  for (const Text* text : Scenes::Current().FindAll<Text>()) {
    // The colour's and the tint's alpha multiply, so either one at 0 makes the text invisible.
    if (text->IsRunning() && !text->GetText().empty() && text->GetColor().a * text->Tint().a > 0 &&
        IsShown(&text->Object())) {
      const std::string path = text->Object().Path();
      const int count = ++counts[path];
      // Objects may share a path, and a second Set under the same key would clash. The first keeps
      // the plain path, the next gets "#2".
      texts.Set(count == 1 ? path : fmt::format("{}#{}", path, count), WithoutTags(*text));
    }
  }
  return texts;
}

Json ListPressablePaths() {
  Json paths = Json::Array();
  for (const Control* control : Scenes::Current().FindAll<Control>()) {
    if (control->IsRunning() && PressPoint(&control->Object())) {
      paths.Push(control->Object().Path());
    }
  }
  for (const ImmediateGui::Item& item : Ui::Current().Immediate().Items()) {
    // Items without a name are left out, as FindImmediateButton could not find them either.
    if (!item.Name.empty()) {
      paths.Push(item.Name);
    }
  }
  return paths;
}

}  // namespace ringfall::drive
