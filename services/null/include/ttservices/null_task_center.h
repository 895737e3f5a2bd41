#ifndef TTSERVICES_NULL_TASK_CENTER_H_
#define TTSERVICES_NULL_TASK_CENTER_H_

#include "ttservice/i_task_center.h"

namespace ttservice {

// A task engine that runs nothing: it knows no task, so createTask answers -1,
// the task operations answer a "not implemented" error and lookups are empty.
class NullTaskCenter : public ITaskCenter {
 public:
  // Unlike the interface, virtual: a module may own its service through a
  // pointer to this class.
  virtual ~NullTaskCenter() = default;

  std::int64_t createTask(boost::shared_ptr<CAccountInfo> account, boost::shared_ptr<IData> params) override;
  TTError startTask(std::int64_t taskId) override;
  TTError pauseTask(std::int64_t taskId) override;
  TTError resumeTask(std::int64_t taskId) override;
  TTError cancelTask(std::int64_t taskId) override;
  TTError removeTask(std::int64_t taskId) override;
  TTError modifyTask(std::int64_t taskId, boost::shared_ptr<IData> params) override;
  void cancelAllTasks() override;
  boost::shared_ptr<IData> getTask(std::int64_t taskId) override;
  DataList getTasks() override;
  DataList getTasksOfAccount(boost::shared_ptr<CAccountInfo> account) override;
  int getTaskStatus(std::int64_t taskId) override;
  DataList getTaskOrders(std::int64_t taskId) override;
  int getRunningTaskCount() override;
  void onTaskOrderUpdate(std::int64_t taskId, boost::shared_ptr<IData> order) override;
};

}  // namespace ttservice

#endif  // TTSERVICES_NULL_TASK_CENTER_H_
