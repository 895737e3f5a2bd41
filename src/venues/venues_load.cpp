// Venues::load: venues.csv and sessions.csv, read whole before anything is built.
#include <utility>

#include "venues/venues_build.h"
#include "venues/venues_data.h"

namespace ttservice {

// The constructor and destructor are defined here, where venues_data.h is included, because
// destroying a unique_ptr needs the complete type of Data.
Venues::Venues(std::unique_ptr<const Data> data) : data_(std::move(data)) {}
Venues::~Venues() = default;

std::shared_ptr<const Venues> Venues::empty() {
  // Built on the first call and shared by later ones; the language makes the initialisation of a
  // local static happen once even with several threads.
  static const std::shared_ptr<const Venues> none = [] {
    std::string ignored;
    return VenuesBuilder::build({}, {}, {}, nullptr, "", "", ignored);
  }();
  return none;
}

TTError Venues::load(const std::string& venuesPath, const std::string& sessionsPath,
                     boost::shared_ptr<const TradeCalendar> mainland, std::shared_ptr<const Venues>& venues) {
  std::vector<VenueRow> venueRows;
  // Kept in step with venueRows: the line at index i belongs to the row at index i, so both must
  // be pushed together.
  std::vector<std::int64_t> venueLines;
  TTError error = readTable(venuesPath, kVenuesHeader, [&](const std::vector<std::string>& fields, std::int64_t line) {
    VenueRow row;
    std::string reason = readVenueRow(fields, row);
    if (reason.empty()) {
      venueRows.push_back(std::move(row));
      venueLines.push_back(line);
    }
    return reason;
  });
  if (!error.isSuccess()) return error;
  std::vector<SessionRow> sessionRows;
  error = readTable(sessionsPath, kSessionsHeader, [&](const std::vector<std::string>& fields, std::int64_t line) {
    SessionRow row;
    row.line = line;
    std::string reason = readSessionRow(fields, row);
    if (reason.empty()) sessionRows.push_back(std::move(row));
    return reason;
  });
  if (!error.isSuccess()) return error;
  std::string fault;
  std::shared_ptr<const Venues> built =
      VenuesBuilder::build(venueRows, venueLines, sessionRows, std::move(mainland), venuesPath, sessionsPath, fault);
  if (!built) return TTError(kFileMalformed, fault);
  // The caller's pointer is written only here, after both tables were read and the build
  // succeeded; an error return leaves it as it was.
  venues = std::move(built);
  return TTError();
}

const std::vector<Venue>& Venues::venues() const { return data_->venues; }

const Venue* Venues::venueOf(std::string_view market) const {
  for (const auto& entry : data_->markets)
    if (entry.first == market) return &data_->venues[entry.second];
  return nullptr;
}

const TradeCalendar* Venues::calendarOf(std::string_view market) const {
  // One calendar serves all the markets; the market only decides whether it is handed out or null
  // is.
  return venueOf(market) != nullptr ? data_->calendar.get() : nullptr;
}

std::uint64_t packedProduct(std::string_view letters) {
  // Eight letters of 8 bits fill the 64 bits; a ninth would shift the first one out and let
  // different products collide.
  if (letters.empty() || letters.size() > 8) return 0;
  std::uint64_t packed = 0;
  // The first letter ends up highest: "rb" packs to 0x72 << 8 | 0x62 = 0x7262. The cast keeps a
  // negative char from setting all the higher bits.
  for (const char c : letters) packed = packed << 8 | static_cast<unsigned char>(c);
  return packed;
}

}  // namespace ttservice
