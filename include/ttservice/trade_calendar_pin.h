#ifndef TTSERVICE_TRADE_CALENDAR_PIN_H_
#define TTSERVICE_TRADE_CALENDAR_PIN_H_

#include "ttservice/export.h"
#include "ttservice/trade_calendar.h"

namespace ttservice {

class SCalcOverdue;

// The calendar a thread reads, held for as long as the pin lives: a
// replacement published meanwhile neither changes nor frees it, and the
// thread's other reads of the same calendar (nested calls, the calculator's
// counts) answer from it too. Taking and dropping a pin takes no lock and
// changes no shared count: it holds the thread's own snapshot.
//
// A pin belongs to the thread that took it: drop it on that thread, before
// the thread ends, and before the SCalcOverdue it came from goes.
class TTSERVICE_EXPORT TradeCalendarPin {
 public:
  TradeCalendarPin(TradeCalendarPin&& other) noexcept;
  TradeCalendarPin(const TradeCalendarPin&) = delete;
  TradeCalendarPin& operator=(const TradeCalendarPin&) = delete;
  TradeCalendarPin& operator=(TradeCalendarPin&&) = delete;
  ~TradeCalendarPin();

  const TradeCalendar& operator*() const { return *calendar_; }
  const TradeCalendar* operator->() const { return calendar_; }

 private:
  friend class SCalcOverdue;
  // `published`: the calculator's published calendar, kept opaque here.
  explicit TradeCalendarPin(const void* published);

  const TradeCalendar* calendar_;
  // The thread's pin of the published calendar, built in place (its type is
  // the library's own): the calculator's own calendar or the loaded
  // generation, each a pin's pointers and an own shared pointer.
  alignas(void*) unsigned char held_[12 * sizeof(void*)];
};

}  // namespace ttservice

#endif  // TTSERVICE_TRADE_CALENDAR_PIN_H_
