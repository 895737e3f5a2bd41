/*
 * Tells whether an instrument belongs to a group of stock types, in two ways that share the same
 * constant lists. The code functions ask isTypedStock for one type after another and stop at the
 * first that holds, while isOfStockGroup looks the list up in types the caller has already
 * gathered. A change to a list therefore changes both answers.
 */
#include "ttservice/stock_groups.h"

#include <algorithm>
#include <iterator>

#include "rules/empty_name.h"
#include "ttservice/stock_type.h"
#include "ttutils/loaded_generation.h"

namespace ttservice {
namespace {

// The types of each group, in the order they are asked, by StockGroup.
constexpr int kInnovateTypes[] = {1124, 1127, 1130, 1133};
constexpr int kCDRTypes[] = {1136, 1139, 1142, 1145};
constexpr int kTechBoardCDRTypes[] = {1179, 1180, 1181, 1182};
constexpr int kHLTCDRTypes[] = {1150};

// True at the first of `types` that the instrument is of, asked in order.
template <std::size_t N>
bool isOfAnyType(const int (&types)[N], const std::string& market, const std::string& code) {
  const LoadedGenerationPin data = pinLoadedGeneration();  // every type asked of one load
  return std::any_of(std::begin(types), std::end(types),
                     [&](int type) { return isTypedStock(type, market, code, emptyName()); });
}

// `held` must be in ascending order, since each type is looked up by binary search; stockTypesOf
// fills its list that way. An empty `held` gives false.
template <std::size_t N>
bool holdsAny(const int (&types)[N], const std::vector<int>& held) {
  return std::any_of(std::begin(types), std::end(types),
                     [&](int type) { return std::binary_search(held.begin(), held.end(), type); });
}

}  // namespace

bool isInnovateCode(const std::string& market, const std::string& code) {
  return isOfAnyType(kInnovateTypes, market, code);
}

bool isCDRCode(const std::string& market, const std::string& code) { return isOfAnyType(kCDRTypes, market, code); }

bool isTechBoardCDRCode(const std::string& market, const std::string& code) {
  return isOfAnyType(kTechBoardCDRTypes, market, code);
}

bool isHLTCDRCode(const std::string& market, const std::string& code) {
  return isOfAnyType(kHLTCDRTypes, market, code);
}

bool isOfStockGroup(StockGroup group, const std::vector<int>& types) {
  switch (group) {
    case StockGroup::kInnovate: return holdsAny(kInnovateTypes, types);
    case StockGroup::kCDR: return holdsAny(kCDRTypes, types);
    case StockGroup::kTechBoardCDR: return holdsAny(kTechBoardCDRTypes, types);
    case StockGroup::kHLTCDR: return holdsAny(kHLTCDRTypes, types);
  }
  // Reached when `group` equals none of the four cases, as an integer cast to the enum can.
  return false;
}

}  // namespace ttservice
