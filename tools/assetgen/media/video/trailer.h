#pragma once

#include "assetgen/media/video/mp4_writer.h"

namespace assetgen {

// The trailer of Thornvale, the game that we promote: a flight over a valley at dusk. Its last
// picture leaves the lower middle free for the store button.
Film ThornvaleTrailer();

}  // namespace assetgen
