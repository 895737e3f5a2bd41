#ifndef TTUTILS_TT_ERROR_H_
#define TTUTILS_TT_ERROR_H_

#include <string>
#include <utility>

namespace ttservice {

// The client's error value: an identifier and a message. Identifier 0 means
// success, so a default-constructed error is a success.
class TTError {
 public:
  TTError() = default;
  explicit TTError(int id) : id_(id) {}
  TTError(int id, std::string msg) : id_(id), msg_(std::move(msg)) {}

  bool isSuccess() const { return id_ == 0; }
  int errorID() const { return id_; }
  const std::string& errorMsg() const { return msg_; }

  void setErrorId(int id) { id_ = id; }
  void setErrorMsg(const std::string& msg) { msg_ = msg; }

  friend bool operator==(const TTError& a, const TTError& b) { return a.id_ == b.id_ && a.msg_ == b.msg_; }
  friend bool operator!=(const TTError& a, const TTError& b) { return !(a == b); }

 private:
  int id_ = 0;
  std::string msg_;
};

}  // namespace ttservice

#endif  // TTUTILS_TT_ERROR_H_
