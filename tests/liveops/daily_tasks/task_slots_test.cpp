/*
 * Covers the three daily task slots, from the catalogue that defines tasks to the progress kept in
 * the preferences and the texts shown for it. A typical test follows one path: Load reads the
 * catalogue and then the slots, an event or a damaged value acts on them, and the slots or the
 * stored JSON are compared. The last tests check the shipped table and the wording.
 */
#include <set>

#include "core/providers/resource_provider.h"
#include "liveops/daily_tasks/task_texts.h"
#include "services/plugins/localization/translator.h"
#include "services/plugins/store/player_prefs_secure.h"
#include "testing/shared_services_test.h"
#include "testing/task_catalogue.h"

namespace ringfall::liveops {
namespace {

using namespace std::chrono_literals;
using enum EDailyTasksType;

class TaskSlotsTest : public SharedServicesTest {
 protected:
  // The catalogue goes first, because a stored slot is kept only if its task can be found there.
  void Load() {
    _catalogue->LoadData("Jsons/DailyTasks");
    _storage.Initialize();
  }
  std::string Stored() const { return _prefs->GetString("dailyTaskProgress", ""); }

  const std::shared_ptr<services::IPlayerPrefsSecure> _prefs = Get<services::IPlayerPrefsSecure>();
  const std::shared_ptr<DailyTasksDataProvider> _catalogue =
      Services().Create<DailyTasksDataProvider>();
  DailyTasksProgressStorage _storage{_catalogue, _prefs};
};

TEST_F(TaskSlotsTest, EventsAddUpOrPassOrFail) {
  struct Case {
    EDailyTasksType Type;
    bool IsPassOrFail;
    int Target, Before, Value, After;
  };
  // Amounts add up and stop at the target, even for INT_MAX, while 12 over a target of 10 is left
  // alone. Pass-or-fail tasks jump to the target or do not move: damage must reach it in one
  // event, and a place must be no greater than it. A later place, such as 9, does not undo a task
  // already passed.
  for (const Case& each : {Case{DealDamage, false, 10, 2, 5, 7},
                           {DealDamage, false, 10, 8, INT_MAX, 10},
                           {DealDamage, false, 10, 12, 5, 12},
                           {DealDamage, true, 100, 0, 99, 0},
                           {DealDamage, true, 100, 0, 100, 100},
                           {HitTheTopInBattleRoyale, true, 3, 0, 4, 0},
                           {HitTheTopInBattleRoyale, true, 3, 0, 3, 3},
                           {HitTheTopInDeatmatch, true, 3, 0, 1, 3},
                           {HitTheTopInDeatmatch, true, 3, 3, 9, 3},
                           {HitTheTopInDeatmatch, false, 10, 0, 4, 4}}) {
    // Only the first task may move: the second has the right type but is switched off, and the
    // third has another type.
    std::vector tasks{TaskOf(1, each.Type, each.Target), TaskOf(2, each.Type, each.Target),
                      TaskOf(3, MakeHeadshots, 5)};
    tasks[0].FullValueForDone = each.IsPassOrFail;
    tasks[1].Enabled = false;
    UseCatalogue(tasks);
    Load();
    const auto slots = {SlotFor(tasks[0], each.Before), SlotFor(tasks[1]), SlotFor(tasks[2])};
    for (const auto& slot : slots) {
      _storage.SetDailyTaskProgressData(slot);
    }

    _storage.AddProgress(each.Type, each.Value);
    EXPECT_EQ(slots.begin()[0]->Progress, each.After) << each.Before << " and " << each.Value;
    EXPECT_EQ(slots.begin()[1]->Progress + slots.begin()[2]->Progress, 0);
  }
}

TEST_F(TaskSlotsTest, SlotsAreStoredToTheSecond) {
  const DailyTaskData task = TaskOf(2, DealDamage, 10);
  UseCatalogue({task});
  Load();
  EXPECT_EQ(Stored(), "");

  const auto slot = SlotFor(task, 4);
  // The stored text has no fractions, so the 700 ms are gone after loading and must be taken off
  // before the comparison.
  slot->CreateTaskTime = std::chrono::sys_days(2019y / 7 / 21) + 18h + 4min + 9s + 700ms;
  _storage.SetDailyTaskProgressData(slot);
  _storage.SaveTasks();
  EXPECT_EQ(Stored(), R"({"1":null,"2":{"Rank":2,"TaskId":200,"Progress":4,"TargetProgress":0,)"
                      R"("FullValueForDone":false,"CreateTaskTime":"07/21/2019 18:04:09",)"
                      R"("StartTimerTime":null},"3":null})");
  Load();
  *slot->CreateTaskTime -= 700ms;
  EXPECT_EQ(*_storage.GetDailyTaskProgressDataByRank(2), *slot);
}

TEST_F(TaskSlotsTest, ATaskThatLeftTheCatalogueOrADamagedValueLeavesEmptySlots) {
  for (const char* stored : {R"({"1":{"Rank":1,"TaskId":-7}})", "[1]", R"({"one":null})"}) {
    _prefs->SetString("dailyTaskProgress", stored);
    Load();
    _storage.AddProgress(DealDamage, 1);
    EXPECT_EQ(_storage.GetDailyTaskProgressDatas(), std::vector<decltype(SlotFor({}))>(3));
  }
}

TEST_F(TaskSlotsTest, SlotsThatCannotBeReadAreWrittenBackUnlessTheirRankIsFilled) {
  // Ranks 1 to 3 are written from the slots, so the unreadable 2 turns into null. The keys one and
  // 5 belong to no slot and are carried over unchanged.
  _prefs->SetString("dailyTaskProgress", R"({"one":null,"2":{"Rank":"x"},"5":{"Rank":"x"}})");
  Load();
  _storage.SaveTasks();
  EXPECT_EQ(Stored(), R"({"1":null,"2":null,"3":null,"one":null,"5":{"Rank":"x"}})");
}

TEST_F(TaskSlotsTest, NothingIsSavedBeforeTheSlotsWereRead) {
  _prefs->SetString("dailyTaskProgress", "{}");
  // Saving now would replace the stored text with empty slots, so it has to do nothing until
  // Initialize has run.
  _storage.SaveTasks();
  EXPECT_EQ(Stored(), "{}");
  EXPECT_THROWS_TEXT(_storage.SetDailyTaskProgressData(nullptr), "Setted progress data is null");
}

TEST_F(TaskSlotsTest, ATableWithBadKeysLeavesTheCatalogueAsItWas) {
  Load();
  // A key that is no number, one id given twice, since 01 is also 1, and an empty text. A failed
  // load must leave the earlier tasks in place, as the lookups below show.
  for (const char* table : {R"({"first":{}})", R"({"1":{},"01":{}})", ""}) {
    Resources::AddText("Jsons/Broken", table);
    EXPECT_THROW(_catalogue->LoadData("Jsons/Broken"), Error);
  }
  EXPECT_EQ(_catalogue->GetRandomDailyTaskByRank(2)->Rank, 2);
  EXPECT_FALSE(_catalogue->GetRandomDailyTaskByRank(4));
  EXPECT_THROWS_TEXT(_catalogue->GetDailyTaskById(1), "Not found daily task data, by id: 1");
}

TEST_F(TaskSlotsTest, TheShippedTableHasFourTypesForEachRankAndATextForEachType) {
  Load();
  std::set<EDailyTasksType> allTypes;
  for (int rank = 1; rank <= DailyTasksProgressStorage::RankCount; ++rank) {
    std::set<EDailyTasksType> types;
    for (const DailyTaskData& task : _catalogue->GetDailyTasksByRank(rank)) {
      EXPECT_TRUE(task.Enabled);
      EXPECT_EQ(_catalogue->GetDailyTaskById(task.Id).TaskType, task.TaskType);
      EXPECT_FALSE(DescribeTask(task, 0, *Get<services::ITranslator>()).IsCompleted);
      // Or skipping would be a way to mint coins.
      EXPECT_TRUE(task.SkipType != task.RewardType || task.SkipCost >= task.RewardValue);
      types.insert(task.TaskType);
    }
    // merge takes elements out of types, so this count has to come first.
    EXPECT_GE(types.size(), 4u);
    allTypes.merge(types);
  }
  EXPECT_EQ(allTypes.size(), EnumValues<EDailyTasksType>().size());
}

TEST_F(TaskSlotsTest, Texts) {
  const auto describe = [](DailyTaskData task, bool isPassOrFail, int progress) {
    task.FullValueForDone = isPassOrFail;
    const DailyTaskStatus status = DescribeTask(task, progress, *Get<services::ITranslator>());
    return fmt::format("{}|{}|{}", status.Caption, status.ProgressText, status.Fill);
  };
  EXPECT_EQ(describe(TaskOf(1, DealDamage, 8), false, 2), "Deal 8 damage|2/8|0.25");
  EXPECT_EQ(describe(TaskOf(1, DealDamage, 8), true, 0), "Deal 8 damage|0/1|0");
  EXPECT_EQ(describe(TaskOf(1, DealDamage, 8), true, 8), "Deal 8 damage|1/1|1");
  // A target of 0 counts as full, where a plain division would be 0 by 0.
  EXPECT_EQ(describe(TaskOf(1, DealDamage, 0), false, 0), "Deal 0 damage|0/0|1");
  EXPECT_EQ(CountdownToString(30min - 1ms), "00:29:59");
  // Whole days are dropped, so 25 hours show as 1.
  EXPECT_EQ(CountdownToString(25h), "01:00:00");
}

}  // namespace
}  // namespace ringfall::liveops
