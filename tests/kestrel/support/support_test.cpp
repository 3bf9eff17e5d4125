/*
 * Puts the engine's support code through small cases: events and listeners, the container, JSON
 * mapping, rotations, number and text parsing, and resource paths. Many of them use awkward input,
 * such as a listener that frees the event calling it or a binding that needs itself. The local
 * types exist to be called, bound or mapped by the tests beneath them.
 */
#include "kestrel/io/resources.h"
#include "kestrel/support/container.h"
#include "kestrel/support/json_mapper.h"
#include "testing/engine_test.h"

namespace kestrel {
namespace {

using SupportTest = EngineTest;

struct Bell : Listener {
  void Ring() { ++Rings; }
  void RingTwice() { Rings += 2; }
  int Rings = 0;
};

TEST_F(SupportTest, ListenersCompareByOwnerAndMethod) {
  Bell a, b;
  Event<int> event;
  event.Add(&a, &Bell::Ring);
  event.Add(&a, &Bell::RingTwice);
  event.Add(&b, &Bell::Ring);
  // b and Ring are already paired in the event, so this adds no second call, and b ends at 1
  // instead of 2.
  event.AddOnce({&b, &Bell::Ring});
  event.Remove(&a, &Bell::Ring);
  event(0);
  EXPECT_EQ(a.Rings, 2);
  EXPECT_EQ(b.Rings, 1);
}

TEST_F(SupportTest, AListenerMayDieAndTakeTheEventWithItWhileItIsCalled) {
  auto event = std::make_unique<Event<>>();
  auto first = std::make_shared<Bell>();
  auto second = std::make_shared<Bell>();
  Bell third;
  // The callback keeps a raw pointer, because the captured shared pointers are emptied before Ring
  // is called. That works only while the running call holds the owner alive. The call must also
  // skip second, now freed, and still reach third though the event itself is gone.
  event->Add(first, [&, self = first.get()] {
    first.reset();
    second.reset();
    event.reset();
    self->Ring();
  });
  event->Add(second, [] { ADD_FAILURE() << "called after its owner was freed"; });
  event->Add(&third, &Bell::Ring);
  (*event)();
  EXPECT_EQ(third.Rings, 1);
}

struct IFirst {
  virtual ~IFirst() = default;
};
struct ISecond {
  virtual ~ISecond() = default;
};
struct Both : IFirst, ISecond {};
struct SelfNeeding : IFirst {
  using Inject = Needs<IFirst>;
  explicit SelfNeeding(std::shared_ptr<IFirst>) {}
};

TEST_F(SupportTest, ContainerSharesSinglesRebindsAndReportsCycles) {
  Container container;
  EXPECT_THROWS_TEXT(container.Resolve<IFirst>(), "IFirst is not bound");
  container.Bind<IFirst, Both>();
  container.Bind<ISecond, Both>();
  const auto first = container.Resolve<IFirst>();
  EXPECT_EQ(dynamic_cast<ISecond*>(first.get()), container.Resolve<ISecond>().get());
  container.Rebind<IFirst, Both>();
  EXPECT_NE(container.Resolve<IFirst>(), first);
  container.Rebind<IFirst, SelfNeeding>();
  EXPECT_THROWS_TEXT(container.Resolve<IFirst>(), "needs itself");
}

// Pear follows Plum = 5 and so is 6, the number written for Best below, while map keys are written
// as names.
KESTREL_ENUM(EFruit, Apple, Plum = 5, Pear);

struct Basket {
  std::string Owner = "nobody";
  EFruit Best{};
  OrderedMap<EFruit, std::vector<int>> Weights;
  std::optional<bool> IsFull;
  KESTREL_JSON(Owner, Best, Weights, IsFull);
};

TEST_F(SupportTest, MapperKeepsOrderAndRefusesWrongShapes) {
  const JsonMapper& mapper = JsonMapper::Current();
  const auto basket =
      mapper.FromText<Basket>(R"({"Weights":{"Pear":[2],"Apple":[]},"Best":"Pear","Other":1})");
  EXPECT_EQ(mapper.ToText(basket),
            R"({"Owner":"nobody","Best":6,"Weights":{"Pear":[2],"Apple":[]},"IsFull":null})");
  // In turn: an array for an object, a name in the wrong case, a number for text, a value above
  // the int limit of 2147483647, and nesting deep enough to exhaust a recursive parser's stack.
  for (const std::string& bad :
       {std::string("[]"), std::string(R"({"Best":"pear"})"), std::string(R"({"Owner":1})"),
        std::string(R"({"Weights":{"Pear":[3000000000]}})"), std::string(100000, '[')}) {
    EXPECT_THROW(mapper.FromText<Basket>(bad), Error) << bad.substr(0, 40);
  }
}

TEST_F(SupportTest, SpaceTurnsAsDocumented) {
  EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
  EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
  // Rotations are compared, not angles, since different angles can describe one rotation, above
  // all at 90 about x.
  for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(350, 5, 180), Vec3(90, 40, 0)}) {
    EXPECT_LT(Angle(Euler(ToEuler(Euler(angles))), Euler(angles)), 0.1f);
  }
  EXPECT_EQ(LookRotation({}), kNoRotation);
  EXPECT_LT(Distance(LookRotation(-kUp) * kForward, -kUp), 1e-5f);
}

TEST_F(SupportTest, NumbersAndTextSurviveOddInput) {
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(1e20), std::numeric_limits<int>::max());
  EXPECT_EQ(RoundToInt(std::nan("")), 0);
  EXPECT_EQ(ParseFloat(" 1,5 "), 1.5f);
  EXPECT_FALSE(ParseFloat("nan") || ParseFloat("1x") || ParseInt("99999999999") || ParseInt(""));
  EXPECT_EQ(FirstCharacters("Привет", 3), "При");
  EXPECT_EQ(DecodeUtf8("a\xD0"), U"a\uFFFD");
  // {1} takes x and {0} takes 1; {2} has no argument and the last brace is unclosed, so both stay
  // as written.
  EXPECT_EQ(Fill("{1}{0}{2}{", 1, "x"), "x1{2}{");
}

TEST_F(SupportTest, APathNeverLeavesTheResources) {
  EXPECT_TRUE(Resources::Load<TextAsset>("Jsons/MainConfig"));
  EXPECT_FALSE(Resources::Load<TextAsset>("Jsons/Missing"));
  EXPECT_FALSE(Resources::Load<TextAsset>("../CMakeLists"));
  EXPECT_FALSE(Resources::FindFile("/etc/passwd"));
}

}  // namespace
}  // namespace kestrel
