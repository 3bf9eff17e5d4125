#pragma once

namespace ringfall::content {

// "Characters/Bots/" + name, for the model of every skin.
void RegisterBotTemplates();

}  // namespace ringfall::content
