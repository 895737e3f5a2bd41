#include "calendar/repo_term.h"

#include <cstddef>
#include <iterator>

#include "ttutils/singleton.h"
#include "ttutils/stock_type_center.h"

namespace ttservice {
namespace {

struct RegistryTerm {
  int registryType;
  int days;
};

// Asked in this order; the first registry type that holds the instrument wins.
const RegistryTerm kRegistryTerms[] = {
    {100040, 1}, {100041, 2}, {100042, 3}, {100043, 4}, {100044, 7}, {100045, 14}, {100046, 28},
};

struct CodeTerm {
  const char* market;
  const char* code;
  int days;
};

// The longest terms have no registry type of their own.
const CodeTerm kCodeTerms[] = {
    {"SH", "204091", 91},
    {"SZ", "131805", 91},
    {"SH", "204182", 182},
    {"SZ", "131806", 182},
};

}  // namespace

int repoTermOf(const std::string& market, const std::string& code) {
  // The code's registry types from one lookup; the first row of the table
  // that they hold wins, as if each were asked in turn.
  std::size_t first = std::size(kRegistryTerms);
  const auto keepFirst = [](int type, void* context) {
    std::size_t& found = *static_cast<std::size_t*>(context);
    for (std::size_t row = 0; row < found; ++row) {
      if (kRegistryTerms[row].registryType == type) found = row;
    }
  };
  CSingletonT<StockTypeCenter>::instance()->forEachStockTypeOf(market, code, keepFirst, &first);
  if (first < std::size(kRegistryTerms)) return kRegistryTerms[first].days;
  for (const CodeTerm& row : kCodeTerms) {
    if (market == row.market && code == row.code) return row.days;
  }
  return 0;
}

}  // namespace ttservice
