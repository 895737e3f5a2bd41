#ifndef TTSERVICE_SRC_RULES_RECORD_ANSWERS_H_
#define TTSERVICE_SRC_RULES_RECORD_ANSWERS_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "rules/held_registry_types.h"
#include "ttutils/singleton.h"
#include "ttutils/stock_type_center.h"

namespace ttservice {

// What the rules asked about one record while all its types are evaluated
// together: the registry types its code belongs to under the caller's market
// (one registry lookup), the few questions asked under another market (SH
// or SZ, each asked once: cheaper than looking the code up there too), each
// rule row (once for the record's name and once for the empty name of a
// nested call) and the facts several rows share. Lives on the stack for one
// record.
class RecordAnswers {
 public:
  // The market a registry question is asked under.
  enum Market : std::uint8_t { kCallers = 0, kSH = 1, kSZ = 2 };

  static constexpr std::size_t kMostRows = 512;

  // True when the code surely does not belong to registry `type` under the
  // caller's market, as far as the one lookup of it tells at a glance.
  bool surelyNotCallers(int type) const { return callers_.surelyNot(type); }

  // Whether `code` under `market` (the text of `which`) belongs to registry
  // `type`.
  bool registry(int type, Market which, const std::string& market, const std::string& code) {
    if (which != kCallers) return registryElsewhere(type, which, market, code);
    if (!callers_.loaded()) callers_.load(market, code);
    return callers_.contains(type, market, code);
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
  static constexpr std::size_t kElsewhere = 16;

  bool registryElsewhere(int type, Market which, const std::string& market, const std::string& code) {
    const std::uint32_t key = (static_cast<std::uint32_t>(type) << 2) | which;
    for (std::size_t i = 0; i < elsewhereCount_; ++i) {
      if (elsewhere_[i].key == key) return elsewhere_[i].answer;
    }
    const bool answer = CSingletonT<StockTypeCenter>::instance()->isTypedStock(type, market, code);
    if (elsewhereCount_ < kElsewhere) elsewhere_[elsewhereCount_++] = Elsewhere{key, answer};
    return answer;
  }

  struct Elsewhere {
    std::uint32_t key;
    bool answer;
  };

  HeldRegistryTypes callers_;
  Elsewhere elsewhere_[kElsewhere];
  std::size_t elsewhereCount_ = 0;
  std::uint64_t known_[2][kWords] = {};
  std::uint64_t holds_[2][kWords] = {};
  std::uint8_t facts_[kFactCount] = {};
};

}  // namespace ttservice

#endif  // TTSERVICE_SRC_RULES_RECORD_ANSWERS_H_
