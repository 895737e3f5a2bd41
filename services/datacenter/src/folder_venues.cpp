// The venues a data folder brings, read beside its calendar.
#include "folder_venues.h"

#include <filesystem>

namespace ttservice {

TTError readFolderVenues(const DataFolder& data, const std::string& folder, LoadedDataFolder& result) {
  // "/data" and "/data/" both lead to "/data/venues.csv"; an empty folder leaves the bare file
  // name.
  const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  const std::string venues = data.venues.empty() ? base + "venues.csv" : data.venues;
  const std::string sessions = data.sessions.empty() ? base + "sessions.csv" : data.sessions;
  std::error_code ignored;
  // Naming either file makes venues required: the load then goes ahead without this test.
  if (data.venues.empty() && data.sessions.empty() && !std::filesystem::exists(venues, ignored)) return TTError();
  TTError error = Venues::load(venues, sessions, result.tradeCalendar, result.venueTable);
  if (!error.isSuccess()) return error;
  // Recorded only after the load succeeded, so a refusal leaves both paths as they were.
  result.venues = venues;
  result.sessions = sessions;
  return TTError();
}

}  // namespace ttservice
