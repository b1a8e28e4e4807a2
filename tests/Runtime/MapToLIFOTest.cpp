#include "Runtime/MapToLIFO.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Metaiterators.hpp"

using namespace Lib;

// Unsigned keys hash to themselves, so keys 0, 1, 2 sit in cells 0, 1, 2 of
// the map and come out in that order whatever the order of pushing.
TEST(MapToLIFO, KeysInMapOrderValuesNewestFirst)
{
  MapToLIFO<unsigned, int> m;
  EXPECT_TRUE(m.isEmpty());
  m.pushToKey(2, 20);
  m.pushToKey(0, 1);
  m.pushToKey(2, 21);
  m.pushToKey(1, 10);
  m.pushToKey(0, 2);
  m.pushToKey(0, 3);

  std::vector<unsigned> keys;
  auto kit = m.keyIterator();
  while (kit.hasNext()) {
    keys.push_back(kit.next());
  }
  EXPECT_EQ(keys, (std::vector<unsigned>{0, 1, 2}));

  std::vector<int> values;
  auto all = getMapAndFlattenIterator(m.keyIterator(), m.keyToIterFn());
  while (all.hasNext()) {
    values.push_back(all.next());
  }
  EXPECT_EQ(values, (std::vector<int>{3, 2, 1, 10, 21, 20}));

  auto none = m.keyIterator(7u);
  EXPECT_FALSE(none.hasNext());
}
