// The loaded generation: a holder answers its own value until it follows the
// generation, then the part of the generation a call pinned, and its own again
// once given one; a pin taken before a publish keeps every nested read on the
// old generation.
#include "ttutils/loaded_generation.h"

#include <gtest/gtest.h>

#include <memory>

namespace ttservice {
namespace {

struct Part {
  int n;
};

void publishGeneration(int n) {
  auto next = std::make_shared<LoadedGeneration>();
  next->setPart(LoadedGeneration::kVenues, std::make_shared<const Part>(Part{n}));
  GenerationPublisher publisher;
  publisher.publish(std::move(next));
}

TEST(LoadedGeneration, AHolderAnswersItsOwnThenTheGenerationsPartThenItsOwnAgain) {
  publishGeneration(0);
  publishGeneration(1);
  OwnOrLoaded<Part> holder(std::make_shared<const Part>(Part{-1}), LoadedGeneration::kVenues);
  EXPECT_EQ(holder.read()->n, -1) << "follows before it is told to";
  holder.follow();
  EXPECT_EQ(holder.read()->n, 1);
  EXPECT_EQ(holder.current()->n, 1);
  publishGeneration(2);
  EXPECT_EQ(holder.read()->n, 2);
  holder.publish(std::make_shared<const Part>(Part{-2}));  // the host's own
  EXPECT_FALSE(holder.following());
  publishGeneration(3);
  EXPECT_EQ(holder.read()->n, -2) << "a load replaced the host's own value";
}

TEST(LoadedGeneration, AGenerationWithoutThePartLeavesTheOwnValue) {
  OwnOrLoaded<Part> holder(std::make_shared<const Part>(Part{-1}), LoadedGeneration::kVenues);
  holder.follow();
  GenerationPublisher publisher;
  publisher.publish(std::make_shared<const LoadedGeneration>());
  EXPECT_EQ(holder.read()->n, -1);
}

TEST(LoadedGeneration, APinnedCallReadsOneGenerationThroughEveryHolder) {
  publishGeneration(1);
  OwnOrLoaded<Part> first(std::make_shared<const Part>(Part{-1}), LoadedGeneration::kVenues);
  OwnOrLoaded<Part> second(std::make_shared<const Part>(Part{-1}), LoadedGeneration::kVenues);
  first.follow();
  second.follow();
  {
    const LoadedGenerationPin call = pinLoadedGeneration();
    EXPECT_EQ(first.read()->n, 1);
    publishGeneration(2);
    EXPECT_EQ(second.read()->n, 1) << "a nested read took the new generation";
    EXPECT_EQ(first.read()->n, 1);
  }
  EXPECT_EQ(second.read()->n, 2);
}

}  // namespace
}  // namespace ttservice
