#ifndef TTSERVICE_INSTRUMENT_DETAIL_LENDER_H_
#define TTSERVICE_INSTRUMENT_DETAIL_LENDER_H_

// An optional capability of a data centre, beside the IDataCenter contract.

#include <string>

#include "ttservice/export.h"

namespace ttservice {

struct InstrumentDetail;

// A data centre that can lend a detail for the length of one call instead of
// handing out a shared pointer. IDataCenter::getInstrumentDetail returns the
// detail by value, so every call copies a shared pointer and bumps a count
// that all reading threads write; the library's own rules ask so often, on so
// many threads, that this count decides how they scale. A data centre that
// also derives from InstrumentDetailLender is asked through lendDetail by the
// rules (isTypedStock, stockTypesOf and the unit rules); any other data
// centre is asked through the contract's getInstrumentDetail.
//
// The lent detail must be the one getInstrumentDetail would return: a class
// that overrides one of the two overrides the other alike.
class TTSERVICE_EXPORT InstrumentDetailLender {
 public:
  // What reads a lent detail: `detail` is null when none is held for the
  // instrument; `context` is the caller's.
  using Reader = void (*)(const InstrumentDetail* detail, void* context);

  // Calls `read` once with the detail of (market, code) as
  // getInstrumentDetail would find it. The detail stays alive and unchanged
  // until `read` returns; on its common path the call takes no lock and
  // writes nothing that another thread reads.
  virtual void lendDetail(const std::string& market, const std::string& code, Reader read, void* context) = 0;

 protected:
  InstrumentDetailLender() = default;
  InstrumentDetailLender(const InstrumentDetailLender&) = default;
  InstrumentDetailLender& operator=(const InstrumentDetailLender&) = default;
  ~InstrumentDetailLender() = default;
};

}  // namespace ttservice

#endif  // TTSERVICE_INSTRUMENT_DETAIL_LENDER_H_
