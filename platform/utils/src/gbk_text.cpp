#include "ttutils/gbk_text.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

namespace utils {
namespace {

// One iconv descriptor, closed however the conversion ends.
class GbkConverter {
 public:
  // Lack of memory is no fault of the text: it is thrown as what it is.
  GbkConverter() : cd_(iconv_open("UTF-8", "GBK")) {
    if (!isOpen() && errno == ENOMEM) throw std::bad_alloc();
  }
  ~GbkConverter() {
    if (isOpen()) iconv_close(cd_);
  }
  GbkConverter(const GbkConverter&) = delete;
  GbkConverter& operator=(const GbkConverter&) = delete;

  // iconv_open reports failure as (iconv_t)-1.
  bool isOpen() const { return cd_ != reinterpret_cast<iconv_t>(-1); }  // NOLINT(performance-no-int-to-ptr)

  // Converts all of `in`; on a refused sequence answers why, else the empty text.
  std::string convert(const std::string& in, std::string& out) {
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char buffer[256];
    while (srcLeft > 0) {
      char* dst = buffer;
      std::size_t dstLeft = sizeof buffer;
      const std::size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      const int failure = rc == static_cast<std::size_t>(-1) ? errno : 0;
      out.append(buffer, static_cast<std::size_t>(dst - buffer));
      if (failure == 0 || failure == E2BIG) continue;
      return describe(failure, in, static_cast<std::size_t>(src - in.data()));
    }
    return std::string();
  }

 private:
  static std::string describe(int failure, const std::string& in, std::size_t offset) {
    if (failure == ENOMEM) throw std::bad_alloc();
    if (failure != EILSEQ && failure != EINVAL) return std::string("iconv failed: ") + std::strerror(failure);
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(in[offset]));
    const char* what =
        failure == EINVAL ? "a GBK sequence cut short by the end of the text at byte " : "a byte that is not GBK: ";
    return std::string(what) + byte + " at offset " + std::to_string(offset);
  }

  iconv_t cd_;
};

}  // namespace

bool gbkToUtf8(const std::string& gbk, std::string& utf8, std::string* error) {
  utf8.clear();
  GbkConverter converter;
  std::string reason = converter.isOpen() ? converter.convert(gbk, utf8) : "iconv cannot convert GBK to UTF-8";
  if (reason.empty()) return true;
  utf8.clear();
  if (error != nullptr) *error = std::move(reason);
  return false;
}

}  // namespace utils
