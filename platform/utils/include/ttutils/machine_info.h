#ifndef TTUTILS_MACHINE_INFO_H_
#define TTUTILS_MACHINE_INFO_H_

#include <string>

// Facts about the machine and the user, read from the running Linux system.
// A fact that cannot be read (missing file, no permission, no network) is an
// empty text: no getter throws for it. Nothing is cached and nothing is sent
// over the network.
namespace utils {

// Kernel name and release from uname, then the distribution's PRETTY_NAME
// from /etc/os-release: "Linux 6.1.0-13-amd64 Debian GNU/Linux 12 (bookworm)".
std::string getSystemVersion();

// The IPv4 address of the interface the kernel's routing table picks toward
// `destination` (dotted IPv4, longest prefix match). An empty or unparsable
// destination picks the default route's interface.
std::string getLocalIpTool(const std::string& destination);

// Size and model of the block device that holds "/": "64424509440 QEMU HARDDISK".
std::string getDiskInfo();

// Name of the effective user.
std::string getUserName();

// The processor signature from CPUID leaf 1 (falling back to /proc/cpuinfo),
// as 16 hex digits; `withFeatures` appends the feature flags of leaf 1.
std::string getCpuId(bool withFeatures);

// Kernel name of the block device that holds "/" ("sda", "nvme0n1").
std::string getDiskName();

// Serial or identifier of the block device that holds "/".
std::string getSimpleDiskId();

// The firmware's identifier from /sys/class/dmi/id: the product UUID when
// readable and `preferUuid`, else vendor, version and date of the BIOS.
std::string getBiosId(bool preferUuid);

// The processor's vendor and brand strings from CPUID (or /proc/cpuinfo).
std::string getCpuIdEx();

// The machine identifier of /etc/machine-id written as a GUID:
// {8-4-4-4-12} upper-case hex digits.
std::string getGuid();

// MAC address of `interfaceName`, or of the first non-loopback interface
// that has one when the name is empty; `withColons` writes 00:11:22:33:44:55,
// otherwise 001122334455. Upper-case hex digits.
std::string getLocalMac(const std::string& interfaceName, bool withColons);

}  // namespace utils

#endif  // TTUTILS_MACHINE_INFO_H_
