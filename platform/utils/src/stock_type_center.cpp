#include "ttutils/stock_type_center.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "last_code_lookup.h"
#include "patterns_by_type.h"
#include "stock_type_rule_line.h"
#include "ttutils/data_file.h"
#include "ttutils/line_reader.h"
#include "ttutils/loaded_generation.h"
#include "ttutils/stock_type_query_observer.h"
#include "wildcard_match.h"

namespace ttservice {
namespace {

// A new identifier of a rule table, never 0: two tables that ever lived
// have different ones, whatever their addresses.
std::uint64_t newTableId() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// One kind of rules (stock or option), by market: the registry types of each
// exact code, and the patterns of each registry type, tried only when the
// exact codes give no answer. Views point into texts the table owns.
class RuleTable {
 public:
  struct MarketRules {
    std::unordered_map<std::string_view, std::vector<int>> typesOfCode;  // each sorted
    PatternsByType patternsOfType;
  };

  RuleTable() = default;
  // A copy owns its texts: the views of the source are not shared.
  RuleTable(const RuleTable& other) {
    for (const Rule& rule : other.rules_) add(rule.type, std::string(rule.market), std::string(rule.pattern));
  }
  RuleTable& operator=(const RuleTable&) = delete;

  bool empty() const { return rules_.empty(); }
  std::uint64_t id() const { return id_; }

  // The rules of `market`, or null.
  const MarketRules* rulesOf(std::string_view market) const {
    const auto found = markets_.find(market);
    return found != markets_.end() ? &found->second : nullptr;
  }

  // The registry types of the exact code `code` in `rules`, or null.
  static const std::vector<int>* typesOf(const MarketRules& rules, std::string_view code) {
    if (rules.typesOfCode.empty()) return nullptr;  // a market of patterns alone: no hashing
    const auto found = rules.typesOfCode.find(code);
    return found != rules.typesOfCode.end() ? &found->second : nullptr;
  }

  // Whether `code` has registry type `type`, given the rules of its market
  // and the types of its exact code (either may be null).
  static bool contains(const MarketRules* rules, const std::vector<int>* exactTypes, int type, std::string_view code) {
    if (rules == nullptr) return false;
    if (exactTypes != nullptr && std::binary_search(exactTypes->begin(), exactTypes->end(), type)) return true;
    const std::vector<std::string_view>* patterns = rules->patternsOfType.find(type);
    if (patterns == nullptr) return false;
    for (const std::string_view pattern : *patterns) {
      if (mayMatch(pattern, code) && wildcardMatch(pattern, code)) return true;
    }
    return false;
  }

  // False when the first characters tell that `pattern` (which holds a '*',
  // so is not empty) cannot match `code`: most patterns begin with a digit.
  static bool mayMatch(std::string_view pattern, std::string_view code) {
    return pattern[0] == '*' || (!code.empty() && pattern[0] == code[0]);
  }

  // Calls `each(type)` for every type `code` belongs to under `market`; a
  // type with an exact code and a matching pattern may come twice.
  template <typename Each>
  void forEachTypeOf(std::string_view market, std::string_view code, Each&& each) const {
    const MarketRules* rules = rulesOf(market);
    if (rules == nullptr) return;
    if (const std::vector<int>* exact = typesOf(*rules, code)) {
      for (const int type : *exact) each(type);
    }
    rules->patternsOfType.forEach([&](int type, const std::vector<std::string_view>& patterns) {
      for (const std::string_view pattern : patterns) {
        if (mayMatch(pattern, code) && wildcardMatch(pattern, code)) {
          each(type);
          return;
        }
      }
    });
  }

  void add(int type, const std::string& market, const std::string& pattern) {
    const std::string_view ownMarket = own(market);
    const std::string_view ownPattern = own(pattern);
    rules_.push_back(Rule{type, ownMarket, ownPattern});
    MarketRules& rules = markets_[ownMarket];
    if (ownPattern.find('*') == std::string_view::npos) {
      std::vector<int>& types = rules.typesOfCode[ownPattern];
      const auto at = std::lower_bound(types.begin(), types.end(), type);
      if (at == types.end() || *at != type) types.insert(at, type);
    } else {
      rules.patternsOfType.add(type, ownPattern);
    }
  }

 private:
  // A deque never moves its elements when it grows, so the views stay valid.
  std::string_view own(const std::string& text) {
    texts_.push_back(text);
    return texts_.back();
  }

  struct Rule {
    int type;
    std::string_view market;
    std::string_view pattern;
  };

  const std::uint64_t id_ = newTableId();
  std::deque<std::string> texts_;
  std::vector<Rule> rules_;  // in the order added, for copies
  std::unordered_map<std::string_view, MarketRules> markets_;
};

// The last (market, code) pairs a thread asked about one kind of rules: the
// rules ask one code of many registry types in a row, under the caller's
// market and a few fixed ones, and this spares the two lookups by text. It
// remembers the table by identifier and only follows its pointers while that
// very table is the one pinned, so it never keeps a table alive nor reads a
// freed one. Texts too long for its buffers are looked up every time, so that
// a question never allocates.
class RecentCodes {
 public:
  bool contains(const RuleTable& table, int type, const std::string& market, const std::string& code) {
    if (market.size() > kMarketBytes || code.size() > kCodeBytes) {
      const RuleTable::MarketRules* rules = table.rulesOf(market);
      return RuleTable::contains(rules, rules != nullptr ? RuleTable::typesOf(*rules, code) : nullptr, type, code);
    }
    const Entry& entry = find(table, market, code);
    return RuleTable::contains(entry.rules, entry.exactTypes, type, code);
  }

 private:
  static constexpr std::size_t kEntries = 8;
  static constexpr std::size_t kMarketBytes = 14;
  static constexpr std::size_t kCodeBytes = 32;

  struct Entry {
    std::uint64_t tableId = 0;  // 0: empty
    const RuleTable::MarketRules* rules = nullptr;
    const std::vector<int>* exactTypes = nullptr;
    std::uint8_t marketSize = 0;
    std::uint8_t codeSize = 0;
    char market[kMarketBytes] = {};
    char code[kCodeBytes] = {};

    bool is(std::uint64_t id, const std::string& m, const std::string& c) const {
      return tableId == id && sameText(market, marketSize, m) && sameText(code, codeSize, c);
    }
    // Codes are short: a loop beats a call of memcmp.
    static bool sameText(const char* kept, std::size_t size, const std::string& text) {
      if (size != text.size()) return false;
      for (std::size_t i = 0; i < size; ++i) {
        if (kept[i] != text[i]) return false;
      }
      return true;
    }
  };

  const Entry& find(const RuleTable& table, const std::string& market, const std::string& code) {
    // From the last one found: questions come in runs, or in turn under a
    // few markets.
    for (std::size_t i = 0; i < kEntries; ++i) {
      const std::size_t at = (lastFound_ + i) % kEntries;
      if (entries_[at].is(table.id(), market, code)) return entries_[lastFound_ = at];
    }
    const RuleTable::MarketRules* rules = rulesOf(table, market);  // before the entry is overwritten
    Entry& entry = entries_[lastFound_ = next_];
    next_ = (next_ + 1) % kEntries;
    entry.tableId = table.id();
    entry.marketSize = static_cast<std::uint8_t>(market.copy(entry.market, kMarketBytes));
    entry.codeSize = static_cast<std::uint8_t>(code.copy(entry.code, kCodeBytes));
    entry.rules = rules;
    entry.exactTypes = entry.rules != nullptr ? RuleTable::typesOf(*entry.rules, code) : nullptr;
    return entry;
  }

  // The rules of `market`, from an entry of the same table and market when
  // one is kept (a new code under a market asked before), else looked up.
  const RuleTable::MarketRules* rulesOf(const RuleTable& table, const std::string& market) const {
    for (const Entry& kept : entries_) {
      if (kept.tableId == table.id() && Entry::sameText(kept.market, kept.marketSize, market)) return kept.rules;
    }
    return table.rulesOf(market);
  }

  Entry entries_[kEntries];
  std::size_t next_ = 0;       // the next entry to fill
  std::size_t lastFound_ = 0;  // the entry of the last question
};

// Trivially destructible, so that a thread's own needs no guard.
RecentCodes& recentStockCodes() {
  static thread_local RecentCodes recent;
  return recent;
}

RecentCodes& recentOptionCodes() {
  static thread_local RecentCodes recent;
  return recent;
}

LastCodeLookup& lastStockLookup() {
  static thread_local LastCodeLookup last;
  return last;
}

// The rules of both kinds: immutable once published.
struct Tables {
  RuleTable stocks;
  RuleTable options;
};

}  // namespace

// Queries read the published tables; every change builds new tables aside
// and publishes them, so a reader never sees a half-made table and keeps
// the tables it started with. Changes are serialised by `writer`.
struct StockTypeCenter::State {
  OwnOrLoaded<Tables> tables{std::make_shared<const Tables>(), LoadedGeneration::kStockTypeRules};
  std::mutex writer;
  QueryObserver observer;  // set at start-up, like the rules
};

StockTypeCenter::StockTypeCenter() : state_(new State) {}
StockTypeCenter::~StockTypeCenter() = default;

bool StockTypeCenter::isTypedStock(int registryType, const std::string& market, const std::string& code) const {
  const bool answer = recentStockCodes().contains(state_->tables.read()->stocks, registryType, market, code);
  if (state_->observer) state_->observer(false, registryType, market, code, answer);
  return answer;
}

void StockTypeCenter::forEachStockTypeOf(const std::string& market, const std::string& code,
                                         void (*each)(int registryType, void* context), void* context) const {
  const auto tables = state_->tables.read();
  const RuleTable& stocks = tables->stocks;
  LastCodeLookup& last = lastStockLookup();
  if (!last.is(stocks.id(), market, code) && last.start(market, code)) {
    stocks.forEachTypeOf(market, code, [&](int type) { last.keepType(type); });
    last.finish(stocks.id());
  }
  bool any = false;
  if (last.is(stocks.id(), market, code)) {
    // A copy: `each` may itself look up another code.
    int types[LastCodeLookup::kMostTypes];
    const std::size_t count = last.typeCount();
    for (std::size_t i = 0; i < count; ++i) types[i] = last.type(i);
    for (std::size_t i = 0; i < count; ++i) each(types[i], context);
    any = count > 0;
  } else {  // too long a text, or too many types, to keep
    stocks.forEachTypeOf(market, code, [&](int type) {
      any = true;
      each(type, context);
    });
  }
  if (state_->observer) state_->observer(false, kEveryType, market, code, any);
}

bool StockTypeCenter::isTypedOptionStock(int registryType, const std::string& market, const std::string& code) const {
  const bool answer = recentOptionCodes().contains(state_->tables.read()->options, registryType, market, code);
  if (state_->observer) state_->observer(true, registryType, market, code, answer);
  return answer;
}

std::uint32_t StockTypeCenter::typedOptionBits(const OptionQuestion* questions, std::size_t count,
                                               const std::string& code, bool stopAtFirst) const {
  const auto tables = state_->tables.read();
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < count && i < 32; ++i) {
    const OptionQuestion& question = questions[i];
    const RuleTable::MarketRules* rules = tables->options.rulesOf(*question.market);
    const bool answer = RuleTable::contains(rules, rules != nullptr ? RuleTable::typesOf(*rules, code) : nullptr,
                                            question.registryType, code);
    if (state_->observer) state_->observer(true, question.registryType, *question.market, code, answer);
    if (!answer) continue;
    bits |= std::uint32_t{1} << i;
    if (stopAtFirst) break;
  }
  return bits;
}

bool StockTypeCenter::isEmpty() const {
  const auto tables = state_->tables.read();
  return tables->stocks.empty() && tables->options.empty();
}

void StockTypeCenter::add(int registryType, const std::string& market, const std::string& pattern) {
  std::lock_guard<std::mutex> lock(state_->writer);
  auto next = std::make_shared<Tables>(*state_->tables.current());
  next->stocks.add(registryType, market, pattern);
  state_->tables.publish(std::move(next));
}

void StockTypeCenter::addOption(int registryType, const std::string& market, const std::string& pattern) {
  std::lock_guard<std::mutex> lock(state_->writer);
  auto next = std::make_shared<Tables>(*state_->tables.current());
  next->options.add(registryType, market, pattern);
  state_->tables.publish(std::move(next));
}

void StockTypeCenter::clear() {
  std::lock_guard<std::mutex> lock(state_->writer);
  state_->tables.publish(std::make_shared<const Tables>());
}

void StockTypeCenter::takeRulesOf(const StockTypeCenter& other) {
  if (&other == this) return;
  std::shared_ptr<const Tables> tables = other.state_->tables.current();
  std::lock_guard<std::mutex> lock(state_->writer);
  state_->tables.publish(std::move(tables));
}

std::shared_ptr<const void> StockTypeCenter::rulesAsGenerationPart() const { return state_->tables.current(); }

void StockTypeCenter::followLoadedGeneration() { state_->tables.follow(); }

void setStockTypeQueryObserver(StockTypeCenter& registry, StockTypeCenter::QueryObserver observer) {
  registry.state_->observer = std::move(observer);
}

TTError StockTypeCenter::load(const std::string& path) {
  std::string file;
  TTError error = readDataFile(path, file);
  if (!error.isSuccess()) return error;
  TextStream in(file);
  auto fresh = std::make_shared<Tables>();
  LineReader lines(in, path);
  std::string text;
  while (lines.next(text)) {
    StockTypeRuleLine rule;
    const std::string reason = parseStockTypeRuleLine(text, rule);
    if (!reason.empty()) return TTError(kFileMalformed, lines.atLine(reason));
    if (rule.isBlank) continue;
    RuleTable& table = rule.isOption ? fresh->options : fresh->stocks;
    table.add(rule.type, rule.market, rule.pattern);
  }
  if (!lines.error().empty()) return TTError(lines.readFailed() ? kFileUnreadable : kFileMalformed, lines.error());
  std::lock_guard<std::mutex> lock(state_->writer);
  state_->tables.publish(std::move(fresh));
  return TTError();
}

}  // namespace ttservice
