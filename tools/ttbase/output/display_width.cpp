#include "output/display_width.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace ttbase_tool {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

// Ascending. Combining marks and zero-width characters.
constexpr Range kZeroWidth[] = {
    {0x0300, 0x036F},    // combining diacritical marks
    {0x0483, 0x0489},    // combining Cyrillic
    {0x0591, 0x05BD},    // Hebrew points
    {0x0610, 0x061A},    // Arabic marks
    {0x064B, 0x065F},    // Arabic vowel marks
    {0x1AB0, 0x1AFF},    // combining diacritical marks extended
    {0x1DC0, 0x1DFF},    // combining diacritical marks supplement
    {0x200B, 0x200F},    // zero width space, joiners, direction marks
    {0x20D0, 0x20FF},    // combining marks for symbols
    {0x302A, 0x302F},    // ideographic tone marks
    {0x3099, 0x309A},    // combining kana voiced sound marks
    {0xFE00, 0xFE0F},    // variation selectors
    {0xFE20, 0xFE2F},    // combining half marks
    {0xFEFF, 0xFEFF},    // zero width no-break space
    {0xE0100, 0xE01EF},  // variation selectors supplement
};

// Ascending. East Asian Wide and Fullwidth.
constexpr Range kWide[] = {
    {0x1100, 0x115F},  // Hangul Jamo initial consonants
    {0x2E80, 0x303E},  // CJK radicals, Kangxi radicals, CJK symbols and punctuation
    {0x3041, 0x33FF},  // Hiragana, Katakana, Bopomofo, Hangul compatibility Jamo, CJK strokes, enclosed, compatibility
    {0x3400, 0x4DBF},  // CJK unified ideographs extension A
    {0x4E00, 0x9FFF},  // CJK unified ideographs
    {0xA000, 0xA4CF},  // Yi syllables and radicals
    {0xA960, 0xA97F},  // Hangul Jamo extended A
    {0xAC00, 0xD7A3},  // Hangul syllables
    {0xF900, 0xFAFF},  // CJK compatibility ideographs
    {0xFE10, 0xFE19},  // vertical forms
    {0xFE30, 0xFE6F},  // CJK compatibility forms, small form variants
    {0xFF00, 0xFF60},  // fullwidth forms
    {0xFFE0, 0xFFE6},  // fullwidth signs
    {0x1F300, 0x1F64F},  // pictographs and emoticons
    {0x1F900, 0x1F9FF},  // supplemental pictographs
    {0x20000, 0x2FFFD},  // CJK unified ideographs extensions B to F, compatibility supplement
    {0x30000, 0x3FFFD},  // CJK unified ideographs extensions G and after
};

template <std::size_t N>
bool inRanges(const Range (&ranges)[N], char32_t c) {
  const Range* found =
      std::lower_bound(std::begin(ranges), std::end(ranges), c, [](const Range& r, char32_t v) { return r.last < v; });
  return found != std::end(ranges) && found->first <= c;
}

int columnsOf(char32_t c) {
  if (inRanges(kZeroWidth, c)) return 0;
  return inRanges(kWide, c) ? 2 : 1;
}

// The sequences of RFC 3629: the lead byte's length and the range its
// second byte must lie in (which excludes overlong forms, surrogates and
// code points past U+10FFFF).
struct Lead {
  unsigned char first;
  unsigned char last;
  int length;
  unsigned char secondMin;
  unsigned char secondMax;
};
constexpr Lead kLeads[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF}, {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

// The code point at text[at], and its length in bytes; 0 for a byte that
// starts no valid sequence.
int decode(const std::string& text, std::size_t at, char32_t& c) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byte(at);
  if (b0 < 0x80) {
    c = b0;
    return 1;
  }
  for (const Lead& lead : kLeads) {
    if (b0 < lead.first || b0 > lead.last) continue;
    if (at + static_cast<std::size_t>(lead.length) > text.size()) return 0;
    if (byte(at + 1) < lead.secondMin || byte(at + 1) > lead.secondMax) return 0;
    c = b0 & (0xFF >> (lead.length + 1));
    for (int i = 1; i < lead.length; ++i) {
      const unsigned char next = byte(at + static_cast<std::size_t>(i));
      if ((next & 0xC0) != 0x80) return 0;
      c = (c << 6) | (next & 0x3F);
    }
    return lead.length;
  }
  return 0;
}

}  // namespace

std::size_t displayWidth(const std::string& text) {
  std::size_t width = 0;
  for (std::size_t at = 0; at < text.size();) {
    char32_t c = 0;
    const int length = decode(text, at, c);
    width += length == 0 ? 1 : static_cast<std::size_t>(columnsOf(c));
    at += length == 0 ? 1 : static_cast<std::size_t>(length);
  }
  return width;
}

}  // namespace ttbase_tool
