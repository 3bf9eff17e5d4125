#pragma once

namespace ringfall::content {

// Makes every scene and template known to the current engine. Nothing is built or loaded yet.
void RegisterContent();

}  // namespace ringfall::content
