#include "kestrel/io/preferences.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "kestrel/io/files.h"
#include "testing/engine_test.h"
#include "testing/full_disk.h"
#include "testing/raw_preferences.h"

namespace kestrel {
namespace {

using namespace std::string_literals;

TEST(Preferences, KeepsOneTypedValueForEachKey) {
  Engine engine;
  Preferences& store = Preferences::Current();
  store.SetString("text", "a\0'; DROP TABLE preferences; --ё"s);
  store.SetString("empty", "");
  store.SetString("number", "7");
  EXPECT_EQ(store.FindInt("number"), std::nullopt);
  store.SetInt("number", -7);
  store.SetFloat("whole", 2);

  EXPECT_EQ(store.FindString("text"), "a\0'; DROP TABLE preferences; --ё"s);
  EXPECT_EQ(store.FindString("empty"), "");
  EXPECT_EQ(store.FindString("number"), std::nullopt);
  EXPECT_EQ(store.FindInt("number"), -7);
  EXPECT_EQ(store.FindFloat("whole"), 2.f);

  store.Remove("text");
  EXPECT_FALSE(store.Contains("text"));
  store.Clear();
  EXPECT_FALSE(store.Contains("number"));
}

// Runs the writes of `write(round)` in a child process over the folder's store, round after
// round, and kills the child at some moment after `rounds` rounds.
void KillWhileWriting(const TempFolder& folder, int rounds, const std::function<void(int)>& write) {
  int started[2];
  ASSERT_EQ(pipe(started), 0);
  const pid_t writer = fork();
  if (writer == 0) {
    Engine engine({.DataFolder = folder.Path()});
    for (int round = 0;; ++round) {
      write(round);
      if (round == rounds) {
        close(started[1]);
      }
    }
  }
  close(started[1]);
  char nothing;
  EXPECT_EQ(read(started[0], &nothing, 1), 0);
  kill(writer, SIGKILL);
  waitpid(writer, nullptr, 0);
  close(started[0]);
}

TEST(Preferences, SurviveAKillInTheMiddleOfWriting) {
  const TempFolder folder;
  constexpr std::size_t kLength = 100'000;
  KillWhileWriting(folder, 20, [](int round) {
    Preferences::Current().SetString("key", std::string(kLength, 'a' + round % 26));
  });

  Engine engine({.DataFolder = folder.Path()});
  const std::string value = Preferences::Current().FindString("key").value_or("?");
  EXPECT_TRUE(value == std::string(kLength, value.front()));
}

TEST(Preferences, SetADamagedFileAsideAndStartAnew) {
  const TempFolder folder;
  const std::string garbage(5000, 'x');
  WriteFile(folder.Path() / "preferences.db", garbage);

  Engine engine({.DataFolder = folder.Path()});
  Preferences::Current().SetInt("key", 1);

  EXPECT_EQ(Preferences::Current().FindInt("key"), 1);
  EXPECT_EQ(ReadFile(folder.Path() / "preferences.db.damaged"), garbage);
  EXPECT_EQ(Preferences::Current().DamagedFileKeptAs(),
            std::filesystem::absolute(folder.Path() / "preferences.db.damaged"));
}

// As another program may leave them: a text stored as bytes is found as that text, and a value of
// any kind is put aside as it is, to a key of its own.
TEST(Preferences, PutValuesOfAnyKindAsideAsTheyAreStored) {
  const TempFolder folder;
  Engine engine({.DataFolder = folder.Path()});
  Preferences& store = Preferences::Current();
  StoreRawPreference(folder.Path(), "bytes", "CAST(? AS BLOB)", "{\"Soft\":488}");
  StoreRawPreference(folder.Path(), "number", "488");
  StoreRawPreference(folder.Path(), "empty", "NULL");
  EXPECT_EQ(store.FindString("bytes"), "{\"Soft\":488}");
  EXPECT_EQ(store.FindString("number"), std::nullopt);

  EXPECT_EQ(store.SetAside("number"), "number.damaged");
  EXPECT_EQ(store.SetAside("empty"), "empty.damaged");
  EXPECT_EQ(store.SetAside("absent"), std::nullopt);
  EXPECT_FALSE(store.Contains("number"));
  EXPECT_EQ(store.FindInt("number.damaged"), 488);
  EXPECT_TRUE(store.Contains("empty.damaged"));

  // A copy is kept once for each value that the key has held.
  EXPECT_EQ(store.KeepCopy("bytes").value().Key, "bytes.damaged");
  EXPECT_FALSE(store.KeepCopy("bytes").value().IsNew);
  StoreRawPreference(folder.Path(), "bytes", "CAST(? AS BLOB)", "{}");
  EXPECT_EQ(store.KeepCopy("bytes").value().Key, "bytes.damaged2");
  EXPECT_EQ(store.FindString("bytes"), "{}");
  EXPECT_EQ(store.FindString("bytes.damaged"), "{\"Soft\":488}");
  EXPECT_EQ(store.KeysSetAside(), (std::vector<std::string>{"number.damaged", "empty.damaged",
                                                            "bytes.damaged", "bytes.damaged2"}));
}

// A price and the thing bought: a kill between the two writes of a batch keeps both or neither.
TEST(Preferences, KeepTheWritesOfABatchTogetherThroughAKill) {
  const TempFolder folder;
  KillWhileWriting(folder, 200, [](int round) {
    Preferences& store = Preferences::Current();
    const Preferences::Batch outer;
    store.SetInt("coins", round);
    const Preferences::Batch inner;
    store.Flush();
    store.SetString("skin", std::to_string(round));
  });

  Engine engine({.DataFolder = folder.Path()});
  const Preferences& store = Preferences::Current();
  ASSERT_TRUE(store.FindInt("coins").has_value());
  EXPECT_EQ(store.FindString("skin"), std::to_string(*store.FindInt("coins")));
}

// A full disk fails each save alone: the stored values stay as they were, a batch keeps all of its
// writes or none, each failure is told, and the store works again once there is room.
TEST(Preferences, ASaveThatTheDiskRefusesChangesNothingAndIsTold) {
  const TempFolder folder;
  {
    Engine engine({.DataFolder = folder.Path()});
    Preferences& store = Preferences::Current();
    store.SetInt("coins", 100);
    store.SetString("skins", "[]");
    const auto listener = std::make_shared<Listener>();
    int failures = 0;
    store.OnWriteFailed.Add(listener, [&] { ++failures; });
    {
      const FullDisk full;
      EXPECT_FALSE(store.SetInt("coins", 160));
      EXPECT_FALSE(store.SetString("skins", std::string(100'000, 'x')));
      Preferences::Batch sale;
      store.SetInt("coins", 0);
      store.SetString("skins", "[\"Scout\"]");
      EXPECT_FALSE(sale.End());
      EXPECT_EQ(failures, 3);
    }
    EXPECT_EQ(store.FindInt("coins"), 100);
    EXPECT_EQ(store.FindString("skins"), "[]");

    Preferences::Batch sale;
    EXPECT_TRUE(store.SetInt("coins", 0));
    EXPECT_TRUE(store.SetString("skins", "[\"Scout\"]"));
    EXPECT_TRUE(sale.End());
    EXPECT_EQ(failures, 3);
  }
  Engine engine({.DataFolder = folder.Path()});
  EXPECT_EQ(Preferences::Current().FindInt("coins"), 0);
  EXPECT_EQ(Preferences::Current().FindString("skins"), "[\"Scout\"]");
}

// On a small disk the write-ahead log must not grow with every save of a long run.
TEST(Preferences, KeepTheirWriteAheadLogSmall) {
  const TempFolder folder;
  Engine engine({.DataFolder = folder.Path()});
  for (int round = 0; round < 300; ++round) {
    Preferences::Current().SetString(fmt::format("record{}", round % 10),
                                     std::string(4000, 'a' + round % 26));
  }
  EXPECT_LE(std::filesystem::file_size(folder.Path() / "preferences.db-wal"), 128 * 1024);
}

}  // namespace
}  // namespace kestrel
