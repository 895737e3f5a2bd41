/*
 * Checks and converts lines of text to UTF-8 in place, reporting the first bad byte when it
 * cannot. A line is walked sequence by sequence; under automatic detection a failed walk leads to
 * one GBK attempt, whose success fixes the encoding for later lines. That choice depends on the
 * order of lines, so one decoder must see a text from its start.
 */
#include "text_decoder.h"

#include <algorithm>
#include <cstdio>

#include "ttutils/gbk_text.h"

namespace ttservice {
namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed sequence at text[at], or 0.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;   // the range of the second byte, which rules out overlong
  unsigned char high = 0xBF;  // forms, surrogates and code points past U+10FFFF
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // E0 80 80 would be an overlong form of U+0000.
    if (lead == 0xE0) low = 0xA0;
    // ED A0 80 would be the surrogate U+D800.
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    // F4 90 80 80 would be U+110000.
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The length test must come first, or a cut-off sequence would have byte(1) read past the end.
  if (at + length > text.size() || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!isContinuation(byte(i))) return 0;
  }
  return length;
}

std::string byteAt(std::string_view text, std::size_t offset) {
  char hex[8];
  // The cast keeps a negative char from printing as 0xFFFFFFE9 instead of 0xE9.
  std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(text[offset]));
  return std::string(hex) + " at offset " + std::to_string(offset);
}

bool isAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::size_t invalidUtf8Offset(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = sequenceLength(text, at);
    if (length == 0) return at;
    at += length;
  }
  return std::string_view::npos;
}

bool TextDecoder::fromGbk(std::string& line, std::string& reason) {
  std::string utf8;
  std::string why;
  if (!utils::gbkToUtf8(line, utf8, &why)) {
    reason = "not GBK text: " + why;
    return false;
  }
  line.swap(utf8);
  return true;
}

bool TextDecoder::decode(std::string& line, std::string& reason) {
  if (encoding_ == TextEncoding::kGbk) return fromGbk(line, reason);
  const std::size_t bad = invalidUtf8Offset(line);
  if (bad == std::string_view::npos) {
    // Pure ASCII proves nothing, being the same in both encodings, so it leaves the choice open.
    if (!sawUtf8BeyondAscii_ && !isAscii(line)) sawUtf8BeyondAscii_ = true;
    return true;
  }
  if (encoding_ == TextEncoding::kUtf8) {
    reason = "not UTF-8 text: byte " + byteAt(line, bad);
    return false;
  }
  std::string ignored;
  // The flag is tested first because a successful fromGbk rewrites the line. A failed one leaves
  // it alone, so `bad` still points into the original bytes.
  if (sawUtf8BeyondAscii_ || !fromGbk(line, ignored)) {
    reason = std::string(sawUtf8BeyondAscii_ ? "not UTF-8 as the lines before it are" : "neither UTF-8 nor GBK text") +
             ": byte " + byteAt(line, bad);
    return false;
  }
  encoding_ = TextEncoding::kGbk;
  return true;
}

}  // namespace ttservice
