#pragma once

union SDL_Event;
struct SDL_Window;

namespace kestrel {

class Input;

// Posts a window's finger, mouse, key, text and focus events; ignores any other.
void PostSdlEvent(Input& input, const SDL_Event& event, SDL_Window* window);

// Captures or frees the system's pointer as the input asks. Cheap enough for every frame.
void ApplyPointerMode(const Input& input, SDL_Window* window);

}  // namespace kestrel
