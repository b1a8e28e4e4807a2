/*
 * SymCounter: how often each predicate occurs positively, negatively and
 * under both polarities (inside an equivalence or exclusive or), and how
 * often each function symbol occurs, over a set of units.
 *
 * The tables cover exactly the symbols of the signature when the counter
 * is built; a unit using a later symbol must not be counted. Every count
 * grows by a signed amount, so what was added can be taken back.
 * Polarities: 1 positive, -1 negative, 0 both.
 */
#ifndef SHELL_SYMCOUNTER_HPP
#define SHELL_SYMCOUNTER_HPP

#include "Kernel/Formula.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/List.hpp"

namespace Kernel {
class Signature;
class Unit;
class Clause;
} // namespace Kernel

namespace Shell {

class SymCounter {
public:
  USE_ALLOCATOR(SymCounter)

  struct Pred {
    int positive;
    int negative;
    int both;
    void add(int polarity, int amount);
  };

  explicit SymCounter(Kernel::Signature& sig);
  ~SymCounter();
  SymCounter(const SymCounter&) = delete;
  SymCounter& operator=(const SymCounter&) = delete;

  // ---- counting
  void count(Lib::List<Kernel::Unit*>* units, int amount);
  void count(Kernel::Clause* c, int amount);
  void count(Kernel::Formula* f, int polarity, int amount);
  void count(Kernel::Literal* l, int polarity, int amount);
  void count(Kernel::Term* t, int polarity, int amount);

  // ---- reading
  const Pred& getPred(unsigned p) const { return _predicates[p]; }
  int getFun(unsigned f) const { return _functions[f]; }
  int predicateCount() const { return _predicateCount; }
  int functionCount() const { return _functionCount; }

private:
  // the proper non-variable subterms of t, each once
  void countSubterms(Kernel::Term* t, int amount);

  int _predicateCount;
  int _functionCount;
  Pred* _predicates; // _predicateCount records
  int* _functions;   // _functionCount counters; null without functions
};

} // namespace Shell

#endif
