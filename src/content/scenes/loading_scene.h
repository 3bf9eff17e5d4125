#pragma once

namespace ringfall::content {

void RegisterLoadingScene();

}  // namespace ringfall::content
