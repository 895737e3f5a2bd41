#ifndef TTSERVICE_SRC_RULES_RECORD_ANSWERS_H_
#define TTSERVICE_SRC_RULES_RECORD_ANSWERS_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "rules/held_registry_types.h"

namespace ttservice {

// What the rules asked about one record while all its types are evaluated
// together: the registry types its code belongs to under each market the
// rules read (one registry lookup a market), each rule row (once for the
// record's name and once for the empty name of a nested call) and the facts
// several rows share. Lives on the stack for one record.
class RecordAnswers {
 public:
  // The market a registry question is asked under.
  enum Market : std::uint8_t { kCallers = 0, kSH = 1, kSZ = 2, kMarketCount = 3 };

  static constexpr std::size_t kMostRows = 512;

  // Whether `code` under `market` (the text of `which`) belongs to registry
  // `type`, from the one lookup of the code under that market.
  bool registry(int type, Market which, const std::string& market, const std::string& code) {
    HeldRegistryTypes& held = held_[which];
    if (!held.loaded()) held.load(market, code);
    return held.contains(type, market, code);
  }

  // The remembered answer of the rule row `row`, or `evaluate()`'s.
  template <typename Evaluate>
  bool rule(std::size_t row, bool nameless, Evaluate&& evaluate) {
    if (row >= kMostRows) return evaluate();
    const std::size_t word = row / 64;
    const std::uint64_t bit = std::uint64_t{1} << (row % 64);
    std::uint64_t& known = known_[nameless ? 1 : 0][word];
    std::uint64_t& held = holds_[nameless ? 1 : 0][word];
    if ((known & bit) == 0) {
      if (evaluate()) held |= bit;
      known |= bit;
    }
    return (held & bit) != 0;
  }

  // Questions of the record that several rows ask outside the registry terms.
  enum Fact : std::uint8_t { kStateDateIsToday = 0, kFutureOptionCode = 1, kFactCount = 2 };

  // The remembered answer of `fact`, or `ask()`'s.
  template <typename Ask>
  bool fact(Fact which, Ask&& ask) {
    std::uint8_t& state = facts_[which];
    if (state == kUnknown) state = ask() ? kTrue : kFalse;
    return state == kTrue;
  }

 private:
  enum State : std::uint8_t { kUnknown = 0, kFalse = 1, kTrue = 2 };
  static constexpr std::size_t kWords = kMostRows / 64;

  HeldRegistryTypes held_[kMarketCount];
  std::uint64_t known_[2][kWords] = {};
  std::uint64_t holds_[2][kWords] = {};
  std::uint8_t facts_[kFactCount] = {};
};

}  // namespace ttservice

#endif  // TTSERVICE_SRC_RULES_RECORD_ANSWERS_H_
