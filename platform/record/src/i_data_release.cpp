// Freeing a record: the records it holds are released from a work list, not
// by recursion, so that a chain of any length is freed in constant stack.
#include <new>
#include <vector>

#include "ttrecord/i_data.h"

namespace ttservice {
namespace {

// The work list of the outermost record destructor running on this thread,
// or nullptr when none runs. A record freed while the list drains hands the
// records it holds to that list instead of releasing them itself.
thread_local std::vector<IDataPtr>* pendingReleases = nullptr;

void handOver(IDataPtr& record, std::vector<IDataPtr>& pending) noexcept {
  if (!record) return;
  try {
    pending.push_back(std::move(record));
  } catch (const std::bad_alloc&) {
    // Left in place: the field's own destruction releases it, one level
    // deeper, and that record then hands over what it holds.
  }
}

void handOverHeldRecords(std::map<int, IData::Value>& values, std::vector<IDataPtr>& pending) noexcept {
  for (auto& entry : values) {
    if (IDataPtr* record = std::get_if<IDataPtr>(&entry.second)) {
      handOver(*record, pending);
    } else if (IDataVec* records = std::get_if<IDataVec>(&entry.second)) {
      for (IDataPtr& element : *records) handOver(element, pending);
    }
  }
}

}  // namespace

IData::~IData() {
  if (pendingReleases != nullptr) {
    handOverHeldRecords(values_, *pendingReleases);
    return;
  }
  std::vector<IDataPtr> pending;
  pendingReleases = &pending;
  handOverHeldRecords(values_, pending);
  while (!pending.empty()) {
    IDataPtr next = std::move(pending.back());
    pending.pop_back();
    next.reset();  // when this was the last owner, `next` adds its records to `pending`
  }
  pendingReleases = nullptr;
}

}  // namespace ttservice
