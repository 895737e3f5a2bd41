"""The exception and warning classes of ttservice."""


class OutsideCalendarError(ValueError):
    """A date lies outside the span the trade calendar covers.

    Outside it the calculator's own rule would answer (before the first known
    date no day is a trade date, after the last one every weekday is), which
    is no exchange's calendar: the module refuses rather than guess.
    """


class ProvisionalWarning(UserWarning):
    """An answer rests on a provisional day.

    Provisional days are weekdays minus the statutory holidays (and the working
    days that make up for those on a weekend) of a year whose exchange notice
    is not out yet; the notice may still close other days.
    ``warnings.simplefilter("error", ttservice.ProvisionalWarning)`` makes
    such answers raise instead.
    """


class NotATradeDateWarning(UserWarning):
    """A repo's days are counted from a day that is no trade date of the calendar.

    The calculator counts from any day (as the ttbase tool does, with the same
    warning), but a repo is done only on a trade date: the date is likely not
    the one meant. ``warnings.simplefilter("error", ttservice.NotATradeDateWarning)``
    makes such counts raise instead.
    """


class AssumedHoursWarning(UserWarning):
    """An answer about trading hours rests on hours no source gives for that day.

    Before the first date a schedule is cited for, its earliest rows are
    assumed to hold; a night session on a holiday eve may be decided by a
    rule no source gives for that venue. The answer is the library's best
    reading, not a cited fact.
    ``warnings.simplefilter("error", ttservice.AssumedHoursWarning)`` makes
    such answers raise instead.
    """
