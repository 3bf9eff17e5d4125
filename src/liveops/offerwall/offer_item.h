#pragma once

#include "core/wallet/currency_type.h"
#include "kestrel/support/json_mapper.h"

namespace kestrel {
class Texture;
}

namespace ringfall::liveops {

// Another app that the player is paid to look at in the store.
struct OfferItemData {
  int Id = 0;  // A list numbers its offers from 0, without gaps.
  // Launches, and seconds of play, since the last offer was taken.
  int MinNumberLaunch = 0;
  int MinTotalTime = 0;
  // Lifetime counts.
  int MinAdsCount = 0;
  int MinGameStart = 0;
  int MinGameWin = 0;
  int MinGameLose = 0;
  int Prize = 0;
  core::ECurrencyType CurrencyType = core::ECurrencyType::Soft;
  std::string ImageID;  // The picture's name on the file host.
  std::string Title;
  std::string PackageNameAndroid;
  std::string PackageNameIOS;
  KESTREL_JSON(Id, MinNumberLaunch, MinTotalTime, MinAdsCount, MinGameStart, MinGameWin,
               MinGameLose, Prize, CurrencyType, ImageID, Title, PackageNameAndroid,
               PackageNameIOS);

  // Set once the picture has been fetched.
  std::shared_ptr<const Texture> Icon;
};

}  // namespace ringfall::liveops
