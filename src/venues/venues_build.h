#ifndef TTSERVICE_SRC_VENUES_VENUES_BUILD_H_
#define TTSERVICE_SRC_VENUES_VENUES_BUILD_H_

#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "venues/venue_rows.h"

namespace ttservice {

// Makes the value of the two tables' rows, checked against each other: a
// venue or market code named twice, a session of no venue, a market prefix
// for a market code of another venue, a group whose rows name other codes, a
// pattern two groups claim, phases of one day that overlap. Empty `error`
// when built; else "sessionsPath:line: reason" (or venuesPath's) and null.
struct VenuesBuilder {
  static std::shared_ptr<const Venues> build(const std::vector<VenueRow>& venues,
                                             const std::vector<std::int64_t>& venueLines,
                                             const std::vector<SessionRow>& sessions,
                                             boost::shared_ptr<const TradeCalendar> calendar,
                                             const std::string& venuesPath, const std::string& sessionsPath,
                                             std::string& error);
};

}  // namespace ttservice

#endif  // TTSERVICE_SRC_VENUES_VENUES_BUILD_H_
