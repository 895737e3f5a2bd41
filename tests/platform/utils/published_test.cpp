// Published<T>: readers keep whole values across publishes, nested reads
// answer the outer value, old values are freed by the publish or by their
// last Pin, and neither objects that come and go nor threads that end make
// memory grow.
#include "ttutils/published.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace ttservice {
namespace {

std::atomic<int> liveValues{0};

// A value whose two halves must always agree, and that counts its copies alive.
struct Value {
  explicit Value(int n) : first(n), second(n) { ++liveValues; }
  Value(const Value&) = delete;
  ~Value() { --liveValues; }
  int first;
  int second;
};

std::shared_ptr<const Value> value(int n) { return std::make_shared<const Value>(n); }

class PublishedTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(liveValues.load(), 0); }
  void TearDown() override { EXPECT_EQ(liveValues.load(), 0) << "values left alive"; }
};

TEST_F(PublishedTest, APublishFreesTheOldValueWhenNoPinHoldsIt) {
  Published<Value> published(value(1));
  published.publish(value(2));
  EXPECT_EQ(liveValues.load(), 1);
  EXPECT_EQ(published.read()->first, 2);
}

TEST_F(PublishedTest, APinKeepsItsValueAndNestedReadsAnswerItUntilItGoes) {
  Published<Value> published(value(1));
  {
    const auto outer = published.read();
    published.publish(value(2));
    EXPECT_EQ(liveValues.load(), 2) << "the pinned value was freed";
    EXPECT_EQ(published.read()->first, 1) << "a nested read took the new value";
    EXPECT_EQ(outer->first, 1);
  }
  EXPECT_EQ(liveValues.load(), 1) << "the last pin went and the old value stayed";
  EXPECT_EQ(published.read()->first, 2);
}

TEST_F(PublishedTest, APinHeldOnAnotherThreadFreesTheValueWhenItGoes) {
  Published<Value> published(value(1));
  std::atomic<int> step{0};
  std::thread reader([&] {
    const auto pin = published.read();
    step = 1;
    while (step.load() != 2) std::this_thread::yield();
    EXPECT_EQ(pin->first, 1);
    EXPECT_EQ(pin->second, 1);
  });
  while (step.load() != 1) std::this_thread::yield();
  published.publish(value(2));
  EXPECT_EQ(liveValues.load(), 2);
  step = 2;
  reader.join();
  EXPECT_EQ(liveValues.load(), 1);
}

// A value whose destructor says on which thread it ran.
struct Freed {
  explicit Freed(std::atomic<std::thread::id>* on) : on(on) {}
  ~Freed() { on->store(std::this_thread::get_id()); }
  std::atomic<std::thread::id>* on;
};

// A value that takes long to free is never freed by a reader: by the
// publisher when no reader holds it, else by the reaper thread once the last
// reader lets go, and the publisher waits for no reader.
TEST_F(PublishedTest, APublishFreeingAwayFromReadersNeverLetsAReaderFreeTheValue) {
  std::atomic<std::thread::id> freedOn;
  std::atomic<std::thread::id> unused;
  Published<Freed> published(std::make_shared<const Freed>(&freedOn));
  published.publishFreeingAwayFromReaders(std::make_shared<const Freed>(&unused), published_detail::newRetired());
  EXPECT_EQ(freedOn.load(), std::this_thread::get_id()) << "not held: the publisher frees it";

  std::atomic<std::thread::id> heldFreedOn;
  Published<Freed> held(std::make_shared<const Freed>(&heldFreedOn));
  std::atomic<int> step{0};
  std::thread reader([&] {
    const auto pin = held.read();
    step = 1;
    while (step.load() != 2) std::this_thread::yield();
  });
  while (step.load() != 1) std::this_thread::yield();
  const std::thread::id readerId = reader.get_id();
  held.publishFreeingAwayFromReaders(std::make_shared<const Freed>(&unused), published_detail::newRetired());
  EXPECT_EQ(heldFreedOn.load(), std::thread::id()) << "freed while a reader held it";
  step = 2;
  reader.join();
  for (int i = 0; i < 5000 && heldFreedOn.load() == std::thread::id(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_NE(heldFreedOn.load(), std::thread::id()) << "never freed";
  EXPECT_NE(heldFreedOn.load(), readerId) << "the reader freed it";
  EXPECT_NE(heldFreedOn.load(), std::this_thread::get_id()) << "the publisher waited for the reader";
}

TEST_F(PublishedTest, PinsOutliveTheObjectTheyWereReadFrom) {
  auto published = std::make_unique<Published<Value>>(value(7));
  std::atomic<int> step{0};
  std::thread reader([&] {
    const auto pin = published->read();
    step = 1;
    while (step.load() != 2) std::this_thread::yield();
    EXPECT_EQ(pin->first, 7);
  });
  while (step.load() != 1) std::this_thread::yield();
  published.reset();
  EXPECT_EQ(liveValues.load(), 1);
  step = 2;
  reader.join();
}

TEST_F(PublishedTest, MorePinsThanSlotsStillReadEveryValue) {
  std::vector<std::unique_ptr<Published<Value>>> objects;
  for (int i = 0; i < 3 * published_detail::ThreadSlots::kSlots; ++i) {
    objects.push_back(std::make_unique<Published<Value>>(value(i)));
  }
  std::vector<Published<Value>::Pin> pins;
  for (const auto& object : objects) pins.push_back(object->read());
  for (const auto& object : objects) object->publish(value(-1));
  for (std::size_t i = 0; i < pins.size(); ++i) EXPECT_EQ(pins[i]->first, static_cast<int>(i));
  pins.clear();
  EXPECT_EQ(liveValues.load(), static_cast<int>(objects.size()));
}

// Readers on four threads take the objects in turn while a writer replaces
// them, and objects are made and dropped beside them: every read is whole,
// and at the end only the current values live.
TEST_F(PublishedTest, ManyObjectsReplacedBesideReadersStayWholeAndAreFreed) {
  constexpr int kObjects = 64;
  std::vector<std::unique_ptr<Published<Value>>> objects;
  for (int i = 0; i < kObjects; ++i) objects.push_back(std::make_unique<Published<Value>>(value(0)));
  std::atomic<bool> done{false};
  std::atomic<long> torn{0};
  std::vector<std::thread> readers;
  for (int t = 0; t < 4; ++t) {
    readers.emplace_back([&] {
      while (!done.load()) {
        for (const auto& object : objects) {
          const auto pin = object->read();
          const auto nested = object->read();
          if (pin->first != pin->second || nested.get() != pin.get()) ++torn;
        }
      }
    });
  }
  for (int round = 1; round <= 300; ++round) {
    for (const auto& object : objects) object->publish(value(round));
    Published<Value> passing(value(round));  // comes and goes
    EXPECT_EQ(passing.read()->first, round);
  }
  done = true;
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(torn.load(), 0);
  EXPECT_EQ(liveValues.load(), kObjects);
}

TEST_F(PublishedTest, EndedThreadsGiveTheirSlotsToNewOnes) {
  Published<Value> published(value(1));
  auto readOnce = [&] { EXPECT_EQ(published.read()->first, 1); };
  std::thread(readOnce).join();
  const std::size_t records = published_detail::threadSlotRecords();
  for (int i = 0; i < 200; ++i) std::thread(readOnce).join();
  EXPECT_EQ(published_detail::threadSlotRecords(), records);
}

}  // namespace
}  // namespace ttservice
