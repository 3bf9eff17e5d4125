#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace relay {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

// A message breaks the protocol: it is malformed, too large, or out of place.
class ProtocolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const char* fault) {
  if (!condition) {
    throw ProtocolError(fault);
  }
}

// Appends big-endian numbers to a buffer that the caller owns.
class ByteWriter {
 public:
  explicit ByteWriter(Bytes& bytes) : _bytes(bytes) {}

  template <std::unsigned_integral T>
  void Write(T number) {
    for (int shift = (sizeof(T) - 1) * 8; shift >= 0; shift -= 8) {
      _bytes.push_back(static_cast<uint8_t>(number >> shift));
    }
  }

  void Append(ByteView bytes) { _bytes.insert(_bytes.end(), bytes.begin(), bytes.end()); }

 private:
  Bytes& _bytes;
};

// Reads big-endian numbers. Reading past the end throws ProtocolError.
class ByteReader {
 public:
  explicit ByteReader(ByteView bytes) : _rest(bytes) {}

  template <std::unsigned_integral T>
  T Read() {
    uint64_t number = 0;
    for (const uint8_t byte : Take(sizeof(T))) {
      number = number << 8 | byte;
    }
    return static_cast<T>(number);
  }

  ByteView Take(size_t count) {
    Require(count <= _rest.size(), "the message is cut short");
    const ByteView taken = _rest.first(count);
    _rest = _rest.subspan(count);
    return taken;
  }

  size_t Remaining() const { return _rest.size(); }

 private:
  ByteView _rest;
};

}  // namespace relay
