#include "ttutils/machine_info.h"

#include "route_table.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#define TTUTILS_HAVE_CPUID 1
#endif

namespace utils {

namespace {

// --- Small readers: every failure is an empty text -----------------------

std::string trim(const std::string& text) {
  const char* blanks = " \t\r\n";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string readFirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  if (!in || !std::getline(in, line)) return std::string();
  return trim(line);
}

std::vector<std::string> readLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string joinNonEmpty(const std::vector<std::string>& parts, const std::string& glue) {
  std::string joined;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!joined.empty()) joined += glue;
    joined += part;
  }
  return joined;
}

// Value of "key: value" lines as in /proc/cpuinfo, first occurrence.
std::string cpuinfoValue(const std::string& key) {
  for (const std::string& line : readLines("/proc/cpuinfo")) {
    const auto colon = line.find(':');
    if (colon != std::string::npos && trim(line.substr(0, colon)) == key) return trim(line.substr(colon + 1));
  }
  return std::string();
}

std::string hex32(std::uint32_t value) {
  char text[9];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(value));
  return text;
}

// --- Block device of "/" ----------------------------------------------------

// The sysfs name of the whole disk that holds "/" ("sda" for /dev/sda2), or
// empty when "/" lives on no block device (overlay, tmpfs, network).
std::string rootDiskName() {
  struct stat root {};
  if (::stat("/", &root) != 0 || major(root.st_dev) == 0) return std::string();
  const std::string link =
      "/sys/dev/block/" + std::to_string(major(root.st_dev)) + ":" + std::to_string(minor(root.st_dev));
  char target[4096];
  const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
  if (n <= 0) return std::string();
  std::string path(target, static_cast<std::size_t>(n));
  // A partition's sysfs folder sits inside its disk's folder.
  struct stat partition {};
  if (::stat((link + "/partition").c_str(), &partition) == 0) path = path.substr(0, path.rfind('/'));
  return path.substr(path.rfind('/') + 1);
}

std::string diskAttribute(const std::string& disk, const std::string& attribute) {
  if (disk.empty()) return std::string();
  return readFirstLine("/sys/class/block/" + disk + "/" + attribute);
}

// --- Routing table ----------------------------------------------------------

struct Route {
  std::string interfaceName;
  std::uint32_t destination = 0;  // network byte order, as the kernel writes it
  std::uint32_t mask = 0;
  long metric = 0;
};

// The usable routes of a table in the format of /proc/net/route.
std::vector<Route> parseRoutes(const std::string& table) {
  constexpr unsigned kRouteUp = 0x1;
  std::vector<Route> routes;
  std::istringstream lines(table);
  std::string line;
  std::getline(lines, line);  // the heading
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string name, destination, gateway, flags, refCount, use, metric, mask;
    if (!(fields >> name >> destination >> gateway >> flags >> refCount >> use >> metric >> mask)) continue;
    try {
      if ((std::stoul(flags, nullptr, 16) & kRouteUp) == 0) continue;
      Route route;
      route.interfaceName = name;
      route.destination = static_cast<std::uint32_t>(std::stoul(destination, nullptr, 16));
      route.mask = static_cast<std::uint32_t>(std::stoul(mask, nullptr, 16));
      route.metric = std::stol(metric);
      routes.push_back(route);
    } catch (const std::exception&) {
      // Not a line the kernel writes; skip it.
    }
  }
  return routes;
}

int prefixLength(std::uint32_t mask) { return __builtin_popcount(mask); }

// Longest prefix wins, then the lower metric; `defaultOnly` considers the
// default route alone.
const Route* bestRoute(const std::vector<Route>& routes, std::uint32_t target, bool defaultOnly) {
  const Route* best = nullptr;
  for (const Route& route : routes) {
    if (defaultOnly ? route.mask != 0 : (target & route.mask) != route.destination) continue;
    const bool longer = best == nullptr || prefixLength(route.mask) > prefixLength(best->mask);
    const bool cheaper =
        best != nullptr && prefixLength(route.mask) == prefixLength(best->mask) && route.metric < best->metric;
    if (longer || cheaper) best = &route;
  }
  return best;
}

std::string readWholeFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return in ? text.str() : std::string();
}

// First IPv4 address of an interface, dotted.
std::string interfaceIpv4(const std::string& interfaceName) {
  if (interfaceName.empty()) return std::string();
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return std::string();
  std::string address;
  for (ifaddrs* it = list; it != nullptr && address.empty(); it = it->ifa_next) {
    if (it->ifa_addr == nullptr || it->ifa_addr->sa_family != AF_INET || interfaceName != it->ifa_name) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* in = reinterpret_cast<const sockaddr_in*>(it->ifa_addr);
    if (::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) != nullptr) address = text;
  }
  ::freeifaddrs(list);
  return address;
}

// --- Network interfaces ------------------------------------------------------

// A name that can only name an entry of /sys/class/net, never walk out of it.
bool isPlainInterfaceName(const std::string& name) {
  if (name.empty() || name.size() >= IF_NAMESIZE || name == "." || name == "..") return false;
  return std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == ':' || c == '@';
  });
}

std::vector<std::string> interfaceNames() {
  std::vector<std::string> names;
  if (DIR* dir = ::opendir("/sys/class/net")) {
    while (const dirent* entry = ::readdir(dir)) {
      if (isPlainInterfaceName(entry->d_name)) names.push_back(entry->d_name);
    }
    ::closedir(dir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool isLoopback(const std::string& name) {
  constexpr int kLoopbackType = 772;  // ARPHRD_LOOPBACK
  return readFirstLine("/sys/class/net/" + name + "/type") == std::to_string(kLoopbackType);
}

// The hardware address of an interface, upper-case, colons kept; empty when
// the interface has none (all zeros) or cannot be read.
std::string hardwareAddress(const std::string& name) {
  std::string mac = readFirstLine("/sys/class/net/" + name + "/address");
  if (mac.size() != 17 || mac == "00:00:00:00:00:00") return std::string();
  std::transform(mac.begin(), mac.end(), mac.begin(), [](unsigned char c) { return std::toupper(c); });
  return mac;
}

// --- CPUID --------------------------------------------------------------------

struct CpuidRegisters {
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
};

bool cpuid(unsigned leaf, CpuidRegisters& out) {
#ifdef TTUTILS_HAVE_CPUID
  return __get_cpuid(leaf, &out.eax, &out.ebx, &out.ecx, &out.edx) != 0;
#else
  (void)leaf;
  (void)out;
  return false;
#endif
}

std::string registerText(std::initializer_list<unsigned> registers) {
  std::string text;
  for (unsigned r : registers) {
    for (int i = 0; i < 4; ++i) text += static_cast<char>((r >> (8 * i)) & 0xFF);
  }
  return text.substr(0, text.find('\0'));
}

std::string cpuVendorAndBrand() {
  CpuidRegisters leaf0, ext;
  if (!cpuid(0, leaf0) || !cpuid(0x80000000u, ext) || ext.eax < 0x80000004u) return std::string();
  std::string brand;
  for (unsigned leaf = 0x80000002u; leaf <= 0x80000004u; ++leaf) {
    CpuidRegisters r;
    if (!cpuid(leaf, r)) return std::string();
    brand += registerText({r.eax, r.ebx, r.ecx, r.edx});
  }
  return joinNonEmpty({registerText({leaf0.ebx, leaf0.edx, leaf0.ecx}), trim(brand)}, " ");
}

}  // namespace

namespace detail {

std::string routeInterfaceToward(const std::string& routeTable, const std::string& destination) {
  in_addr target{};
  const bool parsed = !destination.empty() && ::inet_pton(AF_INET, destination.c_str(), &target) == 1;
  const std::vector<Route> routes = parseRoutes(routeTable);
  const Route* route = bestRoute(routes, target.s_addr, !parsed);
  return route ? route->interfaceName : std::string();
}

}  // namespace detail

std::string getSystemVersion() {
  utsname names{};
  std::string kernel;
  if (::uname(&names) == 0) kernel = std::string(names.sysname) + " " + names.release;
  std::string distribution;
  for (const std::string& line : readLines("/etc/os-release")) {
    if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
    distribution = trim(line.substr(12));
    if (distribution.size() >= 2 && (distribution.front() == '"' || distribution.front() == '\'') &&
        distribution.back() == distribution.front())
      distribution = distribution.substr(1, distribution.size() - 2);
    break;
  }
  return joinNonEmpty({kernel, distribution}, " ");
}

std::string getLocalIpTool(const std::string& destination) {
  return interfaceIpv4(detail::routeInterfaceToward(readWholeFile("/proc/net/route"), destination));
}

std::string getDiskInfo() {
  const std::string disk = rootDiskName();
  const std::string sectors = diskAttribute(disk, "size");
  std::string bytes;
  try {
    if (!sectors.empty()) bytes = std::to_string(std::stoull(sectors) * 512ULL);  // sysfs counts 512-byte sectors
  } catch (const std::exception&) {
  }
  return joinNonEmpty({bytes, diskAttribute(disk, "device/model")}, " ");
}

std::string getUserName() {
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> buffer(16384);
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
    return std::string();
  return found->pw_name ? found->pw_name : std::string();
}

std::string getCpuId(bool withFeatures) {
  CpuidRegisters r;
  if (cpuid(1, r)) return withFeatures ? hex32(r.edx) + hex32(r.eax) : hex32(r.eax);
  // Without CPUID, /proc/cpuinfo's family, model and stepping give the signature.
  const std::string family = cpuinfoValue("cpu family"), model = cpuinfoValue("model"),
                    stepping = cpuinfoValue("stepping");
  if (family.empty() || model.empty() || stepping.empty()) return std::string();
  try {
    const unsigned f = std::stoul(family), m = std::stoul(model), s = std::stoul(stepping);
    const unsigned signature =
        ((m >> 4) << 16) | ((f > 15 ? f - 15 : 0) << 20) | ((f > 15 ? 15 : f) << 8) | ((m & 0xF) << 4) | (s & 0xF);
    return hex32(signature);
  } catch (const std::exception&) {
    return std::string();
  }
}

std::string getDiskName() { return rootDiskName(); }

std::string getSimpleDiskId() {
  const std::string disk = rootDiskName();
  for (const char* attribute : {"device/serial", "serial", "device/wwid", "wwid"}) {
    std::string id = diskAttribute(disk, attribute);
    if (!id.empty()) return id;
  }
  return std::string();
}

std::string getBiosId(bool preferUuid) {
  const std::string dmi = "/sys/class/dmi/id/";
  if (preferUuid) {
    std::string uuid = readFirstLine(dmi + "product_uuid");  // readable by root only
    if (!uuid.empty()) return uuid;
  }
  return joinNonEmpty(
      {readFirstLine(dmi + "bios_vendor"), readFirstLine(dmi + "bios_version"), readFirstLine(dmi + "bios_date")}, " ");
}

std::string getCpuIdEx() {
  std::string text = cpuVendorAndBrand();
  if (!text.empty()) return text;
  return joinNonEmpty({cpuinfoValue("vendor_id"), cpuinfoValue("model name")}, " ");
}

std::string getGuid() {
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::string id = readFirstLine(path);
    if (id.size() != 32 || !std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c); }))
      continue;
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::toupper(c); });
    return "{" + id.substr(0, 8) + "-" + id.substr(8, 4) + "-" + id.substr(12, 4) + "-" + id.substr(16, 4) + "-" +
           id.substr(20) + "}";
  }
  return std::string();
}

std::string getLocalMac(const std::string& interfaceName, bool withColons) {
  std::string mac;
  if (!interfaceName.empty()) {
    if (isPlainInterfaceName(interfaceName)) mac = hardwareAddress(interfaceName);
  } else {
    for (const std::string& name : interfaceNames()) {
      if (isLoopback(name)) continue;
      mac = hardwareAddress(name);
      if (!mac.empty()) break;
    }
  }
  if (!withColons) mac.erase(std::remove(mac.begin(), mac.end(), ':'), mac.end());
  return mac;
}

}  // namespace utils
