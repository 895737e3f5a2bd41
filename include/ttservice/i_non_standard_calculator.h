#ifndef TTSERVICE_I_NON_STANDARD_CALCULATOR_H_
#define TTSERVICE_I_NON_STANDARD_CALCULATOR_H_

#include <cstdint>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ttservice/export.h"

namespace ttservice {

class IData;
class CAccountInfo;

// Calculations for instruments whose amounts do not follow price times
// volume: bonds, repos, ETFs, funds, options, convertibles and structured
// funds. Dates are eight digits yyyymmdd; an instrument the calculator does
// not handle answers 0 or an empty result. Not held by the registry; modules
// that need one own it. Copyable; there is no virtual destructor.
class TTSERVICE_EXPORT INonStandardCalculator {
 public:
  // True when the calculator handles the instrument.
  virtual bool isSupported(std::string market, std::string code) = 0;

  // --- Bonds --------------------------------------------------------------
  // Accrued interest per unit of face value on `date`.
  virtual double calcAccruedInterest(std::string market, std::string code, std::string date) = 0;
  // Full (dirty) price from a clean price on `date`.
  virtual double calcBondFullPrice(std::string market, std::string code, double cleanPrice, std::string date) = 0;
  // Clean price from a full price on `date`.
  virtual double calcBondCleanPrice(std::string market, std::string code, double fullPrice, std::string date) = 0;
  // Yield to maturity of a clean price on `date`.
  virtual double calcBondYield(std::string market, std::string code, double cleanPrice, std::string date) = 0;

  // --- Repos --------------------------------------------------------------
  // Interest of lending `amount` at the annual `rate`.
  virtual double calcRepoInterest(std::string market, std::string code, double amount, double rate) = 0;
  // Days the capital is occupied when lent on `date`.
  virtual int calcRepoOccupationDays(std::string market, std::string code, std::string date) = 0;
  // Date the capital comes back when lent on `date`, or empty.
  virtual std::string calcRepoExpireDate(std::string market, std::string code, std::string date) = 0;

  // --- ETFs and funds -----------------------------------------------------
  // Cash component of creating or redeeming `units` creation units.
  virtual double calcEtfCashComponent(std::string market, std::string code, std::int64_t units) = 0;
  // Volume of one component for `units` creation units.
  virtual std::int64_t calcEtfComponentVolume(std::string market, std::string code, std::string componentCode,
                                              std::int64_t units) = 0;
  // Latest estimated net value per share.
  virtual double calcFundNetValue(std::string market, std::string code) = 0;
  // The parts that splitting `volume` of a structured fund gives.
  virtual std::vector<boost::shared_ptr<IData>> calcStructuredFundSplit(std::string market, std::string code,
                                                                        std::int64_t volume) = 0;

  // --- Options ------------------------------------------------------------
  // Margin of writing `volume` contracts for the account.
  virtual double calcOptionMargin(boost::shared_ptr<CAccountInfo> account, std::string market, std::string code,
                                  std::int64_t volume) = 0;
  // Amount paid or received on exercising `volume` contracts.
  virtual double calcOptionExerciseAmount(std::string market, std::string code, std::int64_t volume) = 0;

  // --- Convertibles -------------------------------------------------------
  // Shares received on converting `volume` bonds.
  virtual std::int64_t calcConvertibleShares(std::string market, std::string code, std::int64_t volume) = 0;
  // Conversion value per bond at the share price `price`.
  virtual double calcConversionValue(std::string market, std::string code, double price) = 0;
};

}  // namespace ttservice

#endif  // TTSERVICE_I_NON_STANDARD_CALCULATOR_H_
