/*
 * Declares one interface for reading a list of offers and two sources behind it. The built-in
 * source is filled by the time its LoadData returns, while the remote one may finish later and
 * tells so through OnLoaded and two flags. Whoever only reads offers can take either, which is how
 * the picker works with both.
 */
#pragma once

#include "kestrel/support/container.h"
#include "kestrel/support/disposable.h"
#include "liveops/offerwall/offer_item.h"
#include "services/plugins/remote/remote_table.h"

namespace ringfall::core {
class IKestrelResourceProvider;
}

namespace ringfall::liveops {

// A list of offers, which is empty until it is loaded.
class IOfferwallDataProvider {
 public:
  virtual ~IOfferwallDataProvider() = default;

  // Also limits the ids that OfferPicker asks for, from 0 to one less than this.
  virtual int OffersCount() const = 0;
  // The first offer whose id is `index`, if any.
  virtual std::optional<OfferItemData> GetOffer(int index) const = 0;
};

class IOfferwallInternalDataProvider : public IOfferwallDataProvider {
 public:
  virtual void LoadData(std::string_view jsonPath) = 0;
};

// The remote list, which takes the built-in one's place. Disposal only drops the listeners.
class IOfferwallExternalDataProvider : public IOfferwallDataProvider, public virtual IDisposable {
 public:
  // Raised when a load has ended, well or badly; maybe during LoadData.
  Event<> OnLoaded;

  // False before a load has ended and also after one that failed, so waiting can be told from
  // failure only with IsLoadFail.
  virtual bool IsLoaded() const = 0;
  virtual bool IsLoadFail() const = 0;
  // OnLoaded may have been raised by the time this returns, so a caller that means to wait has to
  // look at the flags first.
  virtual void LoadData() = 0;
};

class OfferwallInternalDataProvider final : public IOfferwallInternalDataProvider {
 public:
  // LoadData does not use this path by itself; the caller has to pass one.
  static constexpr std::string_view kTablePath = "Jsons/Offerwall";

  using Inject = Needs<core::IKestrelResourceProvider>;
  explicit OfferwallInternalDataProvider(std::shared_ptr<core::IKestrelResourceProvider> resources)
      : _resources(std::move(resources)) {}

  void LoadData(std::string_view jsonPath) override;
  int OffersCount() const override { return static_cast<int>(_offers.size()); }
  std::optional<OfferItemData> GetOffer(int index) const override;

 private:
  std::shared_ptr<core::IKestrelResourceProvider> _resources;
  std::vector<OfferItemData> _offers;
};

class OfferwallExternalDataProvider final : public IOfferwallExternalDataProvider, public Listener {
 public:
  using Inject = Needs<services::IExternalConfigProvider, services::ISecurityDataProvider>;
  OfferwallExternalDataProvider(std::shared_ptr<services::IExternalConfigProvider> configs,
                                std::shared_ptr<services::ISecurityDataProvider> security);

  bool IsLoaded() const override { return _isLoaded; }
  bool IsLoadFail() const override { return _isLoadFail; }
  void LoadData() override;
  int OffersCount() const override { return static_cast<int>(_offers.size()); }
  std::optional<OfferItemData> GetOffer(int index) const override;
  void Dispose() override { OnLoaded.Clear(); }

 private:
  // No value stands for a failed load. An empty list is a success, and leaves no offers to pick
  // from.
  void Receive(const std::optional<std::vector<OfferItemData>>& offers);

  // Takes over both dependencies in the constructor, so this class keeps no pointers to them.
  services::RemoteTable<OfferItemData> _document;
  std::vector<OfferItemData> _offers;
  bool _isLoaded = false;
  bool _isLoadFail = false;
};

}  // namespace ringfall::liveops
