/*
 * Checks how a texture reports its changes, so that whoever uploads it can send a region instead
 * of the whole. Each edit moves the revision on, and ChangedSince joins the regions edited after a
 * given revision, or gives nothing when the whole texture must be sent.
 */
#include "kestrel/render/texture.h"

#include <gtest/gtest.h>

namespace kestrel {
namespace {

TEST(TextureTest, RemembersWhichRegionsChangedUntilTooManyOrAWholeEdit) {
  Texture texture(Picture(64, 64));
  const uint32_t start = texture.Revision();
  EXPECT_FALSE(texture.ChangedSince(0)) << "never uploaded";

  texture.Edit({{2, 3}, {4, 5}}).At(2, 3) = Rgba8(255);
  const uint32_t first = texture.Revision();
  texture.Edit({{10, 1}, {2, 2}});
  // The first edit covers x 2 to 6 and y 3 to 8, the second x 10 to 12 and y 1 to 3. Their common
  // bounds start at (2, 1) and measure 10 by 7.
  EXPECT_EQ(texture.ChangedSince(start), (PixelRegion{{2, 1}, {10, 7}}));
  EXPECT_EQ(texture.ChangedSince(first), (PixelRegion{{10, 1}, {2, 2}}));
  EXPECT_EQ(texture.HeldPixels().At(2, 3), Rgba8(255));

  const uint32_t beforeWhole = texture.Revision();
  texture.Edit();
  EXPECT_FALSE(texture.ChangedSince(beforeWhole));
  const uint32_t whole = texture.Revision();
  for (int i = 0; i < 100; ++i) {
    texture.Edit({{i % 60, 0}, {1, 1}});
  }
  EXPECT_FALSE(texture.ChangedSince(whole)) << "too far behind to list every change";
  // The last edit had i = 99, and 99 % 60 = 39.
  EXPECT_EQ(texture.ChangedSince(texture.Revision() - 1), (PixelRegion{{39, 0}, {1, 1}}));
}

TEST(TextureTest, ARegionEditOfADecodedTextureChangesItWhole) {
  Texture texture([] { return Picture(8, 8); }, ETextureFilter::Linear, ETextureWrap::Clamp);
  const uint32_t before = texture.Revision();
  // The pixels come from a function and were not held before, so even a one-pixel edit counts as a
  // whole change.
  texture.Edit({{0, 0}, {1, 1}});
  EXPECT_FALSE(texture.ChangedSince(before));
  EXPECT_EQ(texture.HeldPixels().Width, 8);
}

TEST(TextureTest, CoverageChangesByRegionAndReadsAsWhiteOfThatAlpha) {
  Texture texture(CoverageMap(4, 2), ETextureFilter::Linear);
  EXPECT_EQ(texture.Width(), 4);
  const uint32_t before = texture.Revision();
  texture.EditCoverage({{1, 1}, {2, 1}}).At(2, 1) = 128;
  EXPECT_EQ(texture.ChangedSince(before), (PixelRegion{{1, 1}, {2, 1}}));
  EXPECT_TRUE(texture.HeldPixels().Pixels.empty());

  const Picture pixels = texture.Pixels();
  EXPECT_EQ(pixels.At(2, 1), Rgba8(255, 255, 255, 128));
  EXPECT_EQ(pixels.At(0, 0), Rgba8(255, 255, 255, 0));
  // Coverage holds only alpha, so there are no colour pixels to edit.
  EXPECT_THROW(texture.Edit(), std::logic_error);
}

}  // namespace
}  // namespace kestrel
