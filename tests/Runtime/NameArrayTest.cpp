/*
 * Checks lookup in a sorted array of C strings: tryToFind answers with the index or -1, while find
 * throws ValueNotFoundException for an absent name.
 */
#include "Runtime/NameArray.hpp"

#include <gtest/gtest.h>

#include "Runtime/Exception.hpp"

using namespace Lib;

namespace {

TEST(NameArray, BinarySearch)
{
  // The names stand in ascending byte order, capitals before small letters, as a binary search
  // needs; 7 is their count.
  static const char* names[] = {"Bool", "Int", "Real", "and", "assert", "or", "xor"};
  NameArray table(names, 7);
  for (int i = 0; i < 7; i++) {
    EXPECT_EQ(i, table.tryToFind(names[i])) << names[i];
    EXPECT_EQ(i, table.find(names[i]));
  }
  // absent names below, between and above the entries, and prefixes
  for (const char* absent : {"A", "Booll", "Inz", "as", "zzz", ""}) {
    EXPECT_EQ(-1, table.tryToFind(absent)) << absent;
  }
  EXPECT_THROW(table.find("d"), ValueNotFoundException);

  static const char* abc[] = {"a", "b", "c"};
  NameArray small(abc, 3);
  EXPECT_EQ(1, small.tryToFind("b"));
  EXPECT_EQ(-1, small.tryToFind("d"));
  EXPECT_THROW(small.find("d"), ValueNotFoundException);

  NameArray empty(nullptr, 0);
  EXPECT_EQ(-1, empty.tryToFind("a"));
  EXPECT_THROW(empty.find("a"), ValueNotFoundException);
}

} // namespace
