#pragma once

namespace ringfall::content {

// "Characters/Players/" + name, for the model of every skin.
void RegisterPlayerTemplates();

}  // namespace ringfall::content
