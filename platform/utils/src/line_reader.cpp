#include "ttutils/line_reader.h"

#include <cstring>
#include <utility>

namespace ttservice {
namespace {

// "what: REASON" with the system's reason for `errorNumber`, or "what"
// alone when the stream gave none.
std::string withReason(const std::string& what, int errorNumber) {
  return errorNumber != 0 ? what + ": " + std::strerror(errorNumber) : what;
}

}  // namespace

LineReader::LineReader(std::istream& in, std::string source)
    : in_(in), source_(std::move(source)), buffer_(kMaxLineBytes + 2) {}

bool LineReader::next(std::string& line) {
  if (!error_.empty() || !in_.good()) return false;
  // istream::getline stores at most size-1 bytes and sets failbit when the
  // line holds more: room for the limit and the CR of a CRLF ending.
  // The stream keeps no reason of a failed read; errno still holds it.
  errno = 0;
  in_.getline(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  const int readErrno = errno;
  const std::streamsize extracted = in_.gcount();
  if (in_.bad()) {
    error_ = withReason(source_ + ": read error", readErrno);
    readFailed_ = true;
    return false;
  }
  if (in_.fail() && extracted == 0 && in_.eof()) return false;  // the end, after the last line
  ++lineNumber_;
  if (in_.fail()) return tooLong();
  // Unless the text ended without a final '\n', getline counted the '\n' too.
  std::size_t length = static_cast<std::size_t>(extracted) - (in_.eof() ? 0 : 1);
  if (length > 0 && buffer_[length - 1] == '\r') --length;
  if (length > kMaxLineBytes) return tooLong();
  line.assign(buffer_.data(), length);
  return true;
}

bool LineReader::tooLong() {
  error_ = atLine("line longer than " + std::to_string(kMaxLineBytes) + " bytes");
  return false;
}

std::string LineReader::atLine(const std::string& reason) const {
  return source_ + ":" + std::to_string(lineNumber_) + ": " + reason;
}

std::string LineReader::cannotOpen(const std::string& path, int errorNumber) {
  return withReason(path + ": cannot open the file", errorNumber);
}

}  // namespace ttservice
