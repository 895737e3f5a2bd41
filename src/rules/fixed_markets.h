#ifndef TTSERVICE_SRC_RULES_FIXED_MARKETS_H_
#define TTSERVICE_SRC_RULES_FIXED_MARKETS_H_

#include <string>

namespace ttservice {

// The markets some rules ask the registry under, in place of the caller's.
enum class FixedMarket { SH, SZ };

// Their texts, made once, so that no registry question builds a temporary.
inline const std::string& fixedMarketText(FixedMarket market) {
  static const std::string sh("SH");
  static const std::string sz("SZ");
  return market == FixedMarket::SH ? sh : sz;
}

}  // namespace ttservice

#endif  // TTSERVICE_SRC_RULES_FIXED_MARKETS_H_
