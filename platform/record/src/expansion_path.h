#ifndef TTSERVICE_PLATFORM_RECORD_SRC_EXPANSION_PATH_H_
#define TTSERVICE_PLATFORM_RECORD_SRC_EXPANSION_PATH_H_

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "ttrecord/i_data.h"

namespace ttservice {

// The records that toString or toBson is expanding on the way from the
// outermost record to the current one. A record already on it is a true
// cycle; a record that is merely shared is not on it and is expanded again.
class ExpansionPath {
 public:
  // Puts a record on the path for the guard's lifetime.
  class Step {
   public:
    Step(ExpansionPath& path, const IData& record) : path_(path) { path_.records_.push_back(&record); }
    ~Step() { path_.records_.pop_back(); }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

   private:
    ExpansionPath& path_;
  };

  bool contains(const IData& record) const {
    return std::find(records_.begin(), records_.end(), &record) != records_.end();
  }
  // How many records are being expanded.
  std::size_t depth() const { return records_.size(); }

 private:
  std::vector<const IData*> records_;  // at most IData::kMaxNesting + 1 of them
};

// Thrown by toString and toBson when their output would pass IData::kMaxFormBytes.
[[noreturn]] inline void throwFormTooLarge(const char* operation) {
  throw std::length_error(std::string("IData::") + operation + ": the output passes " +
                          std::to_string(IData::kMaxFormBytes) + " bytes (IData::kMaxFormBytes)");
}

}  // namespace ttservice

#endif  // TTSERVICE_PLATFORM_RECORD_SRC_EXPANSION_PATH_H_
