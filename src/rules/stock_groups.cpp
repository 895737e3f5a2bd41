#include "ttservice/stock_groups.h"

#include "rules/empty_name.h"
#include "ttservice/stock_type.h"
#include "ttutils/loaded_generation.h"

namespace ttservice {
namespace {

// True at the first of `Types` that the instrument is of, asked in order.
template <int... Types>
bool isOfAnyType(const std::string& market, const std::string& code) {
  const LoadedGenerationPin data = pinLoadedGeneration();  // every type asked of one load
  return (isTypedStock(Types, market, code, emptyName()) || ...);
}

}  // namespace

bool isInnovateCode(const std::string& market, const std::string& code) {
  return isOfAnyType<1124, 1127, 1130, 1133>(market, code);
}

bool isCDRCode(const std::string& market, const std::string& code) {
  return isOfAnyType<1136, 1139, 1142, 1145>(market, code);
}

bool isTechBoardCDRCode(const std::string& market, const std::string& code) {
  return isOfAnyType<1179, 1180, 1181, 1182>(market, code);
}

bool isHLTCDRCode(const std::string& market, const std::string& code) { return isOfAnyType<1150>(market, code); }

}  // namespace ttservice
