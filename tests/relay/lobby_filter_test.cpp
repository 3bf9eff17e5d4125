#include "relay/server/lobby_filter.h"

#include <gtest/gtest.h>

namespace relay {
namespace {

TEST(LobbyFilterTest, ComparesByTypeAndNeverMatchesAMissingKey) {
  const Properties room{{"C0", "a AND b"}, {"C5", 1000}, {"C7", -3}};
  const std::pair<const char*, bool> cases[] = {
      {"", true},
      {"C5=1000 AND C7==-3", true},
      {"  C5 > 999 AND C5 < 1001  ", true},
      {"C0 = 'a AND b'", true},
      {"C0 = ' a AND b'", false},
      {"C5 > 1000", false},
      {"C5 = '1000'", false},
      {"C0 > 0", false},
      {"C3 < 1", false},
  };
  for (const auto& [text, matches] : cases) {
    const auto filter = LobbyFilter::Parse(text);
    ASSERT_TRUE(filter) << text;
    EXPECT_EQ(filter->Accepts(room), matches) << text;
  }
}

TEST(LobbyFilterTest, RefusesEverythingElse) {
  std::string tooLong = "C0=1";
  for (int i = 0; i < 16; ++i) {
    tooLong += " AND C0=1";
  }
  for (const char* text :
       {"C8 = 1", "C5", "C5 =", "C5 >= 1", "C5 = 1 AND", "AND C5 = 1", "C5 = 1 OR C5 = 2",
        "C0 = 'open", "C5 = 1.5", "C5 = 99999999999", "C5 = 1 C7 = 2", "1 = 1", tooLong.c_str()}) {
    EXPECT_FALSE(LobbyFilter::Parse(text)) << text;
  }
}

}  // namespace
}  // namespace relay
