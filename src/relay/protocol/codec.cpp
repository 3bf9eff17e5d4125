/*
 * Encoder and Decoder walk a message through matching overloads of Put and Get, down to big-endian
 * numbers. Each pair must keep the same field order, widths and limits, or one side misreads the
 * other. Encode and the decode functions wrap them with a cap on the whole message, and each call
 * works on a fresh encoder or decoder. The checks at the end measure property values by encoding
 * them, so their limits are on encoded bytes and not on sizes in memory.
 */
#include "relay/protocol/codec.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace relay {
namespace {

// Counts travel as 16 bits, so no list or text can be longer.
constexpr size_t kMaxCount = std::numeric_limits<uint16_t>::max();
constexpr size_t kMaxMapEntries = 256;
constexpr size_t kTypicalMessageBytes = 128;

// A message takes part by a static Fields that gives a tuple of its members. Encoder and Decoder
// both use that one list, so the order cannot differ between them.
template <class T>
concept HasFields = requires(T& message) {
  T::Fields(message);
};

// The unsigned type as wide as the float, as std::bit_cast demands: 32 bits for float, 64 for
// double.
template <std::floating_point T>
using BitsOf = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;

class Encoder {
 public:
  explicit Encoder(Bytes& bytes) : _writer(bytes) {}

  void Put(std::monostate) {}
  void Put(bool flag) { _writer.Write<uint8_t>(flag); }
  // A negative number travels as its two's complement, so -1 becomes 0xFFFFFFFF and the decoder's
  // cast gives -1 back.
  void Put(int number) { _writer.Write(static_cast<uint32_t>(number)); }
  // Others travels as 1 and anything else as 0. The decoder casts that byte straight to the enum,
  // so the enumerators must keep these values.
  void Put(EReceivers receivers) { Put(receivers == EReceivers::Others); }
  void Put(const glm::vec2& v) { PutAll(v.x, v.y); }
  void Put(const glm::vec3& v) { PutAll(v.x, v.y, v.z); }
  void Put(const glm::quat& q) { PutAll(q.w, q.x, q.y, q.z); }
  void Put(const Record& record) { PutAll(record.Code, record.Data); }
  void Put(const RecordArray& records) { PutAll(records.Code, records.Items); }
  void Put(const std::string& name) { PutText(name, kMaxNameBytes); }

  template <std::unsigned_integral T>
  void Put(T number) {
    _writer.Write(number);
  }

  template <std::floating_point T>
  void Put(T number) {
    Require(std::isfinite(number), "a number is not finite");
    _writer.Write(std::bit_cast<BitsOf<T>>(number));
  }

  template <class T>
  void Put(const std::vector<T>& items) {
    PutCount(items.size(), kMaxCount);
    for (const T& item : items) {
      Put(item);
    }
  }

  template <class Key>
  void Put(const ValueMap<Key>& map) {
    // A table inside a table comes back here through its value. The outermost counts as the first
    // level, so a fifth one throws. The count is not restored on a throw, which is harmless
    // because the encoder is then discarded.
    Require(++_nesting <= kMaxNesting, "tables are nested too deeply");
    PutCount(map.size(), kMaxMapEntries);
    for (const auto& [key, value] : map) {
      PutAll(key, value);
    }
    --_nesting;
  }

  void Put(const Value& value) { Put(value.Content()); }

  template <class... Ts>
  void Put(const std::variant<Ts...>& variant) {
    // The tag is the position of the alternative, so reordering or inserting alternatives changes
    // the bytes of existing messages.
    Put(static_cast<uint8_t>(variant.index()));
    std::visit([this](const auto& alternative) { PutAlternative(alternative); }, variant);
  }

  template <HasFields T>
  void Put(const T& message) {
    std::apply([&](const auto&... fields) { PutAll(fields...); }, T::Fields(message));
  }

 private:
  void PutAll(const auto&... items) { (Put(items), ...); }
  void PutAlternative(const auto& alternative) { Put(alternative); }
  // A text directly inside a variant may have up to 65535 bytes, while any other string goes
  // through Put and is held to kMaxNameBytes.
  void PutAlternative(const std::string& text) { PutText(text, kMaxCount); }

  void PutCount(size_t count, size_t limit) {
    Require(count <= limit, "a text or a list is too long");
    // The cast loses nothing as long as the limit passed in is no more than kMaxCount.
    Put(static_cast<uint16_t>(count));
  }

  void PutText(const std::string& text, size_t limit) {
    PutCount(text.size(), limit);
    _writer.Append({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  }

  ByteWriter _writer;
  int _nesting = 0;
};

class Decoder {
 public:
  explicit Decoder(ByteView bytes) : _reader(bytes) {}

  bool AtEnd() const { return _reader.Remaining() == 0; }

  void Get(std::monostate&) {}
  // Only 0 and 1 are taken; any other byte is an unknown tag.
  void Get(bool& flag) { flag = GetTag(2) == 1; }
  void Get(int& number) { number = static_cast<int>(_reader.Read<uint32_t>()); }
  void Get(EReceivers& receivers) { receivers = static_cast<EReceivers>(GetTag(2)); }
  void Get(glm::vec2& v) { GetAll(v.x, v.y); }
  void Get(glm::vec3& v) { GetAll(v.x, v.y, v.z); }
  void Get(glm::quat& q) { GetAll(q.w, q.x, q.y, q.z); }
  void Get(Record& record) { GetAll(record.Code, record.Data); }
  void Get(RecordArray& records) { GetAll(records.Code, records.Items); }
  void Get(std::string& name) { GetText(name, kMaxNameBytes); }

  template <std::unsigned_integral T>
  void Get(T& number) {
    number = _reader.Read<T>();
  }

  template <std::floating_point T>
  void Get(T& number) {
    number = std::bit_cast<T>(_reader.Read<BitsOf<T>>());
    Require(std::isfinite(number), "a number is not finite");
  }

  template <class T>
  void Get(std::vector<T>& items) {
    items.resize(GetCount(kMaxCount));
    for (T& item : items) {
      Get(item);
    }
  }

  template <class Key>
  void Get(ValueMap<Key>& map) {
    Require(++_nesting <= kMaxNesting, "tables are nested too deeply");
    for (size_t left = GetCount(kMaxMapEntries); left > 0; --left) {
      Key key{};
      Value value;
      GetAll(key, value);
      map.Set(key, std::move(value));
    }
    --_nesting;
  }

  void Get(Value& value) { Get(value.Content()); }

  template <class... Ts>
  void Get(std::variant<Ts...>& variant) {
    const size_t tag = GetTag(sizeof...(Ts));
    // The fold steps through the alternatives in order and fills only the one whose position
    // equals the tag. With tag 1 of three, the second is emplaced and read, and the others do
    // nothing.
    size_t index = 0;
    ((index++ == tag ? GetAlternative(variant.template emplace<Ts>()) : void()), ...);
  }

  template <HasFields T>
  void Get(T& message) {
    std::apply([&](auto&... fields) { GetAll(fields...); }, T::Fields(message));
  }

 private:
  void GetAll(auto&... items) { (Get(items), ...); }
  void GetAlternative(auto& alternative) { Get(alternative); }
  void GetAlternative(std::string& text) { GetText(text, kMaxCount); }

  uint8_t GetTag(size_t choices) {
    const auto tag = _reader.Read<uint8_t>();
    // The tag must be below the number of choices, or the fold over a variant would match none and
    // leave it unchanged.
    Require(tag < choices, "unknown tag");
    return tag;
  }

  // Every item takes at least a byte, so a count cannot make us allocate more than was sent.
  size_t GetCount(size_t limit) {
    const size_t count = _reader.Read<uint16_t>();
    Require(count <= limit && count <= _reader.Remaining(), "a text or a list is too long");
    return count;
  }

  void GetText(std::string& text, size_t limit) {
    const ByteView bytes = _reader.Take(GetCount(limit));
    text.assign(bytes.begin(), bytes.end());
  }

  ByteReader _reader;
  int _nesting = 0;
};

Bytes EncodeWithin(const auto& message, size_t limit) {
  Bytes bytes;
  // Only saves regrowing the buffer for small messages; the limit is checked below.
  bytes.reserve(kTypicalMessageBytes);
  Encoder(bytes).Put(message);
  Require(bytes.size() <= limit, "the message is too large");
  return bytes;
}

template <class Message>
Message DecodeWithin(ByteView bytes, size_t limit) {
  Require(bytes.size() <= limit, "the message is too large");
  Message message;
  Decoder decoder(bytes);
  decoder.Get(message);
  // Left-over bytes mean that the two sides disagree about the layout, so the message is refused
  // whole.
  Require(decoder.AtEnd(), "bytes follow the end of the message");
  return message;
}

}  // namespace

Bytes Encode(const Request& request) {
  return EncodeWithin(request, kMaxRequestBytes);
}
Bytes Encode(const Notice& notice) {
  return EncodeWithin(notice, kMaxNoticeBytes);
}

Request DecodeRequest(ByteView bytes) {
  return DecodeWithin<Request>(bytes, kMaxRequestBytes);
}
Notice DecodeNotice(ByteView bytes) {
  return DecodeWithin<Notice>(bytes, kMaxNoticeBytes);
}

size_t EncodedSize(const Value& value) {
  // Includes the tag and the count: a text of three bytes measures 1 + 2 + 3 = 6.
  return EncodeWithin(value, kMaxNoticeBytes).size();
}

void CheckPropertySizes(const Properties& properties) {
  for (const auto& [key, value] : properties) {
    Require(EncodedSize(value) <= kMaxPropertyBytes, "a property is too large");
  }
}

void CheckPlayerProperties(const Properties& properties) {
  CheckPropertySizes(properties);
  // Encoded only for the throw. Unlike the check of single values, this total includes the keys
  // and counts.
  EncodeWithin(properties, kMaxPlayerPropertyBytes);
}

size_t CheckRoomChanges(const Properties& properties, size_t undeclared, const Properties& changes,
                        const RoomOptions& options) {
  const auto has = [](const std::vector<std::string>& keys, const std::string& key) {
    return std::ranges::find(keys, key) != keys.end();
  };
  for (const auto& [key, value] : changes) {
    const size_t size = EncodedSize(value);
    Require(size <= kMaxPropertyBytes, "a property is too large");
    if (has(options.LobbyKeys, key)) {
      Require(size <= kMaxListedValueBytes, "a lobby property is too large");
    } else if (!has(options.MasterKeys, key)) {
      // A new key adds 1, an overwrite 1 - 1 = 0, and a null for a held key takes 1 away. Adding
      // before subtracting keeps the unsigned count from dipping below zero on an overwrite.
      undeclared += !value.IsNull();
      undeclared -= properties.Contains(key);
    }
  }
  // Checked after the loop, so with 16 keys held, a change that removes one and adds another
  // passes in whichever order they come.
  Require(undeclared <= kMaxUndeclaredKeys, "too many room properties");
  return undeclared;
}

void CheckRoomOptions(const RoomOptions& options) {
  Require(options.LobbyKeys.size() <= kMaxLobbyKeys, "too many lobby keys");
  Require(options.MasterKeys.size() <= kMaxMasterKeys, "too many master keys");
  // A new room holds nothing yet, so the initial properties are checked as changes to an empty
  // one.
  CheckRoomChanges({}, 0, options.InitialProperties, options);
}

}  // namespace relay
