/*
 * EmptyStruct: the value type of maps that serve as sets of their keys.
 */
#ifndef LIB_EMPTYSTRUCT_HPP
#define LIB_EMPTYSTRUCT_HPP

namespace Lib {

struct EmptyStruct {
  bool operator==(const EmptyStruct&) const { return true; }
};

} // namespace Lib

#endif
