#ifndef TTSERVICE_SRC_RULES_RECORD_ANSWERS_H_
#define TTSERVICE_SRC_RULES_RECORD_ANSWERS_H_

#include <cstddef>
#include <cstdint>

namespace ttservice {

// What the rules asked about one record while all its types are evaluated
// together: each registry question, each rule row (once for the record's name
// and once for the empty name of a nested call) and the facts several rows
// share. Lives on the stack for one record; a question that does not fit is
// asked again rather than remembered.
class RecordAnswers {
 public:
  // The market a registry question is asked under.
  enum Market : std::uint8_t { kCallers = 0, kSH = 1, kSZ = 2 };

  static constexpr std::size_t kMostRows = 512;

  // The remembered answer of registry `type` under `market`, or `ask()`'s.
  template <typename Ask>
  bool registry(int type, Market market, Ask&& ask) {
    const std::uint32_t key = (static_cast<std::uint32_t>(type) << 2) | market;
    for (std::size_t probe = 0, slot = slotOf(key); probe < kSlots; ++probe, slot = (slot + 1) % kSlots) {
      Entry& entry = registry_[slot];
      if (entry.state != kUnknown && entry.key == key) return entry.state == kTrue;
      if (entry.state == kUnknown) {
        const bool answer = ask();
        entry = Entry{key, answer ? kTrue : kFalse};
        return answer;
      }
    }
    return ask();
  }

  // The remembered answer of the rule row `row`, or `evaluate()`'s.
  template <typename Evaluate>
  bool rule(std::size_t row, bool nameless, Evaluate&& evaluate) {
    if (row >= kMostRows) return evaluate();
    std::uint8_t& state = rules_[nameless ? 1 : 0][row];
    if (state == kUnknown) state = evaluate() ? kTrue : kFalse;
    return state == kTrue;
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
  struct Entry {
    std::uint32_t key = 0;
    std::uint8_t state = kUnknown;
  };
  // Twice the registry questions the rule table asks of one record.
  static constexpr std::size_t kSlots = 512;

  static std::size_t slotOf(std::uint32_t key) { return (key * 0x9E3779B1u) >> 23; }
  static_assert(kSlots == std::size_t{1} << (32 - 23), "slotOf spans the slots");

  Entry registry_[kSlots] = {};
  std::uint8_t rules_[2][kMostRows] = {};
  std::uint8_t facts_[kFactCount] = {};
};

}  // namespace ttservice

#endif  // TTSERVICE_SRC_RULES_RECORD_ANSWERS_H_
