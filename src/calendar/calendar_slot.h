#ifndef TTSERVICE_CALENDAR_CALENDAR_SLOT_H_
#define TTSERVICE_CALENDAR_CALENDAR_SLOT_H_

#include <atomic>
#include <cstdint>
#include <mutex>

#include <boost/shared_ptr.hpp>

#include "ttservice/trade_calendar.h"

namespace ttservice {

// Holds the calendar in use and hands it to readers without a lock or a
// reference-count change per read: each thread keeps a snapshot (a shared
// pointer of its own) with the generation it was taken at, and takes a new
// one, under the lock, only when the slot's generation has moved on.
// Generations come from one process-wide counter, so a snapshot of another
// slot (or of a destroyed one) never passes for this slot's.
//
// A replaced calendar is freed when the last snapshot of it goes: when each
// thread that read it reads again, or ends. So however often the calendar is
// replaced, at most one old calendar a thread stays alive.
class CalendarSlot {
 public:
  explicit CalendarSlot(boost::shared_ptr<const TradeCalendar> calendar);

  // Publishes `calendar` (not null) to every reader.
  void publish(boost::shared_ptr<const TradeCalendar> calendar);

  // The calendar in use, by copy.
  boost::shared_ptr<const TradeCalendar> current() const;

  // The calendar in use, for one question of this thread: valid until this
  // thread reads any slot again. No lock, no reference count.
  const TradeCalendar& read() const;

 private:
  const TradeCalendar& refresh() const;

  mutable std::mutex lock_;  // guards calendar_, and generation_'s changes
  boost::shared_ptr<const TradeCalendar> calendar_;
  std::atomic<std::uint64_t> generation_;
};

}  // namespace ttservice

#endif  // TTSERVICE_CALENDAR_CALENDAR_SLOT_H_
