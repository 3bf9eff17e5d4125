#pragma once

#include "assetgen/kit/output.h"

// Each generator writes one family of assets, the same bytes every time. They run side by side,
// so they share no state. docs/assets.md lists what they write.
namespace assetgen {

void GenerateCharacters(const Output& output);
void GenerateWeapons(const Output& output);
void GenerateProps(const Output& output);
void GenerateWorlds(const Output& output);

struct Generator {
  std::string_view Name;
  void (*Run)(const Output&);
};

inline constexpr Generator kGenerators[] = {
    {"characters", GenerateCharacters},
    {"weapons", GenerateWeapons},
    {"props", GenerateProps},
    {"worlds", GenerateWorlds},
};

}  // namespace assetgen
