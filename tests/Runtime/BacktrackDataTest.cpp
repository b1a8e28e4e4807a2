/*
 * Checks that undo records run newest first and only once, and are deleted whether replayed or
 * dropped, using a record that logs its id and counts its destruction.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/BacktrackData.hpp"

using Lib::BacktrackData;
using Lib::BacktrackObject;

namespace {

struct Record : BacktrackObject {
  // Shared by both tests, so each sets it to 0 before creating records.
  static int deleted;
  std::vector<int>& log;
  int id;
  Record(std::vector<int>& l, int i) : log(l), id(i) {}
  ~Record() override { deleted++; }
  void backtrack() override { log.push_back(id); }
};
int Record::deleted = 0;

} // namespace

TEST(BacktrackDataTest, ReplaysNewestFirstAndEmpties)
{
  Record::deleted = 0;
  std::vector<int> log;
  BacktrackData bd;
  EXPECT_TRUE(bd.isEmpty());
  for (int i = 1; i <= 3; i++) {
    bd.addRecord(new Record(log, i));
  }
  bd.backtrack();
  EXPECT_EQ(log, (std::vector<int>{3, 2, 1}));
  EXPECT_TRUE(bd.isEmpty());
  EXPECT_EQ(Record::deleted, 3);
  bd.backtrack();
  EXPECT_EQ(log.size(), 3u);
}

TEST(BacktrackDataTest, CommittedRecordsAreUndoneBeforeTheOlderOnes)
{
  Record::deleted = 0;
  std::vector<int> log;
  BacktrackData outer;
  BacktrackData inner;
  outer.addRecord(new Record(log, 1));
  inner.addRecord(new Record(log, 2));
  inner.addRecord(new Record(log, 3));
  // Puts 2 and 3 on top of the 1 already in outer, so undoing gives 3, 2, 1.
  inner.commitTo(outer);
  EXPECT_TRUE(inner.isEmpty());
  outer.backtrack();
  EXPECT_EQ(log, (std::vector<int>{3, 2, 1}));

  BacktrackData dropped;
  dropped.addRecord(new Record(log, 4));
  dropped.drop();
  EXPECT_EQ(log.size(), 3u);
  // Three deleted by the replay plus one by the drop, which adds nothing to the log.
  EXPECT_EQ(Record::deleted, 4);
}
