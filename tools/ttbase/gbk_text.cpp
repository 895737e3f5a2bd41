#include "gbk_text.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace ttbase_tool {
namespace {

const char kReplacement[] = "\xEF\xBF\xBD";

// One iconv descriptor for the life of a call.
class Converter {
 public:
  Converter() : cd_(iconv_open("UTF-8", "GBK")) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert GBK to UTF-8");
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  std::string convert(const std::string& in) {
    std::string out;
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buffer[256];
    while (srcLeft > 0) {
      char* dst = buffer;
      size_t dstLeft = sizeof buffer;
      const size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      out.append(buffer, static_cast<size_t>(dst - buffer));
      if (rc != static_cast<size_t>(-1) || errno == E2BIG) continue;
      // EILSEQ or EINVAL (a sequence cut short at the end): skip one byte.
      out += kReplacement;
      ++src;
      --srcLeft;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

 private:
  iconv_t cd_;
};

}  // namespace

std::string gbkToUtf8(const std::string& gbk) {
  Converter converter;
  return converter.convert(gbk);
}

}  // namespace ttbase_tool
