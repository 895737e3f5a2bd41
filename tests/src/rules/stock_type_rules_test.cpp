// For each public stock type: instruments that make its rule hold and near
// misses that must not. Each row sets up the registry, the detail and today,
// then asks isTypedStock once.

#include "ttservice/stock_type.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stock_type_fixture.h"

namespace ttservice {
namespace {

using testing_rules::StockTypeFixture;

// One instrument as the sources see it: registry answers, a detail, a name, a day.
struct Instrument {
  std::string market;
  std::string code = "C1";
  std::string name;
  // On an SH row, reg and regSH fill the same market, as reg and regSZ do on an SZ row. Only a row
  // on another market, such as XX, shows which of the two a rule asks.
  std::vector<int> registry;                         // types under the caller's market
  std::vector<int> registrySH;                       // types under the fixed market "SH"
  std::vector<int> registrySZ;                       // types under the fixed market "SZ"
  // The option market is independent of the instrument's market: an SHFE contract is registered
  // under "SFO", a DCE one under "DFO".
  std::vector<std::pair<int, std::string>> options;  // option types with their option market
  // Stays empty until a detail setter runs, and rules tell a missing detail from an unfilled one:
  // 1045 with registry 137 is false without a detail but true with expire("").
  std::optional<InstrumentDetail> detail;
  // Year, month and day as one number. The ClassDigitRows test repeats this default as text, so
  // the two must change together.
  int today = 20240615;

  // clang-format off
  Instrument& code_(const std::string& c) { code = c; return *this; }
  Instrument& named(const std::string& n) { name = n; return *this; }
  // Appends, so several calls add up, and a type given twice is kept twice.
  Instrument& reg(std::initializer_list<int> types) { registry.insert(registry.end(), types); return *this; }
  Instrument& regSH(int type) { registrySH.push_back(type); return *this; }
  Instrument& regSZ(int type) { registrySZ.push_back(type); return *this; }
  Instrument& option(int type, const std::string& optionMarket) { options.emplace_back(type, optionMarket); return *this; }
  // Creates the detail on first use and returns the same one afterwards, so
  // state(-1).expire("10000002") fills two fields of one detail. Each detail setter goes through
  // here, hence naming any detail field also makes the detail exist.
  InstrumentDetail& d() {
    if (!detail) detail.emplace();
    return *detail;
  }
  // For rows that need a detail to be present while its fields keep their defaults.
  Instrument& withDetail() { d(); return *this; }
  Instrument& state(int code) { d().stateCode = code; return *this; }
  Instrument& stateDate(const std::string& date) { d().stateDate = date; return *this; }
  Instrument& expire(const std::string& date) { d().expireDate = date; return *this; }
  Instrument& event(const std::string& date) { d().eventDate = date; return *this; }
  Instrument& marks(int count) { d().markCount = count; return *this; }
  Instrument& delivery(const std::string& date) { d().deliveryDate = date; return *this; }
  Instrument& category(int value) { d().futureCategory = value; return *this; }
  Instrument& group(int value) { d().futureGroup = value; return *this; }
  Instrument& on(int date) { today = date; return *this; }
  // clang-format on
};

// Every source of the instrument, so that a failing row shows its whole case.
std::ostream& operator<<(std::ostream& out, const std::vector<int>& types) {
  out << "{";
  for (std::size_t i = 0; i < types.size(); ++i) out << (i ? " " : "") << types[i];
  return out << "}";
}

// Has to come after the vector overload: vector<int> is a std type, so that operator is found only
// by ordinary lookup from this scope, not through its argument.
std::ostream& operator<<(std::ostream& out, const Instrument& i) {
  out << i.market << " " << i.code << " named \"" << i.name << "\" on " << i.today << ", registry " << i.registry
      << " SH " << i.registrySH << " SZ " << i.registrySZ << " options {";
  for (const auto& o : i.options) out << " " << o.first << "@" << o.second;
  out << " }";
  // Ends the line early, since dereferencing an empty optional is undefined.
  if (!i.detail) return out << ", no detail";
  const InstrumentDetail& d = *i.detail;
  // No setter exists for the trade unit, so it prints its default for the rows in these tests.
  return out << ", detail {state " << d.stateCode << " since \"" << d.stateDate << "\", event \"" << d.eventDate
             << "\", expire \"" << d.expireDate << "\", marks " << d.markCount << ", delivery \"" << d.deliveryDate
             << "\", category " << d.futureCategory << ", group " << d.futureGroup << ", unit " << d.tradeUnit << "}";
}

// Starts a chain and returns by value. The setters return a reference to that temporary, which
// dies with the full expression, so the finished chain has to be copied into a Row or an
// Instrument and never bound to a reference that outlives the statement.
Instrument at(const std::string& market) {
  Instrument i;
  i.market = market;
  return i;
}

// One question with its expected answer. The reason is streamed after the colon of a failure
// message, so it may be "" but not null.
struct Row {
  int type;
  bool expected;
  Instrument instrument;
  const char* why;
};

std::ostream& operator<<(std::ostream& out, const Row& row) {
  return out << "type " << row.type << " expected " << (row.expected ? "true" : "false") << " for " << row.instrument
             << ": " << row.why;
}

constexpr bool T = true;
constexpr bool F = false;

// SetUp runs once for each test, while one test asks many instruments. So ask rebuilds the
// registry, the details and the day by itself, and the rows of a table can be reordered, added or
// removed without affecting one another.
class StockTypeRulesTest : public StockTypeFixture {
 protected:
  bool ask(int type, const Instrument& i) {
    // Most rows share the code C1, so an entry left over from the preceding row would answer for
    // this one.
    registry().clear();
    dataCenter->clearInstrumentDetails();
    // The three lists end up in one registry and differ only in the market they are filed under. A
    // rule that asks a fixed market therefore sees regSH or regSZ entries whatever market the
    // caller passes.
    for (int t : i.registry) registry().add(t, i.market, i.code);
    for (int t : i.registrySH) registry().add(t, "SH", i.code);
    for (int t : i.registrySZ) registry().add(t, "SZ", i.code);
    // Options are filed under their own market and the instrument's code. The caller's market is
    // not part of the entry.
    for (const auto& o : i.options) registry().addOption(o.first, o.second, i.code);
    if (i.detail) {
      // Works on a copy because the instrument is const and may be asked again, as the name and
      // exclusion tests do with the same setup.
      InstrumentDetail detail = *i.detail;
      // Market and code are taken from the instrument only now, so code_ can stand before or after
      // the detail setters in a chain and the detail still belongs to the instrument asked about.
      detail.market = i.market;
      detail.code = i.code;
      dataCenter->addInstrumentDetail(detail);
    }
    // Set for every instrument, not just those that call on(), so that a row dated 20231231 does
    // not shift the day of the rows after it.
    setToday(i.today);
    return isTypedStock(type, i.market, i.code, i.name);
  }

  // Uses EXPECT, so a failing row is reported and the remaining rows still run. The row is printed
  // only on failure.
  void check(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
      EXPECT_EQ(ask(row.type, row.instrument), row.expected) << row;
    }
  }
};

// Types that are one registry type under the caller's market.
TEST_F(StockTypeRulesTest, SingleRegistryTypes) {
  // Pairs of public type and registry type. The mapping is not one to one: 1082 and 1083 both ask
  // 108, 1091 and 1094 both ask 165, 1092 and 1095 both ask 166.
  const std::pair<int, int> singles[] = {
      {1003, 101},    {1009, 102},    {1017, 127},    {1020, 129},    {1022, 100018}, {1023, 139},    {1024, 10020},
      {1026, 136},    {1029, 134},    {1032, 115},    {1036, 135},    {1039, 149},    {1048, 140},    {1049, 10021},
      {1051, 105},    {1052, 10008},  {1053, 100037}, {1054, 100036}, {1057, 100024}, {1063, 157},    {1064, 158},
      {1069, 100015}, {1070, 106},    {1071, 10009},  {1076, 100026}, {1077, 152},    {1078, 10029},  {1079, 100027},
      {1080, 153},    {1081, 10030},  {1082, 108},    {1083, 108},    {1086, 167},    {1087, 168},    {1088, 162},
      {1089, 163},    {1090, 164},    {1091, 165},    {1092, 166},    {1093, 100031}, {1094, 165},    {1095, 166},
      {1099, 185},    {1100, 10028},  {1101, 100003}, {1106, 100022}, {1107, 100038}, {1108, 100040}, {1109, 100041},
      {1110, 100042}, {1111, 100043}, {1112, 100044}, {1113, 100045}, {1114, 100046}, {1115, 100047}, {1116, 10050},
      {1118, 10040},  {1119, 10052},  {1120, 10053},  {1122, 10055},  {1123, 191},    {1126, 192},    {1129, 193},
      {1132, 194},    {1135, 195},    {1169, 100080}, {1171, 100021}, {1172, 277},    {1179, 288},    {1180, 290},
      {1181, 289},    {1182, 291},
  };
  for (const auto& [type, registryType] : singles) {
    EXPECT_TRUE(ask(type, at("XX").reg({registryType}))) << type << " with registry " << registryType;
    // Registers both neighbours at once, so a number that is off by one in either direction gives
    // true and fails. For 1003, which needs 101, the registry holds 100 and 102.
    EXPECT_FALSE(ask(type, at("XX").reg({registryType - 1, registryType + 1}))) << type << " without it";
    // XX is neither SH nor SZ, so a rule tied to one of those markets would find its type here and
    // wrongly hold.
    EXPECT_FALSE(ask(type, at("XX").regSH(registryType).regSZ(registryType)))
        << type << " asks under the caller's market";
  }
}

// Types that hold when any one of their registry types does.
TEST_F(StockTypeRulesTest, RegistryAlternatives) {
  // A list with a single entry does not mean the rule has a single term. 1124, 1127, 1130 and the
  // like can also hold through detail fields, which ClassDigitRows and StateCodeRows cover, and
  // 1059, 1060, 1061 and 1065 have market terms covered by MarketRows. The six types of 1059 are
  // those of 1060 followed by those of 1061.
  const std::pair<int, std::vector<int>> alternatives[] = {
      {1047, {140, 10021}},
      {1050, {105, 10008}},
      {1098, {185, 10028}},
      {1121, {10055, 191}},
      {1060, {105, 169, 170}},
      {1061, {10008, 10022, 10023}},
      {1059, {105, 169, 170, 10008, 10022, 10023}},
      {1065, {100004, 100014, 100013, 10022, 10023, 100024}},
      {1124, {192}},
      {1127, {193}},
      {1130, {194}},
      {1133, {195}},
      {1136, {196}},
      {1138, {196}},
      {1139, {197}},
      {1141, {197}},
      {1142, {198}},
      {1144, {198}},
      {1145, {199}},
      {1147, {199}},
  };
  for (const auto& [type, registryTypes] : alternatives) {
    // Each type is registered alone, so a missing alternative cannot be hidden by another one that
    // holds.
    for (const int registryType : registryTypes) {
      EXPECT_TRUE(ask(type, at("XX").reg({registryType}))) << type << " with registry " << registryType;
    }
    // The detail is present but unfilled, so terms that read it are really evaluated and must fail
    // on default values rather than on a missing detail.
    EXPECT_FALSE(ask(type, at("XX").withDetail())) << type << " with none of them";
  }
}

// "registry N and not rule 1096": Shenzhen A or B shares in state -1 are excluded.
TEST_F(StockTypeRulesTest, ExcludedByRule1096) {
  // Public type and the registry type it needs. For 1002 and 1008 that type is itself 100001 or
  // 100002, one of the two that trigger the exclusion.
  const std::pair<int, int> rows[] = {{1002, 100001}, {1004, 10001},  {1005, 10004}, {1006, 10005},
                                      {1007, 10006},  {1008, 100002}, {1010, 10002}};
  for (const auto& [type, registryType] : rows) {
    SCOPED_TRACE(type);
    // No detail exists here, so rule 1096 cannot hold and nothing is excluded, even for 1002,
    // whose own type is 100001.
    EXPECT_TRUE(ask(type, at("SZ").reg({registryType})));
    // Registering 100001 is not enough to exclude; the state must be -1 as well. For 1002 the list
    // holds 100001 twice, which has to be harmless.
    EXPECT_TRUE(ask(type, at("SZ").reg({registryType, 100001}).state(0)));
    // This and the next check register 100001 and 100002 separately, so each must trigger the
    // exclusion without the other.
    EXPECT_FALSE(ask(type, at("SZ").reg({registryType, 100001}).state(-1)));
    EXPECT_FALSE(ask(type, at("SZ").reg({registryType, 100002}).state(-1)));
    EXPECT_TRUE(ask(type, at("SH").reg({registryType, 100001, 100002}).state(-1))) << "1096 is Shenzhen only";
    // There is no detail, so the exclusion cannot be the reason for the false answer. For 1008 the
    // neighbour is 100001, which must not stand in for 100002.
    EXPECT_FALSE(ask(type, at("SZ").reg({registryType - 1}))) << "wrong registry type";
  }
}

// "plain, or (registry N and not rule 1097)": state -1 of registry 100011 excludes N only.
TEST_F(StockTypeRulesTest, ExcludedByRule1097) {
  // The two registry types play different parts: plain makes the rule hold whatever 1097 says,
  // while excludable counts only when 1097 is false.
  struct Case {
    int type;
    int plain;  // 0: none
    int excludable;
  };
  // Many rows come in pairs that differ only in the plain term: 1016 is 127 or 10011, 1018 is
  // 10011 alone. In 1034 the small number is the excludable one, 151, and 10016 is plain, the
  // reverse of the other rows that have both.
  const Case rows[] = {{1016, 127, 10011}, {1018, 0, 10011},   {1019, 129, 10012}, {1021, 0, 10012},
                       {1025, 136, 10018}, {1027, 0, 10018},   {1028, 134, 10014}, {1030, 0, 10014},
                       {1031, 115, 10013}, {1033, 0, 10013},   {1034, 10016, 151}, {1035, 135, 10019},
                       {1037, 0, 10019},   {1038, 149, 10015}, {1040, 0, 10015},   {1066, 0, 100016},
                       {1085, 101, 10004}};
  for (const Case& c : rows) {
    SCOPED_TRACE(c.type);
    // The checks that follow vary one condition at a time. 100011 in state -2 does not exclude,
    // nor does state -1 without 100011; only the two together do.
    EXPECT_TRUE(ask(c.type, at("SH").reg({c.excludable})));
    EXPECT_TRUE(ask(c.type, at("SH").reg({c.excludable, 100011}).state(-2)));
    EXPECT_TRUE(ask(c.type, at("SH").reg({c.excludable}).state(-1)));
    EXPECT_FALSE(ask(c.type, at("SH").reg({c.excludable, 100011}).state(-1)));
    // Both neighbours are registered and there is no detail, so a false answer here comes from the
    // registry numbers and not from the exclusion.
    EXPECT_FALSE(ask(c.type, at("SH").reg({c.excludable - 1, c.excludable + 1})));
    // Without this guard the 0 that marks a missing plain term would be registered as a type, and
    // the rule would be expected to hold on it.
    if (c.plain != 0) {
      // The exclusion is in force, since 100011 and state -1 are both set, and the rule still has
      // to hold through the plain term alone.
      EXPECT_TRUE(ask(c.type, at("SH").reg({c.plain, 100011}).state(-1)));
    }
  }
}

TEST_F(StockTypeRulesTest, FixedMarketRows) {
  // 1041 joins 1042 (126 under SH) and 1043 (100017 under SZ), 1072 joins 1073 (141 under SH) and
  // 1074 (10051 under SZ), and 1105 joins 1103 and 1104. The exclusion by 1097 follows the caller
  // instead: in the 1074 row on SH, 10051 lies under SZ while 100011 and the detail lie under SH,
  // and the answer is false. 1056 needs a share market and then fails if either 1055 or 142 under
  // SH holds.
  check({
      {1041, T, at("XX").regSH(126), "126 under SH"},
      {1041, T, at("XX").regSZ(100017), "100017 under SZ"},
      {1041, F, at("XX").regSZ(126).regSH(100017), "markets swapped"},
      {1042, T, at("SZ").regSH(126), "caller's market plays no part"},
      {1042, F, at("XX").reg({126}), "asked under SH, not the caller's market"},
      {1043, T, at("SH").regSZ(100017), ""},
      {1043, F, at("XX").reg({100017}), ""},
      {1072, T, at("XX").regSH(141), ""},
      {1072, T, at("XX").regSZ(10051), ""},
      {1072, F, at("SZ").regSZ(10051).reg({100011}).state(-1), "10051 excluded by 1097"},
      {1073, T, at("XX").regSH(141), ""},
      {1073, F, at("XX").regSZ(141), ""},
      {1074, T, at("XX").regSZ(10051), ""},
      {1074, F, at("SH").regSZ(10051).reg({100011}).state(-1), ""},
      {1074, F, at("XX").regSH(10051), ""},
      {1103, T, at("XX").regSH(171), ""},
      {1103, F, at("XX").regSZ(171), ""},
      {1104, T, at("XX").regSZ(10038), ""},
      {1104, F, at("XX").regSH(10038), ""},
      {1105, T, at("XX").regSH(171), ""},
      {1105, T, at("XX").regSZ(10038), ""},
      {1105, F, at("XX").reg({171, 10038}), ""},
      {1056, T, at("SH"), "a share market outside 1055 and 142"},
      {1056, T, at("SZ"), ""},
      {1056, F, at("SZ").reg({100035}), "excluded by rule 1055"},
      {1056, F, at("SZ").regSH(142), "excluded by 142 under SH"},
      {1056, T, at("SZ").reg({142}), "142 counts only under SH"},
      {1056, F, at("sh"), "exact market"},
  });
}

TEST_F(StockTypeRulesTest, MarketRows) {
  // Market names are compared whole and with case, so "sh", "SHO" and "Bank" are near misses for
  // "SH" and "BANK". Registry 100024 shows how a market can qualify a type: 1060 accepts it only
  // on SH and 1061 only on SZ, so 1059, which holds through either, is false for it on XX. Rule
  // 1065 takes the same 100024 on XX, as RegistryAlternatives shows.
  check({
      {1001, T, at("SH"), ""},
      {1001, T, at("SZ"), ""},
      {1001, F, at("sh"), ""},
      {1001, F, at("SHO"), ""},
      {1148, T, at("SH"), ""},
      {1148, F, at("SZ"), ""},
      {1148, F, at("sh"), ""},
      {1149, T, at("SZ"), ""},
      {1149, F, at("SH"), ""},
      {1149, F, at("Sz"), ""},
      {1055, T, at("SH").reg({100035}), ""},
      {1055, T, at("SZ").reg({100035}), ""},
      {1055, F, at("HGT").reg({100035}), ""},
      {1501, T, at("SHO"), ""},
      {1501, F, at("SH"), ""},
      {1601, T, at("NEEQ"), ""},
      {1601, F, at("neeq"), ""},
      {1701, T, at("HGT"), ""},
      {1701, F, at("SGT"), ""},
      {1901, T, at("SGT"), ""},
      {1901, F, at("HGT"), ""},
      {1990, T, at("YHJ"), ""},
      {1990, T, at("BANK"), ""},
      {1990, F, at("Bank"), ""},
      {1991, T, at("OTC"), ""},
      {1991, F, at("OF"), ""},
      {1065, T, at("OF"), "market OF as a whole"},
      {1065, F, at("OTC"), ""},
      {1060, T, at("SH").reg({100024}), ""},
      {1060, F, at("SZ").reg({100024}), ""},
      {1061, T, at("SZ").reg({100024}), ""},
      {1061, F, at("SH").reg({100024}), ""},
      {1059, T, at("SZ").reg({100024}), "through 1061"},
      {1059, T, at("SH").reg({100024}), "through 1060"},
      {1059, F, at("XX").reg({100024}), ""},
  });
}

TEST_F(StockTypeRulesTest, NameRules) {
  // With registry 100003: which of 1011 (ST), 1012 (*ST), 1013 (S), 1014 (SST), 1015 (S*ST), 1174 (*) hold.
  struct Case {
    const char* name;
    bool st, starST, s, sst, sStarST, star;
  };
  // At most one column is true in a row, so the rules must not overlap. 1013 needs an S that is
  // not followed by S, T or *, which is why "Sample" holds and "SS", "S*" and "ST Sample" do not.
  // 1174 takes a leading * unless the name goes on with ST: "*S" and "*St" hold, "*ST Sample"
  // belongs to 1012. Case matters, and an empty name matches none.
  const Case cases[] = {
      {"ST Sample", T, F, F, F, F, F},  {"*ST Sample", F, T, F, F, F, F}, {"S*ST Sample", F, F, F, F, T, F},
      {"SST Sample", F, F, F, T, F, F}, {"S Sample", F, F, T, F, F, F},   {"S", F, F, T, F, F, F},
      {"*", F, F, F, F, F, T},          {"*S", F, F, F, F, F, T},         {"* Sample", F, F, F, F, F, T},
      {"SS", F, F, F, F, F, F},         {"S*", F, F, F, F, F, F},         {"st", F, F, F, F, F, F},
      {"", F, F, F, F, F, F},           {"Sample", F, F, T, F, F, F},     {"*St", F, F, F, F, F, T},
      {"Pudong", F, F, F, F, F, F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("name \"") + c.name + "\"");
    // One instrument is put to all six rules, so a name accepted by two of them fails here.
    const Instrument share = at("SZ").reg({100003}).named(c.name);
    EXPECT_EQ(ask(1011, share), c.st);
    EXPECT_EQ(ask(1012, share), c.starST);
    EXPECT_EQ(ask(1013, share), c.s);
    EXPECT_EQ(ask(1014, share), c.sst);
    EXPECT_EQ(ask(1015, share), c.sStarST);
    EXPECT_EQ(ask(1174, share), c.star);
    EXPECT_FALSE(ask(1011, at("SZ").reg({100002}).named(c.name))) << "needs registry 100003";
  }
  // 1075 repeats the ST test for registry 100016, and 1058 looks for a leading N with 100001 or
  // 100002. 10001 needs one of those two types and then either a detail with state at most 10 or a
  // name starting with N. State 11 alone fails, state 11 with "N Sample" holds, and without a
  // detail only the name is left.
  check({
      {1075, T, at("SZ").reg({100016}).named("ST Bond"), ""},
      {1075, F, at("SZ").reg({100003}).named("ST Bond"), ""},
      {1058, T, at("SH").reg({100001}).named("N Sample"), ""},
      {1058, T, at("SH").reg({100002}).named("N"), ""},
      {1058, F, at("SH").reg({100001}).named("n Sample"), ""},
      {1058, F, at("SH").reg({100003}).named("N Sample"), ""},
      {10001, T, at("SH").reg({100001}).state(10), "state at most 10"},
      {10001, T, at("SH").reg({100002}).state(-1), ""},
      {10001, F, at("SH").reg({100001}).state(11), "state above 10, no N"},
      {10001, T, at("SH").reg({100001}).state(11).named("N Sample"), ""},
      {10001, T, at("SH").reg({100001}).named("N"), "no detail: the name decides"},
      {10001, F, at("SH").reg({100001}), "no detail, no N"},
      {10001, F, at("SH").reg({100003}).state(0), ""},
  });
}

TEST_F(StockTypeRulesTest, StateCodeRows) {
  // Rows for a rule mostly change one input at a time. A missing detail fails every state test,
  // even for 1117, which otherwise accepts any SZ instrument in state -2. Some rules have a way
  // round the detail: 1068 holds on registry 160 alone, and needs SZ and state -1 only for 100016.
  // In the 1067 rows the trade date is 20240614, one day before the default today, so the event
  // date must not be compared with today.
  check({
      {1062, T, at("SH").reg({159}).state(-1), ""},
      {1062, T, at("SH").reg({160}).state(-1), ""},
      {1062, T, at("SZ").reg({100003}).state(-1), ""},
      {1062, F, at("SH").reg({100003}).state(-1), "100003 counts only on SZ"},
      {1062, F, at("SH").reg({159}).state(-2), ""},
      {1062, F, at("SH").reg({159}), "no detail"},
      {1068, T, at("XX").reg({160}), ""},
      {1068, T, at("SZ").reg({100016}).state(-1), ""},
      {1068, F, at("SH").reg({100016}).state(-1), ""},
      {1068, F, at("SZ").reg({100016}).state(0), ""},
      {1096, T, at("SZ").reg({100001}).state(-1), ""},
      {1096, T, at("SZ").reg({100002}).state(-1), ""},
      {1096, F, at("SH").reg({100001}).state(-1), ""},
      {1096, F, at("SZ").reg({100001}), "no detail"},
      {1097, T, at("XX").reg({100011}).state(-1), ""},
      {1097, F, at("XX").reg({100011}).state(-2), ""},
      {1097, F, at("XX").reg({100011}), "no detail"},
      {1102, T, at("SH").reg({100003}).marks(1), ""},
      {1102, T, at("SH").reg({100003}).marks(5), ""},
      {1102, F, at("SH").reg({100003}).marks(0), ""},
      {1102, F, at("SH").reg({100003}), "no detail"},
      {1117, T, at("SZ").state(-2), "any SZ instrument in state -2"},
      {1117, T, at("SH").reg({187}).state(-2), ""},
      {1117, F, at("SZ").state(-1), ""},
      {1117, F, at("SH").state(-2), ""},
      {1117, F, at("SZ"), "no detail"},
      {1141, T, at("XX").state(-4), ""},
      {1141, F, at("XX").state(-3), ""},
      {1141, F, at("XX"), "no detail, no 197"},
      {1151, T, at("XX").state(-4).expire("10000002"), ""},
      {1151, F, at("XX").state(-3).expire("10000002"), ""},
      {1151, F, at("XX").state(-4).expire("10000001"), ""},
      {1173, T, at("XX").reg({278}).state(-1), ""},
      {1173, F, at("XX").reg({278}).state(0), ""},
      {1173, F, at("XX").reg({277}).state(-1), ""},
      {1170, T, at("XX").reg({100016}), ""},
      {1170, F, at("XX").reg({100016, 100080}), ""},
      {1067, T, at("SZ").reg({100016}).event("20240614"), "event date equals the trade date"},
      {1067, F, at("SZ").reg({100016}).event("20240613"), ""},
      {1067, F, at("SZ").reg({100016}), "no detail"},
      {1067, F, at("SZ").reg({100015}).event("20240614"), ""},
  });
}

TEST_F(StockTypeRulesTest, ClassDigitRows) {
  // The text form of the default day in Instrument. The rows below compare state dates with it and
  // never call on().
  const std::string today = "20240615";
  // The expire date doubles as a class code when it has eight characters and a year before 1970:
  // 19699992 counts, 19700002 does not. The last digit is the class. With class 1 on SZ, state 0
  // gives 1125, state -1 gives 1131 if the state date is today and 1128 if not, and state -3 gives
  // 1134. Class 0 repeats this as 1137, 1143, 1140 and 1146. Class 2 is 1150, on any market.
  // 20240101 ends in 1 but is an ordinary date, so 1125 is false.
  check({
      {1125, T, at("SZ").expire("10000001").state(0), ""},
      {1125, F, at("SZ").expire("10000001").state(-1), ""},
      {1125, F, at("SH").expire("10000001").state(0), ""},
      {1125, F, at("SZ").expire("10000000").state(0), ""},
      {1125, F, at("SZ").expire("20240101").state(0), "a date is no class code"},
      {1125, F, at("SZ").expire("1000001").state(0), "seven characters"},
      {1124, T, at("SZ").expire("10000001"), "through 1125"},
      {1128, T, at("SZ").expire("10000001").state(-1).stateDate("20240614"), ""},
      {1128, F, at("SZ").expire("10000001").state(-1).stateDate(today), ""},
      {1131, T, at("SZ").expire("10000001").state(-1).stateDate(today), ""},
      {1131, F, at("SZ").expire("10000001").state(-1).stateDate("20240614"), ""},
      {1131, F, at("SZ").expire("10000001").state(0).stateDate(today), ""},
      {1127, T, at("SZ").expire("10000001").state(-1), "through 1128"},
      {1130, T, at("SZ").expire("10000001").state(-1).stateDate(today), "through 1131"},
      {1134, T, at("SZ").expire("10000001").state(-3), ""},
      {1134, F, at("SZ").expire("10000000").state(-3), ""},
      {1133, T, at("SZ").expire("10000001").state(-3), "through 1134"},
      {1137, T, at("SZ").expire("10000000"), ""},
      {1137, F, at("SZ").expire("10000000").state(-1), ""},
      {1137, F, at("SZ").expire("10000001"), ""},
      {1136, T, at("SZ").expire("10000000"), "through 1137"},
      {1136, T, at("HGT").expire("10000002"), "through 1150, any market"},
      {1136, F, at("SH").expire("10000000"), ""},
      {1138, T, at("NEEQ").expire("10000002"), ""},
      {1138, F, at("SZ").expire("10000000"), ""},
      {1140, T, at("SZ").expire("10000000").state(-1).stateDate("20240101"), ""},
      {1140, F, at("SZ").expire("10000000").state(-1).stateDate(today), ""},
      {1139, T, at("SZ").expire("10000000").state(-1), "through 1140"},
      {1143, T, at("SZ").expire("10000000").state(-1).stateDate(today), ""},
      {1143, F, at("SZ").expire("10000001").state(-1).stateDate(today), ""},
      {1142, T, at("SZ").expire("10000000").state(-1).stateDate(today), "through 1143"},
      {1146, T, at("SZ").expire("10000000").state(-3), ""},
      {1146, F, at("SZ").expire("10000000").state(-1), ""},
      {1145, T, at("SZ").expire("10000000").state(-3), "through 1146"},
      {1144, T, at("XX").reg({159}).expire("10000002"), ""},
      {1144, T, at("XX").reg({160}).expire("10000002"), ""},
      {1144, F, at("XX").reg({159}).expire("10000001"), ""},
      {1147, T, at("XX").reg({167}).expire("10000002"), ""},
      {1147, F, at("XX").reg({166}).expire("10000002"), ""},
      {1150, T, at("XX").expire("19699992"), ""},
      {1150, F, at("XX").expire("19700002"), ""},
      {1150, F, at("XX").expire("100000002"), "nine characters"},
      {1150, F, at("XX"), "no detail"},
      {1152, T, at("SH").reg({159}).state(-1).expire("10000002"), ""},
      {1152, F, at("SZ").reg({159}).state(-1).expire("10000002"), ""},
      {1152, F, at("SH").reg({159}).state(0).expire("10000002"), "1062 fails"},
      {1153, T, at("XX").reg({167}).expire("10000002"), ""},
      {1153, F, at("XX").reg({167}).expire("10000001"), ""},
      {1154, T, at("XX").reg({101}).expire("10000002"), ""},
      {1154, F, at("XX").reg({167}).expire("10000002"), ""},
      {1155, T, at("SH").reg({160}).expire("10000002"), ""},
      {1155, F, at("SZ").reg({160}).expire("10000002"), ""},
      {1155, F, at("SH").reg({100016}).state(-1).expire("10000002"), "1068 needs SZ for 100016"},
  });
}

TEST_F(StockTypeRulesTest, OneYearAhead) {
  // The bound is today with 1 added to the year, and the expire date must be smaller as text. For
  // 20240615 the bound is 20250615, so 20250614 holds and 20250615 does not. An empty date sorts
  // before everything and therefore holds. 29 February gives 20250229, a day that is not in the
  // calendar; it is not corrected, and 20250301 is past it. 1045 asks 137, 1046 asks 100010, and
  // 1044 accepts either, with the exclusion by 1097 applying to 137 there too.
  check({
      {1045, T, at("SH").reg({137}).expire("20250614"), "the day before one year on"},
      {1045, F, at("SH").reg({137}).expire("20250615"), "the same day one year on"},
      {1045, T, at("SH").reg({137}).expire(""), "an empty expire date"},
      {1045, F, at("SH").reg({137}), "no detail"},
      {1045, F, at("SH").reg({100010}).expire("20240101"), ""},
      {1045, T, at("SH").reg({137}).expire("20241230").on(20231231), "year end"},
      {1045, F, at("SH").reg({137}).expire("20241231").on(20231231), ""},
      {1045, T, at("SH").reg({137}).expire("20250228").on(20240229), "29 February: compared with 20250229"},
      {1045, F, at("SH").reg({137}).expire("20250229").on(20240229), "the text 20250229 itself"},
      {1045, F, at("SH").reg({137}).expire("20250301").on(20240229), ""},
      {1046, T, at("SH").reg({100010}).expire("20240101"), ""},
      {1046, F, at("SH").reg({100010, 100011}).expire("20240101").state(-1), "excluded by 1097"},
      {1046, F, at("SH").reg({100010}).expire("20260101"), ""},
      {1044, T, at("SH").reg({137}).expire("20240101"), ""},
      {1044, T, at("SH").reg({100010}).expire("20240101"), ""},
      {1044, F, at("SH").reg({137, 100011}).expire("20240101").state(-1), "excluded by 1097"},
      {1044, F, at("SH").reg({136}).expire("20240101"), ""},
  });
}

TEST_F(StockTypeRulesTest, GoldRows) {
  // Two things decide on SHGE: whether the code carries (T+D), and which metal it names. 1801 to
  // 1804 take codes without (T+D), 1805 to 1807 codes with it, so no code here satisfies both
  // groups. mAu(T+D) counts for 1806, so the metal need not open the code. Case matters in the
  // metal, in the suffix and in the market.
  check({
      {1801, T, at("SHGE").code_("Au99.99"), ""},
      {1801, F, at("SHGE").code_("Au(T+D)"), ""},
      {1802, T, at("SHGE").code_("Au99.99"), ""},
      {1802, F, at("SHGE").code_("Ag99.99"), ""},
      {1802, F, at("SHGE").code_("Au(T+D)"), ""},
      {1803, T, at("SHGE").code_("Ag99.99"), ""},
      {1803, F, at("SHGE").code_("AG99.99"), ""},
      {1804, T, at("SHGE").code_("Pt99.95"), ""},
      {1804, F, at("SHFE").code_("Pt99.95"), ""},
      {1805, T, at("SHGE").code_("Au(T+D)"), ""},
      {1805, F, at("SHGE").code_("Au(t+d)"), ""},
      {1806, T, at("SHGE").code_("mAu(T+D)"), ""},
      {1806, F, at("SHGE").code_("Ag(T+D)"), ""},
      {1806, F, at("SHGE").code_("Au99.99"), ""},
      {1807, T, at("SHGE").code_("Ag(T+D)"), ""},
      {1807, F, at("SHGE").code_("Pt(T+D)"), ""},
      {1807, F, at("shge").code_("Ag(T+D)"), ""},
  });
}

TEST_F(StockTypeRulesTest, FuturesRows) {
  // A future is an instrument on one of the listed exchanges that is not registered as an option.
  // 2001 covers all five, 2004 leaves out CFFEX, and 2005 to 2008 and 2017 take one exchange each.
  // In the option rows only the registration is meant to turn the answer: cu2403C70000 on SHFE
  // fails 2006 because 100050 is registered for it under SFO. 2002 and 2003 also read the start of
  // the code, and "I" checks that a code shorter than the two letters is handled.
  check({
      {2001, T, at("SHFE").code_("cu2403"), ""},
      {2001, T, at("CFFEX").code_("IF2403"), ""},
      {2001, T, at("INE").code_("sc2404"), ""},
      {2001, F, at("SF").code_("cu2403"), "short spelling"},
      {2001, F, at("SHFE").code_("cu2403C70000").option(100050, "SFO"), "an option"},
      {2002, T, at("CFFEX").code_("IF2403"), ""},
      {2002, T, at("CFFEX").code_("IC2403"), ""},
      {2002, T, at("CFFEX").code_("IH2403"), ""},
      {2002, F, at("CFFEX").code_("IM2403"), ""},
      {2002, F, at("CFFEX").code_("I"), ""},
      {2002, F, at("IF").code_("IF2403"), ""},
      {2003, T, at("CFFEX").code_("T2406"), ""},
      {2003, F, at("CFFEX").code_("t2406"), ""},
      {2003, F, at("SHFE").code_("T2406"), ""},
      {2004, T, at("SHFE").code_("cu2403"), ""},
      {2004, T, at("DCE").code_("m2405"), ""},
      {2004, T, at("CZCE").code_("CF405"), ""},
      {2004, T, at("INE").code_("sc2404"), ""},
      {2004, F, at("CFFEX").code_("IF2403"), "CFFEX is not in 2004"},
      {2004, F, at("DCE").code_("m2405-C-3000").option(100052, "DFO"), ""},
      {2005, T, at("CFFEX").code_("IF2403"), ""},
      {2005, F, at("CFFEX").code_("IO2403-C-3500").option(100053, "IFO"), ""},
      {2005, F, at("IF").code_("IF2403"), ""},
      {2006, T, at("SHFE").code_("cu2403"), ""},
      {2006, F, at("SF").code_("cu2403"), ""},
      {2006, F, at("SHFE").code_("cu2403C70000").option(100050, "SFO"), ""},
      {2007, T, at("DCE").code_("m2405"), ""},
      {2007, F, at("DF").code_("m2405"), ""},
      {2008, T, at("CZCE").code_("CF405"), ""},
      {2008, F, at("ZF").code_("CF405"), ""},
      {2008, F, at("CZCE").code_("CF405C15000").option(100051, "ZFO"), ""},
      {2017, T, at("INE").code_("sc2404"), ""},
      {2017, F, at("INE").code_("sc2404C600").option(100058, "INE"), ""},
      {2017, F, at("SHFE").code_("sc2404"), ""},
  });
}

TEST_F(StockTypeRulesTest, FuturesCategoryAndGroup) {
  // Public types follow the value: 2009 to 2013 for category 1 to 5, and 2018 to 2022 for group 1
  // to 5. A new value needs both ranges to stay contiguous.
  for (int value = 1; value <= 5; ++value) {
    SCOPED_TRACE(value);
    // Runs from 0 to 6 to include one value on either side of the valid range. With value 3, type
    // 2011 must hold for category 3 and fail for the other six.
    for (int other = 0; other <= 6; ++other) {
      EXPECT_EQ(ask(2008 + value, at("DCE").code_("m2405").category(other)), other == value);
      EXPECT_EQ(ask(2017 + value, at("DCE").code_("m2405").group(other)), other == value);
    }
    // Here and in the option checks below, category or group has the matching value, so only the
    // market spelling or the option registration can make the answer false.
    EXPECT_FALSE(ask(2008 + value, at("DF").code_("m2405").category(value)));
    EXPECT_FALSE(ask(2017 + value, at("DF").code_("m2405").group(value)));
    EXPECT_FALSE(ask(2008 + value, at("DCE").code_("m2405-C-1").category(value).option(100052, "DFO")));
    EXPECT_FALSE(ask(2017 + value, at("DCE").code_("m2405-C-1").group(value).option(100052, "DFO")));
    EXPECT_FALSE(ask(2008 + value, at("DCE").code_("m2405"))) << "no detail";
  }
}

TEST_F(StockTypeRulesTest, DeliveryMonths) {
  // 2014 compares as text with today moved on one month, strictly: 20240615 gives 20240715,
  // 20241215 gives 20250115, and 20240131 gives 20240231, which is not corrected to a real day.
  // Unlike the expire date in OneYearAhead, an empty delivery date is false. 2015 compares only
  // the first six characters with today's 202406, so 20240601 holds although it has passed, and
  // "20240" is too short. 2016 is the same month test for the instruments of 2003.
  check({
      {2014, T, at("SHFE").delivery("20240714"), "before one month on"},
      {2014, F, at("SHFE").delivery("20240715"), "the same day one month on"},
      {2014, F, at("SHFE").delivery(""), "an empty delivery date"},
      {2014, F, at("CFFEX").delivery("20240620"), "commodity exchanges only"},
      {2014, F, at("SF").delivery("20240620"), ""},
      {2014, T, at("DCE").delivery("20250114").on(20241215), "December: compared with 15 January"},
      {2014, F, at("DCE").delivery("20250115").on(20241215), ""},
      {2014, T, at("CZCE").delivery("20240230").on(20240131), "31 January: compared with 20240231"},
      {2014, F, at("CZCE").delivery("20240231").on(20240131), ""},
      {2015, T, at("SHFE").delivery("20240601"), ""},
      {2015, T, at("CZCE").delivery("202406"), "six characters"},
      {2015, F, at("SHFE").delivery("20240701"), ""},
      {2015, F, at("SHFE").delivery("20230601"), ""},
      {2015, F, at("SHFE").delivery("20240"), "fewer than six characters"},
      {2015, F, at("SHFE").delivery(""), ""},
      {2015, F, at("CFFEX").delivery("20240620"), ""},
      {2016, T, at("CFFEX").code_("T2406").delivery("20240614"), ""},
      {2016, F, at("CFFEX").code_("IF2406").delivery("20240614"), ""},
      {2016, F, at("CFFEX").code_("T2409").delivery("20240913"), ""},
      {2016, F, at("SHFE").code_("T2406").delivery("20240614"), ""},
  });
}

TEST_F(StockTypeRulesTest, CombinationRows) {
  // The prefix has to be read as a whole: "SPC" also begins with SP, yet it belongs to 2302 and
  // not 2301. 2303 needs a second leg as well, so "SPD CF405" fails. The option test takes no
  // notice of the exchange, so a ZFO registration disqualifies a combination on DCE.
  check({
      {2301, T, at("DCE").code_("SP m2405&m2409"), ""},
      {2301, F, at("DCE").code_("SPC m2405&y2405"), ""},
      {2301, F, at("DF").code_("SP m2405&m2409"), ""},
      {2301, F, at("DCE").code_("SP m2405&m2409").option(100051, "ZFO"), "registered as an option"},
      {2302, T, at("DCE").code_("SPC m2405&y2405"), ""},
      {2302, F, at("DCE").code_("SP m2405&m2409"), ""},
      {2302, F, at("DCE").code_("SPC m2405&y2405").option(100058, "INE"), ""},
      {2303, T, at("CZCE").code_("SPD CF405&CF409"), ""},
      {2303, F, at("ZF").code_("SPD CF405&CF409"), ""},
      {2303, F, at("CZCE").code_("SPD CF405"), ""},
  });
}

TEST_F(StockTypeRulesTest, OptionRows) {
  // The option test ignores the caller's market: a ZFO option counts on every exchange.
  const auto zfo = [](const char* market) { return at(market).code_("o1").option(100051, "ZFO"); };
  // The helper's return type is deduced as a plain Instrument, so the chain is copied before its
  // temporary dies. Apart from the registration, the exchange decides: 4001 takes all five, 4003
  // leaves out CFFEX, and the others take one each. 100058 is looked up under "INE", the
  // exchange's own name, so "INEO" fails. 5000 holds for every 4001 option and also for anything
  // on SHO, where no registration is needed.
  check({
      {4001, T, zfo("CFFEX"), ""},
      {4001, T, zfo("INE"), ""},
      {4001, F, zfo("SF"), "short spelling"},
      {4001, F, zfo("SHO"), ""},
      {4001, F, at("SHFE").code_("o1"), "not an option"},
      {4002, T, zfo("CFFEX"), ""},
      {4002, F, zfo("SHFE"), ""},
      {4002, F, zfo("IF"), ""},
      {4003, T, zfo("SHFE"), ""},
      {4003, T, zfo("DCE"), ""},
      {4003, T, zfo("CZCE"), ""},
      {4003, T, zfo("INE"), ""},
      {4003, F, zfo("CFFEX"), "CFFEX is not in 4003"},
      {4004, T, zfo("CFFEX"), ""},
      {4004, F, zfo("DCE"), ""},
      {4005, T, zfo("SHFE"), ""},
      {4005, F, zfo("SF"), ""},
      {4006, T, zfo("DCE"), ""},
      {4006, F, zfo("DF"), ""},
      {4007, T, zfo("CZCE"), ""},
      {4007, F, zfo("ZF"), ""},
      {4008, T, zfo("INE"), ""},
      {4008, F, zfo("SHFE"), ""},
      {4005, T, at("SHFE").code_("o1").option(100050, "SFO"), ""},
      {4006, T, at("DCE").code_("o1").option(100052, "DFO"), ""},
      {4002, T, at("CFFEX").code_("o1").option(100053, "IFO"), ""},
      {4008, T, at("INE").code_("o1").option(100058, "INE"), ""},
      {4008, F, at("INE").code_("o1").option(100058, "INEO"), ""},
      {5000, T, at("SHO").code_("anything"), ""},
      {5000, T, zfo("CFFEX"), ""},
      {5000, F, zfo("IF"), ""},
      {5000, F, at("SHFE").code_("o1"), ""},
      {1501, T, zfo("SHO"), ""},
  });
}

TEST_F(StockTypeRulesTest, ForeignAndOverseasRows) {
  // Each of these types stands for exactly one market. The number also tells the group: below
  // 90000 the market belongs to 80001 as well, from 90000 on it does not.
  const std::pair<int, const char*> own[] = {
      {80002, "HKIF"}, {80003, "LME"}, {80004, "NYMEX"}, {80005, "CBOT"},   {80006, "NYBOT"}, {80007, "TOCOM"},
      {80008, "MYX"},  {80009, "CME"}, {80010, "IPE"},   {80012, "DGCX"},   {80013, "EUREX"}, {80014, "LIFFE"},
      {80015, "MGEX"}, {80016, "MX"},  {80017, "OSE"},   {80018, "SGX-A"},  {80019, "SGX-B"}, {80020, "TSE"},
      {80021, "WCE"},  {80601, "ASX"}, {90002, "SGX"},   {90003, "GLOBEX"},
  };
  for (const auto& [type, market] : own) {
    EXPECT_TRUE(ask(type, at(market))) << type << " " << market;
    // WP belongs to both groups but has no type of its own in the table, so a rule that tested its
    // group instead of its market would wrongly hold here.
    EXPECT_FALSE(ask(type, at("WP"))) << type;
    // CME, type 80009, must therefore hold for 80001, while SGX, type 90002, must not.
    EXPECT_EQ(ask(80001, at(market)), type < 90000) << market;
  }
  // Covers what the table cannot: markets such as COMEX and YSWP that belong to 80001 without a
  // type of their own, and WP, which is in both 80001 and 90001. LIFFE-US and OSE-OS check that a
  // market is compared whole and not by its beginning, and SGX-A that it does not count as SGX for
  // 90001.
  check({
      {80001, T, at("COMEX"), "no type of its own"},
      {80001, T, at("YSWP"), ""},
      {80001, T, at("WP"), ""},
      {80001, F, at("GLOBEX"), ""},
      {80001, F, at("NASDAQ"), ""},
      {80014, F, at("LIFFE-US"), ""},
      {80017, F, at("OSE-OS"), ""},
      {90001, T, at("WP"), ""},
      {90001, T, at("GLOBEX"), ""},
      {90001, T, at("NASDAQ"), ""},
      {90001, T, at("NYSE"), ""},
      {90001, F, at("CME"), ""},
      {90001, F, at("SGX-A"), ""},
  });
}

}  // namespace
}  // namespace ttservice
