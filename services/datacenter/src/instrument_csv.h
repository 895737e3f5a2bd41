#ifndef TTSERVICE_SERVICES_DATACENTER_SRC_INSTRUMENT_CSV_H_
#define TTSERVICE_SERVICES_DATACENTER_SRC_INSTRUMENT_CSV_H_

#include <string>
#include <vector>

#include "ttdatacenter/csv_reader.h"
#include "ttinstrument/instrument_detail.h"

namespace ttservice {

// Reads instrument details with a reader that has not read the header yet. Columns that are no detail field go to
// `ignoredColumns`. On failure answers "source:N: reason" (N the line) and leaves `details` unspecified; on success the
// empty text.
std::string readInstrumentCsv(CsvReader& reader, std::vector<InstrumentDetail>& details,
                              std::vector<std::string>& ignoredColumns);

}  // namespace ttservice

#endif  // TTSERVICE_SERVICES_DATACENTER_SRC_INSTRUMENT_CSV_H_
