#include "ttutils/stock_type_center.h"

#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "stock_type_rule_line.h"
#include "ttutils/line_reader.h"
#include "ttutils/published.h"
#include "ttutils/stock_type_query_observer.h"
#include "wildcard_match.h"

namespace ttservice {
namespace {

// A (registry type, market) pair, viewed over texts the tables own or over
// the caller's arguments, so that a query never builds a std::string.
struct MarketKey {
  int type;
  std::string_view market;
  bool operator==(const MarketKey& o) const { return type == o.type && market == o.market; }
};

struct CodeKey {
  int type;
  std::string_view market;
  std::string_view code;
  bool operator==(const CodeKey& o) const { return type == o.type && market == o.market && code == o.code; }
};

inline std::size_t mix(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

struct MarketKeyHash {
  std::size_t operator()(const MarketKey& k) const {
    return mix(std::hash<int>()(k.type), std::hash<std::string_view>()(k.market));
  }
};

struct CodeKeyHash {
  std::size_t operator()(const CodeKey& k) const {
    return mix(MarketKeyHash()(MarketKey{k.type, k.market}), std::hash<std::string_view>()(k.code));
  }
};

// One kind of rules (stock or option). Exact codes sit in a hash set; the
// patterns of a (type, market) sit apart and are only tried when the exact
// set has no answer.
class RuleTable {
 public:
  RuleTable() = default;
  // A copy owns its texts: the views of the source are not shared.
  RuleTable(const RuleTable& other) {
    for (const Rule& rule : other.rules_) add(rule.type, std::string(rule.market), std::string(rule.pattern));
  }
  RuleTable& operator=(const RuleTable&) = delete;

  bool empty() const { return rules_.empty(); }

  bool contains(int type, std::string_view market, std::string_view code) const {
    if (exact_.count(CodeKey{type, market, code}) != 0) return true;
    if (patterns_.empty()) return false;
    const auto found = patterns_.find(MarketKey{type, market});
    if (found == patterns_.end()) return false;
    for (const std::string_view pattern : found->second) {
      if (wildcardMatch(pattern, code)) return true;
    }
    return false;
  }

  void add(int type, const std::string& market, const std::string& pattern) {
    const std::string_view ownMarket = own(market);
    const std::string_view ownPattern = own(pattern);
    rules_.push_back(Rule{type, ownMarket, ownPattern});
    if (ownPattern.find('*') == std::string_view::npos) {
      exact_.insert(CodeKey{type, ownMarket, ownPattern});
    } else {
      patterns_[MarketKey{type, ownMarket}].push_back(ownPattern);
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

  std::deque<std::string> texts_;
  std::vector<Rule> rules_;  // in the order added, for copies
  std::unordered_set<CodeKey, CodeKeyHash> exact_;
  std::unordered_map<MarketKey, std::vector<std::string_view>, MarketKeyHash> patterns_;
};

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
  Published<Tables> tables{std::make_shared<const Tables>()};
  std::mutex writer;
  QueryObserver observer;  // set at start-up, like the rules
};

StockTypeCenter::StockTypeCenter() : state_(new State) {}
StockTypeCenter::~StockTypeCenter() = default;

bool StockTypeCenter::isTypedStock(int registryType, const std::string& market, const std::string& code) const {
  const bool answer = state_->tables.read()->stocks.contains(registryType, market, code);
  if (state_->observer) state_->observer(false, registryType, market, code, answer);
  return answer;
}

bool StockTypeCenter::isTypedOptionStock(int registryType, const std::string& market, const std::string& code) const {
  const bool answer = state_->tables.read()->options.contains(registryType, market, code);
  if (state_->observer) state_->observer(true, registryType, market, code, answer);
  return answer;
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

void setStockTypeQueryObserver(StockTypeCenter& registry, StockTypeCenter::QueryObserver observer) {
  registry.state_->observer = std::move(observer);
}

TTError StockTypeCenter::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) return TTError(kFileUnreadable, LineReader::cannotOpen(path));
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
