#ifndef TTSERVICE_TOOLS_TTBASE_ANSWERS_INSTRUMENT_NAME_H_
#define TTSERVICE_TOOLS_TTBASE_ANSWERS_INSTRUMENT_NAME_H_

#include <string>

namespace ttbase_tool {

// What the registered data centre holds for an instrument.
struct DetailLookup {
  bool found = false;  // a detail row exists
  std::string name;    // its display name; empty without a row
};

DetailLookup lookupDetail(const std::string& market, const std::string& code);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_ANSWERS_INSTRUMENT_NAME_H_
