/*
 * Signature: the symbol tables of functions and predicates.
 */
#ifndef KERNEL_SIGNATURE_HPP
#define KERNEL_SIGNATURE_HPP

namespace Kernel {

class Signature {
public:
  Signature();
  ~Signature();
};

} // namespace Kernel

#endif
