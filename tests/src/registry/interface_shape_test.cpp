#include <gtest/gtest.h>

#include <type_traits>

#include "ttservice/i_primitive.h"
#include "ttservice/trader_center.h"
#include "ttservices/null_account_stat_calculator.h"
#include "ttservices/null_calculator.h"
#include "ttservices/null_creator_center.h"
#include "ttservices/null_data_center.h"
#include "ttservices/null_non_standard_calculator.h"
#include "ttservices/null_position_calculator.h"
#include "ttservices/null_task_center.h"
#include "ttutils/tt_error.h"

namespace ttservice {
namespace {

// The layout other modules are compiled against: abstract service tables
// without virtual destructors, a concrete gateway, a data centre that cannot
// be copied because its signals cannot.
template <typename Interface, typename Null, bool copyable>
constexpr bool hasServiceShape() {
  return std::is_abstract_v<Interface> && !std::has_virtual_destructor_v<Interface> &&
         std::is_base_of_v<Interface, Null> && std::is_copy_constructible_v<Null> == copyable &&
         std::is_copy_assignable_v<Null> == copyable;
}

static_assert(hasServiceShape<IDataCenter, NullDataCenter, false>());
static_assert(hasServiceShape<ICreatorCenter, NullCreatorCenter, true>());
static_assert(hasServiceShape<ITaskCenter, NullTaskCenter, true>());
static_assert(hasServiceShape<ICalculator, NullCalculator, true>());
static_assert(hasServiceShape<IPositionCalculator, NullPositionCalculator, true>());
static_assert(hasServiceShape<IAccountStatCalculator, NullAccountStatCalculator, true>());
static_assert(hasServiceShape<INonStandardCalculator, NullNonStandardCalculator, true>());
static_assert(!std::is_abstract_v<IPrimitive> && !std::has_virtual_destructor_v<IPrimitive>);
static_assert(std::is_copy_constructible_v<IPrimitive> && std::is_copy_assignable_v<IPrimitive>);
static_assert(!std::is_default_constructible_v<TraderCenter> && std::is_copy_constructible_v<TraderCenter>);

TEST(NullServices, AnswerEmptyAndNeverClaimWorkTheyDidNotDo) {
  NullDataCenter dataCenter;
  EXPECT_FALSE(dataCenter.getInstrumentDetail("SH", "600000"));
  EXPECT_EQ(dataCenter.getCurrentTradeDate(), "");
  EXPECT_TRUE(dataCenter.getAccountList().empty());

  NullTaskCenter tasks;
  EXPECT_EQ(tasks.createTask({}, {}), -1);
  EXPECT_FALSE(tasks.startTask(1).isSuccess());
  EXPECT_FALSE(NullCalculator().checkOrder({}, {}).isSuccess());
  EXPECT_FALSE(NullPositionCalculator().freezeVolume({}, "SH", "600000", 0, 100).isSuccess());
  EXPECT_EQ(NullCalculator().calcTotalAsset({}), 0.0);
}

}  // namespace
}  // namespace ttservice
