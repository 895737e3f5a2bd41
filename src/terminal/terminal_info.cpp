#include "ttservice/terminal_info.h"

#include "ttservice/constants.h"
#include "ttutils/keyword.h"
#include "ttutils/machine_info.h"

namespace ttservice {

namespace {

char separatorCharacter() { return FIELD_SEPARATOR.empty() ? '|' : FIELD_SEPARATOR[0]; }

}  // namespace

// NOLINTNEXTLINE(performance-unnecessary-value-param): the contract passes these by value
std::string genLocalInfo(std::string head, std::string ipToolArg, std::string tail) {
  const char sep = separatorCharacter();
  // Each fact is read once, in this order; the joining order differs.
  const std::string systemVersion = utils::getSystemVersion();
  const std::string localIp = utils::getLocalIpTool(ipToolArg);
  const std::string diskInfo = utils::getDiskInfo();
  const std::string userName = utils::getUserName();
  const std::string cpuId = utils::getCpuId(true);
  const std::string diskName = utils::convKeyword(utils::getDiskName(), sep);
  const std::string simpleDiskId = utils::convKeyword(utils::getSimpleDiskId(), sep);
  const std::string biosId = utils::convKeyword(utils::getBiosId(false), sep);
  const std::string cpuIdEx = utils::convKeyword(utils::getCpuIdEx(), sep);
  const std::string guid = utils::getGuid();
  const std::string mac = utils::getLocalMac(std::string(), true);

  const std::string* const fields[] = {&head,  &mac,      &guid,     &cpuIdEx, &biosId, &simpleDiskId, &diskName,
                                       &cpuId, &userName, &diskInfo, &localIp, &tail,   &systemVersion};
  std::string joined;
  for (const std::string* field : fields) {
    if (field != fields[0]) joined += FIELD_SEPARATOR;
    joined += *field;
  }
  return joined;
}

}  // namespace ttservice
