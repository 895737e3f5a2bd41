/*
 * Keeps a read pin on the published calendar inside the object's own raw storage, together with a
 * pointer to the calendar it holds. The pin's lifetime is managed by hand: placement new begins it
 * and the destructor ends it.
 */
#include "ttservice/trade_calendar_pin.h"

#include <new>
#include <utility>

#include "calendar/published_calendar.h"

namespace ttservice {
namespace {

using HeldPin = PublishedCalendar::Pin;

HeldPin& heldIn(unsigned char* storage) { return *std::launder(reinterpret_cast<HeldPin*>(storage)); }

}  // namespace

TradeCalendarPin::TradeCalendarPin(const void* published) {
  static_assert(sizeof(HeldPin) <= sizeof held_ && alignof(HeldPin) <= alignof(void*), "room for the held pin");
  const HeldPin* held = new (held_) HeldPin(static_cast<const PublishedCalendar*>(published)->read());
  calendar_ = held->get();
}

TradeCalendarPin::TradeCalendarPin(TradeCalendarPin&& other) noexcept : calendar_(other.calendar_) {
  // The source keeps a moved-from pin, which its own destructor still destroys.
  new (held_) HeldPin(std::move(heldIn(other.held_)));
}

TradeCalendarPin::~TradeCalendarPin() { heldIn(held_).~HeldPin(); }

}  // namespace ttservice
