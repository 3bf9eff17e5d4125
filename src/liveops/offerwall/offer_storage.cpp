/*
 * Loads and saves the set of taken offers, together with the launch count and play time at the
 * last one, under a single key. Initialize has to run before Save, which would otherwise replace
 * the stored set with an empty one.
 */
#include "liveops/offerwall/offer_storage.h"

#include "services/plugins/store/stored_json.h"

namespace ringfall::liveops {
namespace {

struct StoredOffers {
  // Wider than the set's 32-bit words, so a word with its top bit set is still a positive number
  // here.
  std::vector<std::int64_t> ShowedOffersList;
  int LastNumberLaunch = 0;
  int LastTotalTime = 0;
  KESTREL_JSON(ShowedOffersList, LastNumberLaunch, LastTotalTime);
};

// Before there was a list, the set had one word. That form is still read.
struct OlderStoredOffers {
  std::int64_t ShowedOffers = 0;
  KESTREL_JSON(ShowedOffers);
};

}  // namespace

void OfferwallStorage::Initialize() {
  using services::LoadStored;
  auto stored =
      LoadStored<StoredOffers>(*_playerPrefs, kPrefsKey, _unread).value_or(StoredOffers());
  // The older form is read below, and not written back.
  _unread.Forget("ShowedOffers");
  std::vector<std::int64_t>& words = stored.ShowedOffersList;
  if (words.empty()) {
    const auto older = LoadStored<OlderStoredOffers>(*_playerPrefs, kPrefsKey);
    // An older value of 5 has bits 0 and 2 set, so offers 0 and 2 count as taken.
    words = {older ? older->ShowedOffers : 0};
  }
  // A single number outside the range of a word empties the whole set, since a plain conversion
  // would turn 4294967296 into 0 without notice.
  const bool areWords = std::ranges::all_of(words, std::in_range<BoolArray::Word, std::int64_t>);
  _takenOffers =
      areWords ? BoolArray(std::vector<BoolArray::Word>(words.begin(), words.end())) : BoolArray();
  SetLastShow(stored.LastNumberLaunch, stored.LastTotalTime);
}

void OfferwallStorage::SetOfferShowState(int id, bool state) {
  // As an unsigned index, a negative id would become huge, and the set would try to grow to reach
  // it.
  if (id < 0) {
    throw Error("Error. {} is no offer id.", id);
  }
  _takenOffers.Set(id, state);
}

void OfferwallStorage::SetLastShow(int numberLaunch, int totalTime) {
  _lastNumberLaunch = numberLaunch;
  _lastTotalTime = totalTime;
}

void OfferwallStorage::Save() {
  const auto& words = _takenOffers.Save();
  const StoredOffers stored{{words.begin(), words.end()}, _lastNumberLaunch, _lastTotalTime};
  services::SaveStored(*_playerPrefs, kPrefsKey, stored, _unread);
}

}  // namespace ringfall::liveops
