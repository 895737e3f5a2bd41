#include "ttdatacenter/memory_data_center.h"

#include <fstream>
#include <mutex>
#include <utility>

#include <boost/make_shared.hpp>

#include "instrument_csv.h"
#include "ttutils/line_reader.h"

namespace ttservice {

boost::shared_ptr<InstrumentDetail> MemoryDataCenter::getInstrumentDetail(std::string market, std::string code) {
  std::shared_lock<std::shared_mutex> lock(mutex_);
  const auto found = details_.find(std::pair<std::string_view, std::string_view>(market, code));
  return found != details_.end() ? found->second : boost::shared_ptr<InstrumentDetail>();
}

void MemoryDataCenter::setInstrumentDetail(std::string market, std::string code,
                                           boost::shared_ptr<InstrumentDetail> detail) {
  std::unique_lock<std::shared_mutex> lock(mutex_);
  Key key(std::move(market), std::move(code));
  if (detail == nullptr) {
    details_.erase(key);
  } else {
    details_[std::move(key)] = std::move(detail);
  }
}

std::string MemoryDataCenter::getCurrentTradeDate() {
  std::shared_lock<std::shared_mutex> lock(mutex_);
  return currentTradeDate_;
}

void MemoryDataCenter::setCurrentTradeDate(std::string date) {
  std::unique_lock<std::shared_mutex> lock(mutex_);
  currentTradeDate_ = std::move(date);
}

void MemoryDataCenter::addInstrumentDetail(const InstrumentDetail& detail) {
  setInstrumentDetail(detail.market, detail.code, boost::make_shared<InstrumentDetail>(detail));
}

std::vector<boost::shared_ptr<InstrumentDetail>> MemoryDataCenter::instrumentDetails() const {
  std::shared_lock<std::shared_mutex> lock(mutex_);
  std::vector<boost::shared_ptr<InstrumentDetail>> all;
  all.reserve(details_.size());
  for (const auto& entry : details_) all.push_back(entry.second);
  return all;
}

void MemoryDataCenter::clearInstrumentDetails() {
  std::unique_lock<std::shared_mutex> lock(mutex_);
  details_.clear();
}

TTError MemoryDataCenter::load(const std::string& csvPath, std::vector<std::string>* ignoredColumns,
                               TextEncoding encoding, TextEncoding* found) {
  std::ifstream in(csvPath);
  if (!in) return TTError(kFileUnreadable, LineReader::cannotOpen(csvPath));
  CsvReader reader(in, csvPath, encoding);
  std::vector<InstrumentDetail> read;
  std::vector<std::string> ignored;
  const std::string reason = readInstrumentCsv(reader, read, ignored);
  if (!reason.empty()) return TTError(reader.readFailed() ? kFileUnreadable : kFileMalformed, reason);
  DetailMap fresh;
  for (InstrumentDetail& detail : read) {
    Key key(detail.market, detail.code);
    fresh.emplace(std::move(key), boost::make_shared<InstrumentDetail>(std::move(detail)));
  }
  if (ignoredColumns != nullptr) ignoredColumns->swap(ignored);
  if (found != nullptr) *found = reader.encoding();
  std::unique_lock<std::shared_mutex> lock(mutex_);
  details_.swap(fresh);
  return TTError();
}

}  // namespace ttservice
