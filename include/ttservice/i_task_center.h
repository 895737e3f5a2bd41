#ifndef TTSERVICE_I_TASK_CENTER_H_
#define TTSERVICE_I_TASK_CENTER_H_

#include <cstdint>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ttservice/export.h"
#include "ttutils/tt_error.h"

namespace ttservice {

class IData;
class CAccountInfo;

// The task engine: runs trading tasks (algorithmic and batch orders) on
// behalf of accounts. A task is named by the identifier createTask returns;
// an unknown identifier yields an error, an empty record or 0. Registered
// with TraderCenter::setTaskCenter from a shared pointer to the concrete
// object (there is no virtual destructor). Copyable.
class TTSERVICE_EXPORT ITaskCenter {
 public:
  using DataList = std::vector<boost::shared_ptr<IData>>;

  // --- Life of a task -----------------------------------------------------
  // Creates a task from its parameter record; answers its identifier, or -1.
  virtual std::int64_t createTask(boost::shared_ptr<CAccountInfo> account, boost::shared_ptr<IData> params) = 0;
  // Starts a created task.
  virtual TTError startTask(std::int64_t taskId) = 0;
  // Pauses a running task; its working orders stay.
  virtual TTError pauseTask(std::int64_t taskId) = 0;
  // Resumes a paused task.
  virtual TTError resumeTask(std::int64_t taskId) = 0;
  // Stops a task and cancels its working orders.
  virtual TTError cancelTask(std::int64_t taskId) = 0;
  // Forgets a finished or cancelled task.
  virtual TTError removeTask(std::int64_t taskId) = 0;
  // Replaces the parameters of a task that has not finished.
  virtual TTError modifyTask(std::int64_t taskId, boost::shared_ptr<IData> params) = 0;
  // Cancels every task.
  virtual void cancelAllTasks() = 0;

  // --- Looking at tasks ---------------------------------------------------
  // The state record of a task, or empty.
  virtual boost::shared_ptr<IData> getTask(std::int64_t taskId) = 0;
  // The state records of every task.
  virtual DataList getTasks() = 0;
  // The state records of the account's tasks.
  virtual DataList getTasksOfAccount(boost::shared_ptr<CAccountInfo> account) = 0;
  // The status code of a task (0 when unknown).
  virtual int getTaskStatus(std::int64_t taskId) = 0;
  // The orders a task has sent.
  virtual DataList getTaskOrders(std::int64_t taskId) = 0;
  // Number of tasks that are running.
  virtual int getRunningTaskCount() = 0;

  // --- Feedback -----------------------------------------------------------
  // Tells a task that one of its orders changed.
  virtual void onTaskOrderUpdate(std::int64_t taskId, boost::shared_ptr<IData> order) = 0;
};

}  // namespace ttservice

#endif  // TTSERVICE_I_TASK_CENTER_H_
