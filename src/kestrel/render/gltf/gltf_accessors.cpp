/*
 * Copies numbers out of a parsed glTF file's buffers as vectors, matrices or indices. Each reader
 * builds an `Elements` over one accessor, whose constructor works out the layout and checks its
 * bounds once, so that `At` can go straight to the bytes. `Elements` only points into the model,
 * which must outlive it, while the returned vectors own their numbers.
 */
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "kestrel/render/gltf/gltf_reading.h"

namespace kestrel::gltf {
namespace {

// An accessor's elements, checked to lie inside their buffer.
class Elements {
 public:
  Elements(const tinygltf::Model& file, int index) : _accessor(file.accessors.at(index)) {
    Require(!_accessor.sparse.isSparse, "sparse accessors are not supported");
    const tinygltf::BufferView& view = file.bufferViews.at(_accessor.bufferView);
    const std::vector<unsigned char>& buffer = file.buffers.at(view.buffer).data;
    _componentSize = tinygltf::GetComponentSizeInBytes(_accessor.componentType);
    _components = tinygltf::GetNumComponentsInType(_accessor.type);
    _stride = _accessor.ByteStride(view);
    Require(_componentSize > 0 && _components > 0 && _stride > 0, "an accessor has no known type");

    const size_t size = buffer.size();
    const size_t start = view.byteOffset + _accessor.byteOffset;
    // An empty accessor is refused, or `Count() - 1` would wrap. The last element needs only its
    // own bytes, not a whole stride: 4 positions of 12 bytes at a stride of 16 end at 3 * 16 + 12
    // = 60.
    Require(view.byteOffset <= size && _accessor.byteOffset <= size && Count() > 0 &&
                Count() <= size &&
                start + (Count() - 1) * _stride + _components * _componentSize <= size,
            "an accessor reaches outside its buffer");
    _data = buffer.data() + start;
  }

  size_t Count() const { return _accessor.count; }
  int Components() const { return _components; }

  double At(size_t element, int component) const {
    const unsigned char* bytes = _data + element * _stride + component * _componentSize;
    switch (_accessor.componentType) {
      case TINYGLTF_COMPONENT_TYPE_BYTE:
        return Integer<int8_t>(bytes);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return Integer<uint8_t>(bytes);
      case TINYGLTF_COMPONENT_TYPE_SHORT:
        return Integer<int16_t>(bytes);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return Integer<uint16_t>(bytes);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return Integer<uint32_t>(bytes);
      default:
        return Real(bytes);
    }
  }

 private:
  template <typename T>
  double Integer(const unsigned char* bytes) const {
    T value;
    // The address may not be aligned for T, so the bytes are copied instead of read through a cast
    // pointer.
    std::memcpy(&value, bytes, sizeof value);
    // A normalized integer is a share of its type's maximum: an unsigned byte of 51 becomes 51 /
    // 255 = 0.2.
    return _accessor.normalized ? value / double{std::numeric_limits<T>::max()} : value;
  }

  static double Real(const unsigned char* bytes) {
    float value;
    std::memcpy(&value, bytes, sizeof value);
    Require(std::isfinite(value), "a number is not finite");
    return value;
  }

  const tinygltf::Accessor& _accessor;
  const unsigned char* _data = nullptr;
  int _componentSize = 0;
  int _components = 0;
  int _stride = 0;
};

}  // namespace

void Require(bool condition, const char* fault) {
  if (!condition) {
    throw std::runtime_error(fault);
  }
}

std::vector<glm::vec4> ReadVectors(const tinygltf::Model& file, int accessor) {
  const Elements elements(file, accessor);
  std::vector<glm::vec4> vectors(elements.Count(), glm::vec4(0, 0, 0, 1));
  for (size_t i = 0; i < vectors.size(); ++i) {
    // A scalar lands in x, which is where a clip's key times are read from: 2.5 gives (2.5, 0, 0,
    // 1).
    for (int c = 0; c < std::min(elements.Components(), 4); ++c) {
      vectors[i][c] = static_cast<float>(elements.At(i, c));
    }
  }
  return vectors;
}

std::vector<glm::mat4> ReadMatrices(const tinygltf::Model& file, int accessor) {
  const Elements elements(file, accessor);
  Require(elements.Components() == 16, "a matrix has the wrong size");
  std::vector<glm::mat4> matrices(elements.Count());
  for (size_t i = 0; i < matrices.size(); ++i) {
    for (int c = 0; c < 16; ++c) {
      // glTF and glm both store matrices column by column: component 13 goes to column 3, row 1,
      // the y of a translation.
      matrices[i][c / 4][c % 4] = static_cast<float>(elements.At(i, c));
    }
  }
  return matrices;
}

std::vector<uint32_t> ReadIndices(const tinygltf::Model& file, int accessor) {
  const Elements elements(file, accessor);
  std::vector<uint32_t> indices(elements.Count());
  for (size_t i = 0; i < indices.size(); ++i) {
    // Clamped first, because casting a negative or too large double to an unsigned integer is
    // undefined.
    indices[i] = static_cast<uint32_t>(std::clamp<double>(elements.At(i, 0), 0, UINT32_MAX));
  }
  return indices;
}

}  // namespace kestrel::gltf
