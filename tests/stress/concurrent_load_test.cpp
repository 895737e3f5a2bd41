// Loads beside readers: many threads loading while others ask, every answer
// checked; replacing reloads again and again keep memory flat.
#include <lua.hpp>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "../support/two_data_folders.h"
#include "bindings/lua/module/rules_module.h"
#include "memory_growth.h"
#include "ttdatacenter/data_folder.h"
#include "ttinstrument/instrument_detail.h"
#include "ttservice/calc_overdue.h"
#include "ttservice/i_data_center.h"
#include "ttservice/operation_type.h"
#include "ttservice/stock_type.h"
#include "ttservice/trader_center.h"
#include "ttservice/trading_unit.h"
#include "ttutils/clock.h"
#include "ttutils/singleton.h"

namespace ttservice {
namespace {

// Three questions whose answers the bundled data change.
struct Answers {
  int boardUnit;   // getTradeMinUnit SH 688981 buy: 100 without data, 200 with
  bool typed;      // isTypedStock 1002 SH 600000: false without data, true with
  int occupation;  // 1-day repo on 2024-09-27, before the National Day closure
  bool operator==(const Answers& o) const {
    return boardUnit == o.boardUnit && typed == o.typed && occupation == o.occupation;
  }
};

Answers ask() {
  return Answers{getTradeMinUnit("SH", "688981", OPT_BUY), isTypedStock(1002, "SH", "600000", ""),
                 CSingletonT<SCalcOverdue>::instance()->getCapOccupationDaysBycode("SH", "204001", "20240927")};
}

// loadData of the bundled folder in a fresh state: whether it loaded.
bool luaLoad() {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  preloadRulesModule(L);
  const bool ran = luaL_dostring(L, "return require('ttservice').loadData('" TTSERVICE_DATA_DIR "')") == 0;
  const bool loaded = ran && lua_toboolean(L, 1) != 0;
  if (!ran || (!loaded && lua_tostring(L, 2) == nullptr)) std::fprintf(stderr, "loadData raised or said nothing\n");
  lua_close(L);
  return loaded;
}

// One run in a process of its own: 8 states call loadData at once beside 4
// readers. Answers its exit status: 0 when at most one load succeeded and
// every answer was the one without data or the one with.
int loadersBesideReaders() {
  utils::setFixedTime(1727438400.0);  // 2024-09-27 12:00 UTC
  const Answers before = ask();
  std::atomic<int> loads{0};
  std::atomic<int> loadersDone{0};
  std::atomic<int> wrong{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&] {
      while (!go.load()) std::this_thread::yield();
      for (int rounds = 0; loadersDone.load() < 8 || rounds < 200; ++rounds) {
        const Answers a = ask();
        if (a.boardUnit != 100 && a.boardUnit != 200) {
          std::fprintf(stderr, "board unit %d\n", a.boardUnit);
          ++wrong;
        }
        if (a.occupation != before.occupation && a.occupation != 8) {
          std::fprintf(stderr, "occupation days %d (%d without data)\n", a.occupation, before.occupation);
          ++wrong;
        }
      }
    });
  }
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([&] {
      while (!go.load()) std::this_thread::yield();
      if (luaLoad()) ++loads;
      ++loadersDone;
    });
  }
  go = true;
  for (std::thread& t : threads) t.join();
  const Answers after = ask();
  const Answers loaded{200, true, 8};
  if (loads.load() > 1) std::fprintf(stderr, "%d loads succeeded\n", loads.load());
  if (wrong.load() != 0) std::fprintf(stderr, "%d wrong answers\n", wrong.load());
  if (!(after == loaded))
    std::fprintf(stderr, "after the loads: %d %d %d\n", after.boardUnit, after.typed, after.occupation);
  return loads.load() <= 1 && wrong.load() == 0 && after == loaded ? 0 : 1;
}

TEST(ConcurrentLoads, EightLoadersBesideFourReadersLoadOnceAndAnswerRight) {
  for (int run = 0; run < 12; ++run) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) _exit(loadersBesideReaders());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "run " << run << " ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "run " << run;
  }
}

namespace fs = std::filesystem;

// A data folder whose one instrument, SH 600000, has `unit` as its trade
// unit and its name, and belongs to registry type `type`.
std::string writeFolder(const std::string& name, int unit, int type) {
  const std::string folder = ::testing::TempDir() + "concurrent_load_" + std::to_string(::getpid()) + "_" + name;
  fs::create_directories(folder);
  std::ofstream(folder + "/stocktypes.csv") << "stock," << type << ",SH,600000\n";
  std::ofstream(folder + "/instruments.csv") << "market,code,name,tradeUnit\nSH,600000," << unit << "," << unit << "\n";
  std::ofstream(folder + "/calendar.txt") << "2024-09-26\n2024-09-27\n2024-10-08\n";
  return folder;
}

// Replacing reloads beside readers: a reader's detail is always one whole
// detail of one of the two folders, and memory stays flat.
TEST(ConcurrentLoads, ReplacingReloadsBesideReadersKeepAnswersWholeAndMemoryFlat) {
  DataFolder folders[2];
  folders[0].folder = writeFolder("a", 100, 1);
  folders[1].folder = writeFolder("b", 200, 2);
  for (DataFolder& f : folders) f.replace = true;
  ASSERT_TRUE(loadDataFolder(folders[0]).isSuccess());

  std::atomic<bool> done{false};
  std::atomic<long> wrong{0};
  std::atomic<long> asked{0};
  std::vector<std::thread> readers;
  for (int i = 0; i < 4; ++i) {
    readers.emplace_back([&] {
      while (!done.load()) {
        const boost::shared_ptr<IDataCenter> center = TraderCenter::instance()->getDataCenter();
        const boost::shared_ptr<InstrumentDetail> detail =
            center ? center->getInstrumentDetail("SH", "600000") : nullptr;
        if (!detail || (detail->tradeUnit != 100 && detail->tradeUnit != 200) ||
            detail->name != std::to_string(detail->tradeUnit)) {
          ++wrong;
        }
        const int unit = getStockTradeUnit("SH", "600000");
        if (unit != 100 && unit != 200) ++wrong;
        isTypedStock(1002, "SH", "600000", "");
        ++asked;
      }
    });
  }
  const long growth = testing_stress::growthAfterWarmUp(1000 / testing_stress::kSoakDivisor,
                                                        9000 / testing_stress::kSoakDivisor, [&](long i) {
                                                          const TTError error = loadDataFolder(folders[i % 2]);
                                                          ASSERT_TRUE(error.isSuccess()) << error.errorMsg();
                                                        });
  done = true;
  for (std::thread& t : readers) t.join();
  std::printf("RSS growth over reloads 1,000..10,000 beside %ld reads: %ld bytes\n", asked.load(), growth);
  EXPECT_EQ(wrong.load(), 0);
  if (testing_stress::kGrowthIsMeasured) {
    EXPECT_LT(growth, 2 * testing_stress::kMegabyte) << growth << " bytes";
  }
  for (const DataFolder& f : folders) fs::remove_all(f.folder);
}

// Whether `answer` is the one of folder A or of folder B.
template <typename T>
bool oneOf(const T& answer, const T& a, const T& b) {
  return answer == a || answer == b;
}

// A Lua state with the module, and a function that answers the repo days and
// the HGT unit of the two folders.
struct LuaAsker {
  lua_State* L = luaL_newstate();
  LuaAsker() {
    luaL_openlibs(L);
    preloadRulesModule(L);
    luaL_dostring(
        L,
        "local t = require('ttservice') return function() return "
        "t.getCapOccupationDaysBycode('SH', '204001', 20240926), t.getTradeMinUnit('HGT', '00700', t.OPT_BUY) "
        "end");
  }
  ~LuaAsker() { lua_close(L); }
  std::pair<int, int> ask() {
    lua_pushvalue(L, 1);
    lua_call(L, 0, 2);
    const std::pair<int, int> answers(static_cast<int>(lua_tointeger(L, -2)), static_cast<int>(lua_tointeger(L, -1)));
    lua_pop(L, 2);
    return answers;
  }
};

// Reloads alternating two folders beside readers of every kind: every
// answer is A's or B's, none mixes the registry of one load with the
// details or the calendar of the other.
TEST(ConcurrentLoads, EveryAnswerBesideAlternatingReloadsIsOneFoldersWhole) {
  using testing_folders::Answers;
  const DataFolder folders[2] = {testing_folders::writeFolder(false), testing_folders::writeFolder(true)};
  ASSERT_TRUE(loadDataFolder(folders[1]).isSuccess());
  const Answers b = testing_folders::ask();
  ASSERT_TRUE(loadDataFolder(folders[0]).isSuccess());
  const Answers a = testing_folders::ask();
  ASSERT_NE(a.repoDays, b.repoDays);
  ASSERT_NE(a.hgtUnit, b.hgtUnit);
  ASSERT_NE(a.repoTypes, b.repoTypes);
  ASSERT_NE(a.wednesdayPhase, b.wednesdayPhase);

  std::atomic<bool> done{false};
  std::atomic<long> wrong{0};
  std::atomic<long> asked{0};
  auto reader = [&](std::function<bool()> askOnce) {
    return std::thread([&, askOnce] {
      while (!done.load()) {
        if (!askOnce()) ++wrong;
        ++asked;
      }
    });
  };
  std::vector<std::thread> readers;
  readers.push_back(reader([&] {
    return oneOf(CSingletonT<SCalcOverdue>::instance()->getCapOccupationDaysBycode("SH", "204001", "20240926"),
                 a.repoDays, b.repoDays);
  }));
  readers.push_back(reader([&] { return oneOf(getTradeMinUnit("HGT", "00700", OPT_BUY), a.hgtUnit, b.hgtUnit); }));
  readers.push_back(reader([&] { return oneOf(stockTypesOf("SH", "204001", ""), a.repoTypes, b.repoTypes); }));
  readers.push_back(reader([&] {
    const boost::shared_ptr<IDataCenter> center = TraderCenter::instance()->getDataCenter();
    return oneOf(center->getNextTradeDate("20240924"), a.nextAfterTuesday, b.nextAfterTuesday) &&
           oneOf(center->isTradeDate("SH", "20240925"), a.wednesdayTrades, b.wednesdayTrades) &&
           oneOf(center->isTradeDate("SHFE", "20240925"), a.shfeWednesday, b.shfeWednesday);
  }));
  readers.push_back(
      reader([&] { return oneOf(testing_folders::wednesdayPhase(), a.wednesdayPhase, b.wednesdayPhase); }));
  readers.emplace_back([&] {
    LuaAsker lua;
    while (!done.load()) {
      const std::pair<int, int> answers = lua.ask();
      // Two calls of the script: each answers from one load.
      if (!oneOf(answers.first, a.repoDays, b.repoDays) || !oneOf(answers.second, a.hgtUnit, b.hgtUnit)) ++wrong;
      ++asked;
    }
  });
  const int reloads = 2000 / static_cast<int>(testing_stress::kSoakDivisor);
  for (int i = 1; i <= reloads; ++i) {
    const TTError error = loadDataFolder(folders[i % 2]);
    ASSERT_TRUE(error.isSuccess()) << error.errorMsg();
  }
  done = true;
  for (std::thread& t : readers) t.join();
  std::printf("%d reloads beside %ld answers\n", reloads, asked.load());
  EXPECT_EQ(wrong.load(), 0) << "of " << asked.load();
  for (const DataFolder& f : folders) fs::remove_all(f.folder);
}

// A child forked while another thread loads can load and answer: the fork
// waits for the load lock and the publishing machinery's, and holds them
// across.
TEST(ConcurrentLoads, AChildForkedDuringALoadLoadsAndAnswers) {
#ifdef TTSERVICE_TESTS_SANITIZED
  // The sanitizers' own allocators may be locked by another thread at the
  // fork (their runtime's limit, seen as a child waiting inside operator new).
  GTEST_SKIP() << "a fork beside allocating threads and a sanitizer do not mix";
#endif
  const DataFolder folders[2] = {testing_folders::writeFolder(false), testing_folders::writeFolder(true)};
  std::atomic<bool> done{false};
  std::thread loader([&] {
    for (int i = 0; !done.load(); ++i) loadDataFolder(folders[i % 2]);
  });
  for (int run = 0; run < 40; ++run) {
    std::this_thread::sleep_for(std::chrono::microseconds(300 * (run % 7)));
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      const bool loaded = loadDataFolder(folders[1]).isSuccess();
      _exit(loaded && testing_folders::ask().repoDays > 0 ? 0 : 1);
    }
    int status = 0;
    pid_t ended = 0;
    for (int waited = 0; waited < 1000 && ended == 0; ++waited) {
      ended = waitpid(child, &status, WNOHANG);
      if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (ended == 0) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      ADD_FAILURE() << "run " << run << ": the child hung";
      continue;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "run " << run;
  }
  done = true;
  loader.join();
  for (const DataFolder& f : folders) fs::remove_all(f.folder);
}

}  // namespace
}  // namespace ttservice
