// Reloads of a data folder with 300,000 instrument details beside 16
// threads, 8 asking without pause and 8 that asked once and wait: how much
// heap stays in use after 100 reloads, in copies of the data (an old
// generation is freed when its last reader lets go, and idle threads keep
// none), and the worst time a reader's call took while loads ran, beside the
// same call's worst with no load running, in one run.
//
//   build/release/bench/loads/reload_bench [reloads]
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ttdatacenter/data_folder.h"
#include "ttservice/operation_type.h"
#include "ttservice/stock_type.h"
#include "ttservice/trading_unit.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kInstruments = 300000;

// Heap bytes in use, every arena and mapped block counted.
double liveBytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

// The bundled folder with its details replaced by kInstruments rows of
// codes no exchange has issued.
std::string writeFolder() {
  std::string folder = fs::temp_directory_path().string() + "/reload_bench_" + std::to_string(::getpid());
  fs::create_directories(folder);
  for (const char* name : {"stocktypes.csv", "calendar.txt", "calendar_provisional.txt", "closures.csv"}) {
    fs::copy_file(std::string(TTSERVICE_DATA_DIR) + "/" + name, folder + "/" + name,
                  fs::copy_options::overwrite_existing);
  }
  std::ofstream details(folder + "/instruments.csv");
  details << "market,code,name,tradeUnit,stateCode,stateDate,eventDate,expireDate,markCount\n";
  for (int i = 0; i < kInstruments; ++i) {
    details << "XB,Z" << i << ",instrument " << i << ",100,0,20240101,20240102,20991231,0\n";
  }
  return folder;
}

// One reader's worst call, in nanoseconds, over the calls it made until `stop`.
long long worstCall(const std::atomic<bool>& stop) {
  long long worst = 0;
  for (unsigned i = 0; !stop.load(std::memory_order_relaxed); ++i) {
    const std::string code = "Z" + std::to_string(i % kInstruments);
    const Clock::time_point start = Clock::now();
    const int unit = ttservice::getTradeMinUnit("XB", code, ttservice::OPT_BUY);
    const bool typed = ttservice::isTypedStock(1002, "XB", code, "");
    const long long took = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
    if (unit < 0 || typed) std::abort();  // keeps the calls
    worst = std::max(worst, took);
  }
  return worst;
}

// The worst call of 8 readers over `seconds` while `during` runs on this thread.
template <typename During>
long long worstOfReaders(During&& during) {
  std::atomic<bool> stop{false};
  std::vector<long long> worst(8);
  std::vector<std::thread> readers;
  readers.reserve(8);
  for (int i = 0; i < 8; ++i) readers.emplace_back([&, i] { worst[i] = worstCall(stop); });
  during();
  stop = true;
  for (std::thread& t : readers) t.join();
  return *std::max_element(worst.begin(), worst.end());
}

}  // namespace

int main(int argc, char** argv) {
  const int reloads = argc > 1 ? std::atoi(argv[1]) : 100;
  ttservice::DataFolder data;
  data.folder = writeFolder();
  data.replace = true;
  const double before = liveBytes();
  if (!ttservice::loadDataFolder(data).isSuccess()) return 1;
  const double copy = liveBytes() - before;

  // Eight idle threads: each asked once, then waits holding nothing.
  std::mutex mutex;
  std::condition_variable wake;
  bool finished = false;
  std::vector<std::thread> idle;
  idle.reserve(8);
  for (int i = 0; i < 8; ++i) {
    idle.emplace_back([&] {
      ttservice::getTradeMinUnit("XB", "Z1", ttservice::OPT_BUY);
      std::unique_lock<std::mutex> lock(mutex);
      wake.wait(lock, [&] { return finished; });
    });
  }
  const long long quiet = worstOfReaders([] { std::this_thread::sleep_for(std::chrono::seconds(2)); });
  const long long loading = worstOfReaders([&] {
    for (int i = 0; i < reloads; ++i) {
      if (!ttservice::loadDataFolder(data).isSuccess()) std::abort();
    }
  });
  const double rightAfter = liveBytes() - before;
  // The generation a reader held last is freed by the reaper thread: let it run.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const double after = liveBytes() - before;
  {
    std::lock_guard<std::mutex> lock(mutex);
    finished = true;
  }
  wake.notify_all();
  for (std::thread& t : idle) t.join();
  fs::remove_all(data.folder);

  std::printf("| %d instruments, 16 threads (8 asking, 8 idle) | figure |\n|---|---|\n", kInstruments);
  std::printf("| heap of one load | %.1f MB |\n", copy / 1e6);
  std::printf("| heap in use right after %d reloads | %.1f MB, %.2f copies |\n", reloads, rightAfter / 1e6,
              rightAfter / copy);
  std::printf("| heap in use half a second later | %.1f MB, %.2f copies |\n", after / 1e6, after / copy);
  std::printf("| a reader's worst call, no load running (2 s) | %.1f us |\n", static_cast<double>(quiet) / 1e3);
  std::printf("| a reader's worst call during the %d reloads | %.1f us, %.2fx |\n", reloads,
              static_cast<double>(loading) / 1e3, static_cast<double>(loading) / static_cast<double>(quiet));
  return 0;
}
