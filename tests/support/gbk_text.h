#ifndef TTSERVICE_TESTS_SUPPORT_GBK_TEXT_H_
#define TTSERVICE_TESTS_SUPPORT_GBK_TEXT_H_

#include <iconv.h>

#include <stdexcept>
#include <string>

// Converts UTF-8 text to GBK with the C library's iconv, so that tests can
// write expected display texts readably and still compare them byte for byte
// with what the library returns, independently of the library's own tables.
inline std::string toGbk(const std::string& utf8) {
  iconv_t converter = iconv_open("GBK", "UTF-8");
  // iconv_open reports failure as (iconv_t)-1.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv has no UTF-8 to GBK converter");
  std::string input = utf8;
  std::string output(input.size() * 2 + 4, '\0');
  char* in = &input[0];
  char* out = &output[0];
  size_t inLeft = input.size();
  size_t outLeft = output.size();
  const size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  if (result == static_cast<size_t>(-1)) throw std::runtime_error("text is not convertible to GBK: " + utf8);
  output.resize(output.size() - outLeft);
  return output;
}

#endif  // TTSERVICE_TESTS_SUPPORT_GBK_TEXT_H_
