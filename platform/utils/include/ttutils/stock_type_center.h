#ifndef TTUTILS_STOCK_TYPE_CENTER_H_
#define TTUTILS_STOCK_TYPE_CENTER_H_

#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ttutils/load_errors.h"
#include "ttutils/singleton.h"
#include "ttutils/tt_error.h"

namespace ttservice {

// The stock-type registry: which instrument codes of a market belong to a
// registry type. Reached through CSingletonT<StockTypeCenter>::instance().
//
// A rule names a registry type, a market and a pattern. A pattern is an exact
// code, or holds '*' for any run of characters ("60*", "*-C-*"). Stock rules
// and option rules are two separate tables.
//
// Any number of threads may ask while another fills the registry (add,
// addOption, clear, load): each change builds the tables aside and publishes
// them whole, and a question answers from the tables its thread last saw,
// taking no lock. A query allocates nothing: exact codes are found by
// hashing views of the arguments, and the patterns of a (type, market) are
// only tried when no exact code matches. Each thread remembers where the
// last market and code it asked about lie in the tables, so a run of
// questions about one code looks it up once. A change copies the tables, so
// filling rule by rule costs more than one load().
//
// The class keeps default visibility even where it is included by a library
// built with hidden visibility: otherwise that library would instantiate a
// private CSingletonT<StockTypeCenter>::s_pInstance and ask an empty registry.
class __attribute__((visibility("default"))) StockTypeCenter {
 public:
  // Error identifiers of load() (ttutils/load_errors.h lists every loader's).
  static constexpr int kFileUnreadable = load_errors::kFileUnreadable;  // the file cannot be opened or read
  static constexpr int kFileMalformed = load_errors::kFileMalformed;    // a line is refused

  StockTypeCenter();
  ~StockTypeCenter();
  StockTypeCenter(const StockTypeCenter&) = delete;
  StockTypeCenter& operator=(const StockTypeCenter&) = delete;

  // True when `code` of `market` belongs to the stock registry type.
  bool isTypedStock(int registryType, const std::string& market, const std::string& code) const;

  // Calls `each(registryType, context)` for every stock registry type that
  // `code` of `market` belongs to, in no fixed order and perhaps twice for
  // one type: the types isTypedStock says true of, found with one lookup of
  // the code, for a caller that asks many types of one code. The observer
  // sees it as one question of the type kEveryType, answered true when the
  // code belongs to some type.
  static constexpr int kEveryType = INT_MIN;
  void forEachStockTypeOf(const std::string& market, const std::string& code,
                          void (*each)(int registryType, void* context), void* context) const;

  // One question of a run of option questions about one code.
  struct OptionQuestion {
    int registryType;
    const std::string* market;
  };

  // Asks the option questions about `code` in turn, with the answers and
  // the observer's view of isTypedOptionStock asked one by one, from one
  // reading of the tables: bit i of the answer is set when questions[i]
  // holds. With `stopAtFirst` the run ends at the first that holds. At most
  // 32 questions are asked.
  std::uint32_t typedOptionBits(const OptionQuestion* questions, std::size_t count, const std::string& code,
                                bool stopAtFirst) const;

  // True when `code` of `market` belongs to the option registry type.
  bool isTypedOptionStock(int registryType, const std::string& market, const std::string& code) const;

  // Adds a stock rule or an option rule.
  void add(int registryType, const std::string& market, const std::string& pattern);
  void addOption(int registryType, const std::string& market, const std::string& pattern);

  // Forgets every rule.
  void clear();

  // True when the registry holds no rule of either kind.
  bool isEmpty() const;

  // Replaces the rules with those `other` holds now, in one step (the tables
  // are shared, not copied): lets a loader read a file aside, check the rest
  // of its data, and only then switch.
  void takeRulesOf(const StockTypeCenter& other);

  // The rules held now, as the part of a loaded generation
  // (LoadedGeneration::kStockTypeRules, ttutils/loaded_generation.h).
  std::shared_ptr<const void> rulesAsGenerationPart() const;
  // From now on answers from the rules of the generation a call pinned,
  // until the registry is given rules of its own (add, load, clear,
  // takeRulesOf). What the data-folder loader does with the process's one.
  void followLoadedGeneration();

  // What sees every question asked, with its answer (a tracing seam of the
  // stand-in, set through ttutils/stock_type_query_observer.h).
  using QueryObserver = std::function<void(bool isOption, int registryType, const std::string& market,
                                           const std::string& code, bool answer)>;

  // Replaces the rules with those of a text file, one rule a line:
  //   kind,type,market,pattern      kind is "stock" or "option"; '#' starts a comment
  // Blanks (space, tab, CR) around a field are dropped; blanks, '&', '(' and
  // '+' inside a pattern are part of it. A pattern has no ',' or '#'. The
  // type is an optional '-' and decimal digits (parseDecimalInt32).
  // A malformed line, a line longer than LineReader::kMaxLineBytes or a read
  // error refuses the whole file: the error's message names the file, the
  // line number and the reason, and the registry keeps what it had.
  TTError load(const std::string& path);

 private:
  friend void setStockTypeQueryObserver(StockTypeCenter& registry, QueryObserver observer);

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace ttservice

#endif  // TTUTILS_STOCK_TYPE_CENTER_H_
