#ifndef TTSERVICE_TERMINAL_INFO_H_
#define TTSERVICE_TERMINAL_INFO_H_

#include <string>

#include "ttservice/export.h"

namespace ttservice {

// The terminal information string: thirteen fields joined by
// FIELD_SEPARATOR, describing the machine the client runs on.
//
//   head | MAC | GUID | extended CPU id* | BIOS id* | simple disk id* |
//   disk name* | CPU id | user name | disk information |
//   local IP toward ipToolArg | tail | system version
//
// The fields marked * are passed through utils::convKeyword and can never
// contain the separator; the others go in unchanged. ipToolArg only chooses
// the address of field 11. Every call reads the machine afresh.
TTSERVICE_EXPORT std::string genLocalInfo(std::string head, std::string ipToolArg, std::string tail);

}  // namespace ttservice

#endif  // TTSERVICE_TERMINAL_INFO_H_
