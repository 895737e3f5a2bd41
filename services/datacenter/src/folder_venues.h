#ifndef TTSERVICE_SERVICES_DATACENTER_SRC_FOLDER_VENUES_H_
#define TTSERVICE_SERVICES_DATACENTER_SRC_FOLDER_VENUES_H_

#include <string>

#include "ttdatacenter/data_folder.h"

namespace ttservice {

// Reads the venues of `data` (`folder`: the folder its files are read from)
// over `result.tradeCalendar` into `result`: none when the folder has no
// venues.csv and neither file is named; nothing changes on a refusal.
TTError readFolderVenues(const DataFolder& data, const std::string& folder, LoadedDataFolder& result);

}  // namespace ttservice

#endif  // TTSERVICE_SERVICES_DATACENTER_SRC_FOLDER_VENUES_H_
