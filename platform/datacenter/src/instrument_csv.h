#ifndef TTDATACENTER_SRC_INSTRUMENT_CSV_H_
#define TTDATACENTER_SRC_INSTRUMENT_CSV_H_

#include <istream>
#include <string>
#include <vector>

#include "ttdatacenter/instrument_detail.h"

namespace ttservice {

// Reads instrument details from CSV text whose first line (after blank and
// '#' comment lines) names the columns. On failure answers "source:N: reason"
// (N the line) and leaves `details` unspecified; on success the empty text.
std::string readInstrumentCsv(std::istream& in, const std::string& source, std::vector<InstrumentDetail>& details);

}  // namespace ttservice

#endif  // TTDATACENTER_SRC_INSTRUMENT_CSV_H_
