#include "calendar/calendar_slot.h"

#include <utility>

namespace ttservice {
namespace {

std::atomic<std::uint64_t> g_lastGeneration{0};

std::uint64_t newGeneration() { return g_lastGeneration.fetch_add(1, std::memory_order_relaxed) + 1; }

struct Snapshot {
  std::uint64_t generation = 0;  // no slot has generation 0
  boost::shared_ptr<const TradeCalendar> calendar;
};

thread_local Snapshot t_snapshot;

}  // namespace

CalendarSlot::CalendarSlot(boost::shared_ptr<const TradeCalendar> calendar)
    : calendar_(std::move(calendar)), generation_(newGeneration()) {}

void CalendarSlot::publish(boost::shared_ptr<const TradeCalendar> calendar) {
  std::unique_lock<std::mutex> lock(lock_);
  calendar_.swap(calendar);
  generation_.store(newGeneration(), std::memory_order_release);
  lock.unlock();
  // `calendar` now holds the old one; the slot's reference goes here, outside the lock.
}

boost::shared_ptr<const TradeCalendar> CalendarSlot::current() const {
  std::lock_guard<std::mutex> lock(lock_);
  return calendar_;
}

const TradeCalendar& CalendarSlot::read() const {
  const Snapshot& snapshot = t_snapshot;
  if (snapshot.generation == generation_.load(std::memory_order_acquire)) return *snapshot.calendar;
  return refresh();
}

const TradeCalendar& CalendarSlot::refresh() const {
  Snapshot& snapshot = t_snapshot;
  boost::shared_ptr<const TradeCalendar> previous;
  {
    std::lock_guard<std::mutex> lock(lock_);
    previous.swap(snapshot.calendar);
    snapshot.calendar = calendar_;
    snapshot.generation = generation_.load(std::memory_order_relaxed);
  }
  return *snapshot.calendar;  // `previous` is freed here when this was its last snapshot
}

}  // namespace ttservice
