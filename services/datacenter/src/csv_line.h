#ifndef TTSERVICE_SERVICES_DATACENTER_SRC_CSV_LINE_H_
#define TTSERVICE_SERVICES_DATACENTER_SRC_CSV_LINE_H_

#include <string>
#include <vector>

namespace ttservice {

// Splits one CSV line into fields. Blanks (space, tab, CR) around a field are
// dropped; a field may be double-quoted, with "" standing for one quote, and
// keeps every byte between its quotes. Answers the empty text on success,
// otherwise the reason the line is refused.
std::string splitCsvLine(const std::string& line, std::vector<std::string>& fields);

}  // namespace ttservice

#endif  // TTSERVICE_SERVICES_DATACENTER_SRC_CSV_LINE_H_
