#pragma once

namespace ringfall::content {

// "Characters/SkinViews/<name>" for every model under "Models/Skins".
void RegisterSkinViews();

}  // namespace ringfall::content
