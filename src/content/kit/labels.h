#pragma once

#include "content/kit/widget.h"
#include "kestrel/ui/text.h"

namespace ringfall::content {

// What a label says: a text as it stands, or the key of a translation.
struct Words {
  Words(std::string text = {}) : Value(std::move(text)) {}
  Words(const char* text) : Value(text) {}

  std::string Value;
  bool IsKey = false;
};

// The translation of the key, which follows the player's language.
Words Tr(std::string key);

// Labels are white and centred, and shrink to fit their rectangle. From large to small:
Widget AddTitle(Widget parent, std::string name, const Words& words = {});
Widget AddHeading(Widget parent, std::string name, const Words& words = {});
Widget AddLabel(Widget parent, std::string name, const Words& words = {});
// This one is grey.
Widget AddNote(Widget parent, std::string name, const Words& words = {});

// A small cap with a key's name, seen only by those who play with keyboard and mouse.
Widget AddKeyHint(Widget parent, const Words& keyName);
// Makes a widget invisible to those who play by touch.
Widget ForDesktopOnly(Widget widget);
// And the other way round.
Widget ForTouchOnly(Widget widget);

}  // namespace ringfall::content
