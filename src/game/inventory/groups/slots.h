#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "kestrel/support/error.h"

namespace ringfall::game {

// A fixed number of places, each empty or holding one item.
template <class T>
class Slots {
 public:
  using Item = std::shared_ptr<T>;

  // The places from First up to, but not including, End.
  struct Segment {
    int First;
    int End;

    int Length() const { return End - First; }
    bool Has(int index) const { return index >= First && index < End; }
  };

  explicit Slots(int count) : _items(count) {}

  Segment All() const { return {0, static_cast<int>(_items.size())}; }

  const Item& At(int index) const {
    if (!All().Has(index)) {
      throw Error("Error. Slot index {} is out of range.", index);
    }
    return _items[index];
  }
  Item& At(int index) { return const_cast<Item&>(std::as_const(*this).At(index)); }

  // -1 when there is none. Null finds the first empty place.
  int IndexOf(const Item& item, Segment segment) const {
    for (int index = segment.First; index < segment.End; ++index) {
      if (_items[index] == item) {
        return index;
      }
    }
    return -1;
  }

  int FreeCount(Segment segment) const {
    const auto first = _items.begin() + segment.First;
    return static_cast<int>(std::count(first, first + segment.Length(), nullptr));
  }

  std::vector<Item> Held(Segment segment) const {
    std::vector<Item> held(_items.begin() + segment.First, _items.begin() + segment.End);
    std::erase(held, nullptr);
    return held;
  }

  // The first held item that passes the test, or null.
  template <class Test>
  Item Find(Test test) const {
    const auto found =
        std::ranges::find_if(_items, [&](const Item& item) { return item && test(*item); });
    return found == _items.end() ? nullptr : *found;
  }

  void Swap(int first, int second) { At(first).swap(At(second)); }
  void Clear() { std::ranges::fill(_items, nullptr); }

 private:
  std::vector<Item> _items;
};

}  // namespace ringfall::game
