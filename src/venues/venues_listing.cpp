// Which schedule a code follows: the patterns of its venue, the most specific first.
#include "venues/venues_data.h"

namespace ttservice {
namespace {

// The letters before the first digit, packed; 0 when no digit follows them.
std::uint64_t productOf(std::string_view code) {
  // OR-ing 0x20 folds upper case onto lower for this test only; the code itself keeps its case.
  // For "rb2501" the scan stops at letters = 2, on the '2'.
  std::size_t letters = 0;
  while (letters < code.size() && ((code[letters] | 0x20) >= 'a' && (code[letters] | 0x20) <= 'z')) ++letters;
  // The length test has to stand before the reads of code[letters], which for a code made up of
  // letters alone would lie past its end.
  if (letters == 0 || letters == code.size() || code[letters] < '0' || code[letters] > '9') return 0;
  // More than eight letters also give 0 here, so such a code has no product either.
  return packedProduct(code.substr(0, letters));
}

bool matches(const CodePattern& pattern, std::string_view market, std::string_view code, std::uint64_t product) {
  switch (pattern.kind) {
    case PatternKind::kMarketPrefix:
      // The code must be strictly longer than the prefix: a code equal to the prefix does not
      // match.
      return market == pattern.market && code.size() > pattern.text.size() &&
             code.compare(0, pattern.text.size(), pattern.text) == 0;
    case PatternKind::kContains: return code.find(pattern.text) != std::string_view::npos;
    // 0 means "no product" on the code's side, so it must not match a pattern whose product is 0
    // as well.
    case PatternKind::kProduct: return product != 0 && product == pattern.product;
    case PatternKind::kAny: return !code.empty();
  }
  return false;
}

}  // namespace

Listing Venues::listing(std::string_view market, std::string_view code) const {
  Listing found;
  for (const auto& entry : data_->markets) {
    if (entry.first != market) continue;
    found.venue = entry.second;
    break;
  }
  if (!found.hasVenue()) return found;
  const std::uint64_t product = productOf(code);
  // The first match ends the search, so the order of the patterns decides the group. When none
  // matches, the listing keeps its venue but gets no group from here.
  for (const CodePattern& pattern : data_->hours[found.venue].patterns) {
    if (!matches(pattern, market, code, product)) continue;
    found.group = pattern.group;
    break;
  }
  return found;
}

std::string_view Venues::groupName(const Listing& listing) const {
  // The answer is a view of the group's text, not a copy, so it must not outlive the data behind
  // it.
  return listing.hasSchedule() ? std::string_view(data_->groups[listing.group].name) : std::string_view();
}

std::string_view Venues::groupSource(const Listing& listing) const {
  return listing.hasSchedule() ? std::string_view(data_->groups[listing.group].source) : std::string_view();
}

}  // namespace ttservice
