/*
 * Gives INonStandardCalculator a concrete class for use where such instruments are not handled. It
 * declares no fields, so calls do not affect one another. Callers should ask isSupported first,
 * because the figures themselves carry no mark that sets them apart from a computed zero.
 */
#ifndef TTSERVICES_NULL_NON_STANDARD_CALCULATOR_H_
#define TTSERVICES_NULL_NON_STANDARD_CALCULATOR_H_

#include "ttservice/i_non_standard_calculator.h"

namespace ttservice {

// A calculator for non-standard instruments that supports none: figures are 0
// and lists empty.
class NullNonStandardCalculator : public INonStandardCalculator {
 public:
  // Unlike the interface, virtual: a module may own its service through a
  // pointer to this class.
  virtual ~NullNonStandardCalculator() = default;

  // False for each market and code; this is the answer that tells a caller to ignore the figures
  // below.
  bool isSupported(std::string market, std::string code) override;
  double calcAccruedInterest(std::string market, std::string code, std::string date) override;
  // The clean price is not handed back as a fallback: 101.5 goes in and 0 comes out.
  double calcBondFullPrice(std::string market, std::string code, double cleanPrice, std::string date) override;
  double calcBondCleanPrice(std::string market, std::string code, double fullPrice, std::string date) override;
  double calcBondYield(std::string market, std::string code, double cleanPrice, std::string date) override;
  double calcRepoInterest(std::string market, std::string code, double amount, double rate) override;
  int calcRepoOccupationDays(std::string market, std::string code, std::string date) override;
  // A date has no zero, so the text is empty and must be tested before parsing.
  std::string calcRepoExpireDate(std::string market, std::string code, std::string date) override;
  double calcEtfCashComponent(std::string market, std::string code, std::int64_t units) override;
  std::int64_t calcEtfComponentVolume(std::string market, std::string code, std::string componentCode,
                                      std::int64_t units) override;
  double calcFundNetValue(std::string market, std::string code) override;
  // An empty list means no parts, not that the fund stays whole.
  std::vector<boost::shared_ptr<IData>> calcStructuredFundSplit(std::string market, std::string code,
                                                                std::int64_t volume) override;
  // The 0 is not a statement that no margin is needed.
  double calcOptionMargin(boost::shared_ptr<CAccountInfo> account, std::string market, std::string code,
                          std::int64_t volume) override;
  double calcOptionExerciseAmount(std::string market, std::string code, std::int64_t volume) override;
  std::int64_t calcConvertibleShares(std::string market, std::string code, std::int64_t volume) override;
  double calcConversionValue(std::string market, std::string code, double price) override;
};

}  // namespace ttservice

#endif  // TTSERVICES_NULL_NON_STANDARD_CALCULATOR_H_
