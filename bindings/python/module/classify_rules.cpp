// What classify asks of the rules for each row of a frame, in one pass: the
// families, and asked together (recordRulesOf) the types, their labels and
// the trading units.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "columns.h"
#include "row_calls.h"
#include "ttservice/operation_type.h"
#include "ttservice/record_rules.h"
#include "ttservice/stock_type.h"
#include "ttservice/stock_type_names.h"
#include "ttutils/gbk_text.h"

namespace ttservice {
namespace python_module {
namespace {

// The Python int of each defined type and its label (null without one), by
// the type's place among the defined types, made once (under the
// interpreter lock).
struct TypeObjects {
  std::vector<int> types;  // ascending
  std::vector<py::object> numbers;
  std::vector<py::object> labels;

  std::size_t placeOf(int type) const {
    return static_cast<std::size_t>(std::lower_bound(types.begin(), types.end(), type) - types.begin());
  }
};

const TypeObjects& typeObjects() {
  static const TypeObjects* const made = [] {
    auto* objects = new TypeObjects;  // kept to the end, with the interpreter
    objects->types = definedStockTypes();
    for (const int type : objects->types) {
      objects->numbers.push_back(py::int_(type));
      const std::string label = stockTypeLabel(type);
      objects->labels.push_back(label.empty() ? py::object() : py::object(py::str(label)));
    }
    return objects;
  }();
  return *made;
}

// Lists of every row, kept end to end: no allocation a row.
template <typename T>
struct RowLists {
  std::vector<T> items;
  std::vector<std::size_t> ends;  // of each row's items

  template <typename Items>
  void add(const Items& row) {
    items.insert(items.end(), row.begin(), row.end());
    ends.push_back(items.size());
  }
  std::size_t begin(std::size_t row) const { return row == 0 ? 0 : ends[row - 1]; }
};

// What the rules answered, without the interpreter lock.
struct Answers {
  RowLists<const char*> families;
  RowLists<int> types;
  std::vector<std::string> words;    // the distinct unit words, GBK
  std::vector<std::uint8_t> wordOf;  // each row's, by place in `words`
};

std::uint8_t placeOfWord(std::vector<std::string>& words, const std::string& word) {
  const auto found = std::find(words.begin(), words.end(), word);
  if (found != words.end()) return static_cast<std::uint8_t>(found - words.begin());
  words.push_back(word);
  return static_cast<std::uint8_t>(words.size() - 1);
}

template <typename Make>
py::array objectColumn(std::size_t rows, Make make) {
  py::array out(py::dtype("O"), std::vector<py::ssize_t>{static_cast<py::ssize_t>(rows)});
  auto** slots = static_cast<PyObject**>(out.mutable_data());
  for (std::size_t row = 0; row < rows; ++row) {
    py::object item = make(row);
    Py_XDECREF(slots[row]);
    slots[row] = item.release().ptr();
  }
  return out;
}

py::array familyLists(const RowLists<const char*>& families, std::size_t rows) {
  std::vector<std::pair<const char*, py::object>> made;  // the names are few: each made once
  return objectColumn(rows, [&](std::size_t row) {
    py::list names(families.ends[row] - families.begin(row));
    for (std::size_t i = families.begin(row); i < families.ends[row]; ++i) {
      const char* name = families.items[i];
      auto found = std::find_if(made.begin(), made.end(), [&](const auto& kept) { return kept.first == name; });
      if (found == made.end()) found = made.insert(made.end(), {name, py::str(name)});
      names[i - families.begin(row)] = found->second;
    }
    return py::object(std::move(names));
  });
}

py::array typeLists(const RowLists<int>& types, std::size_t rows) {
  const TypeObjects& objects = typeObjects();
  return objectColumn(rows, [&](std::size_t row) {
    py::list list(types.ends[row] - types.begin(row));
    for (std::size_t i = types.begin(row); i < types.ends[row]; ++i) {
      list[i - types.begin(row)] = objects.numbers[objects.placeOf(types.items[i])];
    }
    return py::object(std::move(list));
  });
}

py::array labelDicts(const RowLists<int>& types, std::size_t rows) {
  const TypeObjects& objects = typeObjects();
  return objectColumn(rows, [&](std::size_t row) {
    py::dict labelled;
    for (std::size_t i = types.begin(row); i < types.ends[row]; ++i) {
      const std::size_t place = objects.placeOf(types.items[i]);
      if (objects.labels[place]) labelled[objects.numbers[place]] = objects.labels[place];
    }
    return py::object(std::move(labelled));
  });
}

py::array wordColumn(const Answers& answers, std::size_t rows) {
  std::vector<py::object> words;
  for (const std::string& gbk : answers.words) {
    std::string text;
    words.push_back(py::str(utils::gbkToUtf8(gbk, text, nullptr) ? text : gbk));
  }
  return objectColumn(rows, [&](std::size_t row) { return words[answers.wordOf[row]]; });
}

// The columns families, stock_types, stock_type_labels, trade_min_unit (of
// `op`), ui_min_unit (with the lot flag), board_lot and unit_word.
py::tuple classifyRules(const py::array& markets, const py::array& codes, const py::object& names, int op,
                        std::size_t rows) {
  const TextColumn market(markets, "market", rows), code(codes, "code", rows);
  std::optional<TextColumn> given;
  if (!names.is_none()) given.emplace(names.cast<py::array>(), "name", rows, true);
  auto tradeUnits = newColumn<std::int32_t>(rows), uiUnits = newColumn<std::int32_t>(rows),
       boardLots = newColumn<std::int32_t>(rows);
  Answers answers;
  answers.wordOf.resize(rows);
  answerRows(rows, [&, rules = RecordRules(), families = std::vector<const char*>()](std::size_t row) mutable {
    familiesOf(market.at(row), code.at(row), families);
    answers.families.add(families);
    const std::string* name = given && given->given(row) ? &given->at(row) : nullptr;
    recordRulesOf(market.at(row), code.at(row), name, static_cast<EOperationType>(op), true, rules);
    answers.types.add(rules.types);
    tradeUnits.mutable_data()[row] = rules.tradeMinUnit;
    uiUnits.mutable_data()[row] = rules.uiMinUnit;
    boardLots.mutable_data()[row] = rules.boardLot;
    answers.wordOf[row] = placeOfWord(answers.words, rules.unitWord);
  });
  return py::make_tuple(familyLists(answers.families, rows), typeLists(answers.types, rows),
                        labelDicts(answers.types, rows), tradeUnits, uiUnits, boardLots, wordColumn(answers, rows));
}

}  // namespace

void defineClassifyFunctions(py::module_& m) {
  using namespace pybind11::literals;
  m.def("classify_rules", classifyRules, "markets"_a, "codes"_a, "names"_a, "op"_a, "rows"_a);
}

}  // namespace python_module
}  // namespace ttservice
