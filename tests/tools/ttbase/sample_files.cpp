#include "sample_files.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

// Registry rules: a 1-day repo, a treasury bond, an ST share, a Shenzhen
// convertible bond and a Shanghai bond of the 1000-unit rule.
const char kRegistry[] =
    "# kind,type,market,pattern\n"
    "stock,100040,SH,204001\n"
    "stock,137,SH,019*\n"
    "stock,100003,SH,600001\n"
    "stock,100016,SZ,123*\n"
    "stock,159,SH,110*\n";

const char kDetails[] =
    "market,code,name,stateCode,stateDate,eventDate,expireDate\n"
    "SH,600000,PF Bank,0,,,\n"
    "SH,600001,ST Demo,0,,,\n"
    "SH,019001,Treasury 2025,0,,,20250615\n"
    "SH,110001,Convertible,-1,,,\n"
    "SZ,123001,SZ Convertible,0,,20240927,\n"
    "SZ,300001,Class One,-1,20240927,,10000001\n"
    "SH,204001,GC001,0,,,\n";

// Trade dates around the National Day closure of 2024; after the last one
// the weekday rule holds.
const char kCalendar[] =
    "2024-09-26\n"
    "2024-09-27\n"
    "2024-09-30\n"
    "2024-10-08\n"
    "2024-10-09\n";

}  // namespace

SampleFiles::SampleFiles() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ttbase-tool-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  dir_ = pattern;
  write("stocktypes.csv", kRegistry);
  write("instruments.csv", kDetails);
  write("calendar.txt", kCalendar);
}

SampleFiles::~SampleFiles() {
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

std::string SampleFiles::write(const std::string& name, const std::string& text) const {
  const std::string file = path(name);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  return file;
}
