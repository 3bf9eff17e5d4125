#pragma once

#include <memory>
#include <string_view>

namespace kestrel {

class ImmediateGui;
class Texture;

// What a halted engine shows (Engine::Halt): the damaged file, over everything else, and a button
// that quits. It stands in for the whole immediate pass.
class HaltScreen {
 public:
  HaltScreen();
  ~HaltScreen();

  // True in the frame in which the player asks to quit.
  bool Show(ImmediateGui& gui, std::string_view file);

 private:
  std::shared_ptr<const Texture> _shade;
  std::shared_ptr<const Texture> _panel;
  std::shared_ptr<const Texture> _accent;
};

}  // namespace kestrel
