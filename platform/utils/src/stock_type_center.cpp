#include "ttutils/stock_type_center.h"

#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "stock_type_rule_line.h"
#include "ttutils/line_reader.h"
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
  bool operator==(const CodeKey& o) const {
    return type == o.type && market == o.market && code == o.code;
  }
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

  std::deque<std::string> texts_;
  std::unordered_set<CodeKey, CodeKeyHash> exact_;
  std::unordered_map<MarketKey, std::vector<std::string_view>, MarketKeyHash> patterns_;
};

}  // namespace

struct StockTypeCenter::Tables {
  RuleTable stocks;
  RuleTable options;
};

StockTypeCenter::StockTypeCenter() : tables_(new Tables) {}
StockTypeCenter::~StockTypeCenter() = default;

bool StockTypeCenter::isTypedStock(int registryType, const std::string& market,
                                   const std::string& code) const {
  const bool answer = tables_->stocks.contains(registryType, market, code);
  if (observer_) observer_(false, registryType, market, code, answer);
  return answer;
}

bool StockTypeCenter::isTypedOptionStock(int registryType, const std::string& market,
                                         const std::string& code) const {
  const bool answer = tables_->options.contains(registryType, market, code);
  if (observer_) observer_(true, registryType, market, code, answer);
  return answer;
}

void StockTypeCenter::add(int registryType, const std::string& market, const std::string& pattern) {
  tables_->stocks.add(registryType, market, pattern);
}

void StockTypeCenter::addOption(int registryType, const std::string& market,
                                const std::string& pattern) {
  tables_->options.add(registryType, market, pattern);
}

void StockTypeCenter::clear() { tables_.reset(new Tables); }

void StockTypeCenter::setQueryObserver(QueryObserver observer) { observer_ = std::move(observer); }

TTError StockTypeCenter::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) return TTError(kFileUnreadable, LineReader::cannotOpen(path));
  std::unique_ptr<Tables> fresh(new Tables);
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
  tables_ = std::move(fresh);
  return TTError();
}

}  // namespace ttservice
