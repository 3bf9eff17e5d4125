#pragma once

namespace ringfall::content {

void RegisterLoginScene();

}  // namespace ringfall::content
