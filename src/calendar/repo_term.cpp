#include "calendar/repo_term.h"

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
  const StockTypeCenter* registry = CSingletonT<StockTypeCenter>::instance();
  for (const RegistryTerm& row : kRegistryTerms) {
    if (registry->isTypedStock(row.registryType, market, code)) return row.days;
  }
  for (const CodeTerm& row : kCodeTerms) {
    if (market == row.market && code == row.code) return row.days;
  }
  return 0;
}

}  // namespace ttservice
