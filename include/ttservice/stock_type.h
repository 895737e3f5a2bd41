#ifndef TTSERVICE_STOCK_TYPE_H_
#define TTSERVICE_STOCK_TYPE_H_

// The public stock-type classification: is this instrument of stock type T?

#include <string>
#include <vector>

#include "ttservice/export.h"

namespace ttservice {

// True when the instrument (market code, instrument code, display name) is of
// the public stock type `type`. Every call fetches the instrument's detail
// from the registered data centre and takes today's date from the registered
// primitive (or the local clock), then evaluates the type's rule over the
// stock-type registry, the detail, the name and the date. Undefined types
// answer false. Without a data centre the detail counts as absent. The
// library's side allocates nothing.
TTSERVICE_EXPORT bool isTypedStock(int type, const std::string& market, const std::string& code,
                                   const std::string& name);

// Every defined public stock type that holds for the instrument, in
// ascending order: the types for which isTypedStock(type, market, code, name)
// answers true, found together. The detail is fetched and today's date read
// once, and the registry types of the code are looked up once under each
// market the rules read, so one record costs about what a few single calls do. The second form fills
// `types` in place (cleared first), so that a caller asking many records
// allocates only while the vector grows.
TTSERVICE_EXPORT std::vector<int> stockTypesOf(const std::string& market, const std::string& code,
                                               const std::string& name);
TTSERVICE_EXPORT void stockTypesOf(const std::string& market, const std::string& code, const std::string& name,
                                   std::vector<int>& types);

// Every defined public stock type, in ascending order: the types that
// isTypedStock has a rule for.
TTSERVICE_EXPORT const std::vector<int>& definedStockTypes();

}  // namespace ttservice

#endif  // TTSERVICE_STOCK_TYPE_H_
