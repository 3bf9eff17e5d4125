/*
 * Fills and searches the two lists of offers, one read from a resource table and one received as a
 * remote document. Both are searched by the offer's Id and not by its position.
 */
#include "liveops/offerwall/offer_providers.h"

#include "core/providers/json_table.h"

namespace ringfall::liveops {
namespace {

std::optional<OfferItemData> FindOffer(const std::vector<OfferItemData>& offers, int id) {
  const auto found = std::ranges::find(offers, id, &OfferItemData::Id);
  // Returns a copy, which stays valid when a later load replaces the list.
  return found == offers.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

void OfferwallInternalDataProvider::LoadData(std::string_view jsonPath) {
  _offers = core::LoadTable<std::vector<OfferItemData>>(*_resources, jsonPath);
}

std::optional<OfferItemData> OfferwallInternalDataProvider::GetOffer(int index) const {
  return FindOffer(_offers, index);
}

OfferwallExternalDataProvider::OfferwallExternalDataProvider(
    std::shared_ptr<services::IExternalConfigProvider> configs,
    std::shared_ptr<services::ISecurityDataProvider> security)
    : _document(services::EConfigType::Offerwall, std::move(configs), std::move(security)) {}

void OfferwallExternalDataProvider::LoadData() {
  _document.Load({this, &OfferwallExternalDataProvider::Receive});
}

std::optional<OfferItemData> OfferwallExternalDataProvider::GetOffer(int index) const {
  return FindOffer(_offers, index);
}

void OfferwallExternalDataProvider::Receive(
    const std::optional<std::vector<OfferItemData>>& offers) {
  // A failed load leaves the list as it was and only sets the failure flag.
  if (offers) {
    _offers = *offers;
    _isLoaded = true;
  } else {
    _isLoadFail = true;
  }
  // Comes last, so that a listener that reads the flags or the offers finds them up to date.
  OnLoaded();
}

}  // namespace ringfall::liveops
