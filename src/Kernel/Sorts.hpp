/*
 * Sorts: the table of sorts, numbered from the built-ins
 * $i = 0, $o = 1, $int = 2, $rat = 3, $real = 4.
 */
#ifndef KERNEL_SORTS_HPP
#define KERNEL_SORTS_HPP

namespace Kernel {

class Sorts {
public:
  Sorts();
  ~Sorts();
};

} // namespace Kernel

#endif
