#pragma once

namespace ringfall::content {

void RegisterLobbyScene();

}  // namespace ringfall::content
