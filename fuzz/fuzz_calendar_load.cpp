// Arbitrary bytes as calendar.txt and calendar_provisional.txt for
// TradeCalendar::load, then questions picked from the rest of the input with
// every answer checked (calendar_checks.h). The input is the official file, a
// NUL, the provisional file, a NUL, the questions; with one NUL there is no
// provisional file. A refused pair names one of its files and the questions go
// to an empty calendar.
#include <string>
#include <tuple>

#include "calendar_checks.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ttservice;
  const std::string text = fuzzing::asText(data, size);
  const auto [officialText, rest] = fuzzing::splitAtNul(text);
  const bool withProvisional = rest.find('\0') != std::string::npos;
  std::string provisionalText;
  std::string questionBytes = rest;
  if (withProvisional) std::tie(provisionalText, questionBytes) = fuzzing::splitAtNul(rest);

  const std::string officialPath = fuzzing::writeMemoryFile(officialText, "calendar.txt");
  const std::string provisionalPath =
      withProvisional ? fuzzing::writeMemoryFile(provisionalText, "calendar_provisional.txt") : "/nonexistent/calendar";
  std::string error;
  boost::shared_ptr<const TradeCalendar> calendar = TradeCalendar::load(officialPath, provisionalPath, &error);
  if (!calendar) {
    FUZZ_CHECK(error.rfind(officialPath + ":", 0) == 0 || error.rfind(provisionalPath + ":", 0) == 0);
    calendar = TradeCalendar::empty();
  }
  fuzzing::ByteReader in(reinterpret_cast<const std::uint8_t*>(questionBytes.data()), questionBytes.size());
  fuzzing::QuestionReader questions(in, *calendar);
  fuzzing::askQuestions(*calendar, questions);
  return 0;
}
