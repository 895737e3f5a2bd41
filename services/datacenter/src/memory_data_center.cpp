/*
 * Keeps instrument details and the current trade date in an immutable snapshot that is replaced
 * whole. Readers take the current snapshot and look things up in it, while each change copies it,
 * edits the copy and publishes that. A reader thus sees the state before or after a change, not a
 * half-made one. Once told to follow the loaded generation, the object takes its contents from
 * there.
 */
#include "ttdatacenter/memory_data_center.h"

#include <memory>
#include <mutex>
#include <utility>

#include "instrument_csv.h"
#include "own_lines.h"
#include "ttutils/data_file.h"
#include "ttutils/line_reader.h"

namespace ttservice {

// Starts with empty contents, so a read before any load finds a snapshot with no details.
MemoryDataCenter::MemoryDataCenter()
    : contents_(std::make_shared<const Contents>(), LoadedGeneration::kDataCenterContents) {}
MemoryDataCenter::~MemoryDataCenter() = default;

// The mutex covers copy, change and publish together; otherwise two writers could start from the
// same snapshot and one change would be lost. If the change throws, nothing is published.
void MemoryDataCenter::update(const std::function<void(Contents&)>& change) {
  std::lock_guard<std::mutex> lock(writer_);
  // Copies the map but not the details, which old and new snapshots share through their pointers.
  auto next = std::make_shared<Contents>(*contents_.current());
  change(*next);
  contents_.publish(std::move(next));
}

boost::shared_ptr<InstrumentDetail> MemoryDataCenter::getInstrumentDetail(std::string market, std::string code) {
  const auto contents = contents_.read();
  const auto found = contents->details.find(std::pair<std::string_view, std::string_view>(market, code));
  return found != contents->details.end() ? found->second : boost::shared_ptr<InstrumentDetail>();
}

// Looks up by views, without building key strings. The pointer is good only while the caller holds
// the contents.
const InstrumentDetail* MemoryDataCenter::find(const Contents& contents, std::string_view market,
                                               std::string_view code) {
  const auto found = contents.details.find(std::pair<std::string_view, std::string_view>(market, code));
  return found != contents.details.end() ? found->second.get() : nullptr;
}

void MemoryDataCenter::lendDetail(const std::string& market, const std::string& code, Reader read, void* context) {
  const auto contents = contents_.read();  // pinned: the details it holds live until the pin goes
  // The callback runs for an unknown instrument too, with null, and must not keep the pointer
  // after it returns.
  read(find(*contents, market, code), context);
}

void MemoryDataCenter::setInstrumentDetail(std::string market, std::string code,
                                           boost::shared_ptr<InstrumentDetail> detail) {
  Key key(std::move(market), std::move(code));
  update([&](Contents& next) {
    // Null removes the entry; for an unknown key that changes nothing.
    if (detail == nullptr) {
      next.details.erase(key);
    } else {
      next.details[std::move(key)] = std::move(detail);
    }
  });
}

std::string MemoryDataCenter::getCurrentTradeDate() { return contents_.read()->currentTradeDate; }

void MemoryDataCenter::setCurrentTradeDate(std::string date) {
  update([&](Contents& next) { next.currentTradeDate = std::move(date); });
}

void MemoryDataCenter::addInstrumentDetail(const InstrumentDetail& detail) {
  setInstrumentDetail(detail.market, detail.code, makeDetailOnOwnLines(detail));
}

std::vector<boost::shared_ptr<InstrumentDetail>> MemoryDataCenter::instrumentDetails() const {
  const auto contents = contents_.read();
  std::vector<boost::shared_ptr<InstrumentDetail>> all;
  all.reserve(contents->details.size());
  for (const auto& entry : contents->details) all.push_back(entry.second);
  return all;
}

void MemoryDataCenter::clearInstrumentDetails() {
  update([](Contents& next) { next.details.clear(); });
}

TTError MemoryDataCenter::load(const std::string& csvPath, std::vector<std::string>* ignoredColumns,
                               TextEncoding encoding, TextEncoding* found) {
  std::string file;
  TTError error = readDataFile(csvPath, file);
  if (!error.isSuccess()) return error;
  TextStream in(file);
  CsvReader reader(in, csvPath, encoding);
  std::vector<InstrumentDetail> read;
  std::vector<std::string> ignored;
  const std::string reason = readInstrumentCsv(reader, read, ignored);
  // A failed read and malformed content both arrive as a reason; the reader's flag chooses the
  // error code.
  if (!reason.empty()) return TTError(reader.readFailed() ? kFileUnreadable : kFileMalformed, reason);
  DetailMap fresh;
  for (InstrumentDetail& detail : read) {
    // The key copies market and code before the detail is moved from on the next line.
    Key key(detail.market, detail.code);
    fresh.emplace(std::move(key), makeDetailOnOwnLines(std::move(detail)));
  }
  // The caller's outputs are written only from here on, so a failed load leaves them and the
  // stored details alone.
  if (ignoredColumns != nullptr) ignoredColumns->swap(ignored);
  if (found != nullptr) *found = reader.encoding();
  // Replaces the whole set of details but keeps the trade date and anything else in the contents.
  update([&](Contents& next) { next.details.swap(fresh); });
  return TTError();
}

// The type is erased here, so this must go into the kDataCenterContents slot, the one contents_
// was built with.
std::shared_ptr<const void> MemoryDataCenter::contentsAsGenerationPart() const { return contents_.current(); }

void MemoryDataCenter::followLoadedGeneration() { contents_.follow(); }

}  // namespace ttservice
