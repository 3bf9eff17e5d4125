#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace ringfall::liveops {

// A set of small numbers, kept as bits from the least significant one of the first word up.
class BoolArray {
 public:
  using Word = std::uint32_t;

  explicit BoolArray(Word word = 0) : _words{word} {}
  explicit BoolArray(std::vector<Word> words) : _words(std::move(words)) {}

  bool Get(std::size_t id) const {
    return id / kWordBits < _words.size() && (_words[id / kWordBits] & BitOf(id)) != 0;
  }

  bool operator[](std::size_t id) const { return Get(id); }
  void Set(std::size_t id, bool value) {
    _words.resize(std::max(_words.size(), id / kWordBits + 1));
    Word& word = _words[id / kWordBits];
    word = value ? word | BitOf(id) : word & ~BitOf(id);
  }

  const std::vector<Word>& Save() const { return _words; }

 private:
  static constexpr std::size_t kWordBits = 32;

  static Word BitOf(std::size_t id) { return Word{1} << (id % kWordBits); }

  std::vector<Word> _words;
};

}  // namespace ringfall::liveops
