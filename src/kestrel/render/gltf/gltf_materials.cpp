/*
 * Turns a glTF file's textures and materials into the engine's own, and its free-form extras into
 * typed values. Textures are read first, one for each in the file and in the same order, because
 * materials refer to them by index. Colour factors pass through `ToDisplayColor`, as the engine's
 * materials hold sRGB values. Pictures are not decoded here: each texture gets a function that
 * does it.
 */
#include <glm/gtc/color_space.hpp>

#include "kestrel/render/gltf/gltf_reading.h"
#include "kestrel/render/texture.h"

namespace kestrel::gltf {
namespace {

using Textures = std::vector<std::shared_ptr<const Texture>>;

ETextureFilter FilterOf(const tinygltf::Sampler& sampler) {
  // Nearest magnification wins over whatever minFilter says. Past that, any minification but plain
  // linear, even an unset one, means mipmaps.
  if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST) {
    return ETextureFilter::Nearest;
  }
  return sampler.minFilter == TINYGLTF_TEXTURE_FILTER_LINEAR ? ETextureFilter::Linear
                                                             : ETextureFilter::Mipmapped;
}

std::shared_ptr<const Texture> ReadTexture(const tinygltf::Model& file,
                                           const tinygltf::Texture& texture,
                                           const std::string& source) {
  const tinygltf::Image& image = file.images.at(texture.source);
  const tinygltf::Sampler sampler =
      texture.sampler < 0 ? tinygltf::Sampler() : file.samplers.at(texture.sampler);
  // The closure owns a copy of the bytes, because the parsed file is gone once the model is
  // loaded, while decoding may come later.
  auto decode = [bytes = std::string(image.image.begin(), image.image.end()), source] {
    return DecodePicture(bytes, "in " + source);
  };
  const bool clamped = sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
  return std::make_shared<Texture>(std::move(decode), FilterOf(sampler),
                                   clamped ? ETextureWrap::Clamp : ETextureWrap::Repeat);
}

glm::vec3 ReadColor(const std::vector<double>& factor) {
  // A factor with too few numbers gives black.
  return factor.size() < 3 ? glm::vec3(0) : ToDisplayColor({factor[0], factor[1], factor[2]});
}

std::shared_ptr<const Material> ReadMaterial(const tinygltf::Material& source,
                                             const Textures& textures) {
  const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
  const Extras extras = ReadExtras(source.extras);
  auto material = std::make_shared<Material>();
  material->Name = source.name;
  // Alpha is coverage, not light, so it skips the sRGB curve. A factor without a fourth number
  // throws.
  material->BaseColor = {ReadColor(surface.baseColorFactor), surface.baseColorFactor.at(3)};
  material->Emission = ReadColor(source.emissiveFactor);
  if (surface.baseColorTexture.index >= 0) {
    material->BaseTexture = textures.at(surface.baseColorTexture.index);
  }
  // The additive flag goes before alphaMode. Without it, BLEND and MASK both make the surface
  // transparent.
  if (extras.Flag("additive")) {
    material->Blend = EBlend::Additive;
  } else if (source.alphaMode != "OPAQUE") {
    material->Blend = EBlend::Transparent;
  }
  material->Unlit = source.extensions.contains("KHR_materials_unlit");
  material->DoubleSided = source.doubleSided;
  material->Fogged = extras.Flag("fog", true);
  return material;
}

std::vector<float> ReadNumbers(const tinygltf::Value& array) {
  std::vector<float> numbers;
  for (const tinygltf::Value& item : array.Get<tinygltf::Value::Array>()) {
    numbers.push_back(static_cast<float>(item.GetNumberAsDouble()));
  }
  return numbers;
}

}  // namespace

glm::vec3 ToDisplayColor(glm::vec3 linear) {
  return glm::convertLinearToSRGB(linear);
}

Extras ReadExtras(const tinygltf::Value& extras) {
  Extras result;
  for (const std::string& key : extras.Keys()) {
    const tinygltf::Value& value = extras.Get(key);
    // Integers and reals both end up as floats. Values of other types, such as nested objects, are
    // left out.
    if (value.IsBool()) {
      result.Values[key] = value.Get<bool>();
    } else if (value.IsNumber()) {
      result.Values[key] = static_cast<float>(value.GetNumberAsDouble());
    } else if (value.IsString()) {
      result.Values[key] = value.Get<std::string>();
    } else if (value.IsArray()) {
      result.Values[key] = ReadNumbers(value);
    }
  }
  return result;
}

Materials ReadMaterials(const tinygltf::Model& file, const std::string& source) {
  Textures textures;
  for (const tinygltf::Texture& texture : file.textures) {
    textures.push_back(ReadTexture(file, texture, source));
  }
  Materials materials;
  for (const tinygltf::Material& material : file.materials) {
    materials.push_back(ReadMaterial(material, textures));
  }
  return materials;
}

}  // namespace kestrel::gltf
