/*
 * Packs a scene's atmosphere and one view into the shaders' uniforms.
 */
#pragma once

#include "kestrel/render/frame_content.h"
#include "kestrel/render/gl/shaders.h"

namespace kestrel::gl {

ViewUniforms MakeViewUniforms(const Atmosphere& air, const ViewContent& view);

}  // namespace kestrel::gl
