#include "ttservices/null_task_center.h"

#include "not_implemented.h"

namespace ttservice {

std::int64_t NullTaskCenter::createTask(boost::shared_ptr<CAccountInfo>, boost::shared_ptr<IData>) { return -1; }
TTError NullTaskCenter::startTask(std::int64_t) { return notImplemented("NullTaskCenter::startTask"); }
TTError NullTaskCenter::pauseTask(std::int64_t) { return notImplemented("NullTaskCenter::pauseTask"); }
TTError NullTaskCenter::resumeTask(std::int64_t) { return notImplemented("NullTaskCenter::resumeTask"); }
TTError NullTaskCenter::cancelTask(std::int64_t) { return notImplemented("NullTaskCenter::cancelTask"); }
TTError NullTaskCenter::removeTask(std::int64_t) { return notImplemented("NullTaskCenter::removeTask"); }
TTError NullTaskCenter::modifyTask(std::int64_t, boost::shared_ptr<IData>) {
  return notImplemented("NullTaskCenter::modifyTask");
}
void NullTaskCenter::cancelAllTasks() {}
boost::shared_ptr<IData> NullTaskCenter::getTask(std::int64_t) { return {}; }
NullTaskCenter::DataList NullTaskCenter::getTasks() { return {}; }
NullTaskCenter::DataList NullTaskCenter::getTasksOfAccount(boost::shared_ptr<CAccountInfo>) { return {}; }
int NullTaskCenter::getTaskStatus(std::int64_t) { return {}; }
NullTaskCenter::DataList NullTaskCenter::getTaskOrders(std::int64_t) { return {}; }
int NullTaskCenter::getRunningTaskCount() { return {}; }
void NullTaskCenter::onTaskOrderUpdate(std::int64_t, boost::shared_ptr<IData>) {}

}  // namespace ttservice
