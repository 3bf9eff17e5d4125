#pragma once

namespace ringfall::content {

// The sounds that are heard from a place in the world: each is a template, at its clip's path, with
// an audio source that says how loud it is and how far it carries.
void RegisterSoundTemplates();

}  // namespace ringfall::content
