// The C++ side of bench/python/compare.py: the cost of one row of
// is_typed_stock asked straight of the library, as a C++ caller asks it, over
// the rows compare.py writes.
//
//   python_rows_bench DATA_FOLDER ROWS_FILE TYPE [named]
//
// ROWS_FILE holds "market,code" lines. Without "named" each row reads the
// instrument details' name first (as is_typed_stock does with no name
// given); with it the name is given (empty). Prints "ns_per_row N", the best
// of five passes over every row.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ttdatacenter/data_folder.h"
#include "ttinstrument/instrument_detail.h"
#include "ttservice/i_data_center.h"
#include "ttservice/stock_type.h"
#include "ttservice/trader_center.h"

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

Rows readRows(const char* path) {
  Rows rows;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t comma = line.find(',');
    if (comma != std::string::npos) rows.emplace_back(line.substr(0, comma), line.substr(comma + 1));
  }
  return rows;
}

// One pass: the answers counted so that the calls cannot be left out.
std::size_t askEveryRow(const Rows& rows, int type, bool named) {
  const boost::shared_ptr<ttservice::IDataCenter> dataCenter = ttservice::TraderCenter::instance()->getDataCenter();
  std::size_t holding = 0;
  const std::string given;
  for (const auto& [market, code] : rows) {
    if (named) {
      holding += ttservice::isTypedStock(type, market, code, given);
      continue;
    }
    const boost::shared_ptr<ttservice::InstrumentDetail> detail = dataCenter->getInstrumentDetail(market, code);
    holding += ttservice::isTypedStock(type, market, code, detail ? detail->name : std::string());
  }
  return holding;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: %s DATA_FOLDER ROWS_FILE TYPE [named]\n", argv[0]);
    return 2;
  }
  ttservice::DataFolder data;
  data.folder = argv[1];
  const ttservice::TTError loaded = ttservice::loadDataFolder(data, nullptr);
  if (!loaded.isSuccess()) {
    std::fprintf(stderr, "%s\n", loaded.errorMsg().c_str());
    return 1;
  }
  const Rows rows = readRows(argv[2]);
  const int type = std::stoi(argv[3]);
  const bool named = argc == 5 && std::string(argv[4]) == "named";
  if (rows.empty()) return 1;
  double best = 1e30;
  std::size_t holding = 0;
  for (int pass = 0; pass < 5; ++pass) {
    const auto start = std::chrono::steady_clock::now();
    holding = askEveryRow(rows, type, named);
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  std::printf("ns_per_row %.1f\nholding %zu\n", best / static_cast<double>(rows.size()), holding);
  return 0;
}
