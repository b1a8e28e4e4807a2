/*
 * KBO: the Knuth-Bendix ordering, the default simplification ordering.
 * A term's weight is the sum of its symbol weights plus the variable
 * weight per variable occurrence; weights decide first, no variable may
 * occur more often in the smaller side, and ties go to the precedence and
 * then to the arguments, left to right.
 *
 * Both sides are walked in one non-recursive pass that keeps the weight
 * difference, the per-variable balance and the lexicographic verdict
 * together, skipping identical shared subterms. The weights come from the
 * defaults, from random draws or from a weight file (function_weights),
 * and pass an admissibility check at construction.
 */
#ifndef KERNEL_KBO_HPP
#define KERNEL_KBO_HPP

#include <cstdint>
#include <ostream>

#include "Kernel/PrecedenceOrdering.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Exception.hpp"

namespace Kernel {

// What the weight map needs to know of one kind of symbol; function
// symbols are the only kind that carries weights.
struct FuncSigTraits {
  // the word of messages and of the printout
  static constexpr const char* symbolKindName = "function";
  // symbols in the signature now
  static unsigned symbolCount();
  static unsigned symbolArity(unsigned f);
  static bool tryGetFunctor(const vstring& name, unsigned arity, unsigned& f);
};

// The weights no table entry gives: variables and the three kinds of numeral.
template <class SigTraits>
struct KboSpecialWeights;

template <>
struct KboSpecialWeights<FuncSigTraits> {
  unsigned variableWeight;
  unsigned numInt;
  unsigned numRat;
  unsigned numReal;

  // The numeral weight when f is a numeral.
  bool tryGetWeight(unsigned f, unsigned& weight) const;
};

// The weights of one kind of symbol.
template <class SigTraits>
struct KboWeightMap {
  Lib::DArray<unsigned> weights;     // per symbol numbered below the table's size
  unsigned introducedSymbolWeight;   // every symbol numbered at or above it
  KboSpecialWeights<SigTraits> specialWeights;

  unsigned symbolWeight(unsigned f) const
  {
    unsigned w;
    if (specialWeights.tryGetWeight(f, w)) {
      return w;
    }
    return f < weights.size() ? weights[f] : introducedSymbolWeight;
  }

  // Every weight 1.
  static KboWeightMap dflt();
  // Random weights below maxWeight that always pass the admissibility check.
  static KboWeightMap randomized(unsigned maxWeight);
};

// The two ways of reporting an admissibility violation.
void throwError(Lib::UserErrorException e);
void warnError(Lib::UserErrorException e);
void showSpecialWeights(const KboSpecialWeights<FuncSigTraits>& w, std::ostream& out);

class KBO : public PrecedenceOrdering {
public:
  // ---- construction; user errors for a bad weight file or, under
  // kbo_admissibility_check error, inadmissible weights
  KBO(Problem& prb, const Shell::Options& opt);
  ~KBO() override;

  // ---- the ordering interface
  using PrecedenceOrdering::compare;
  Result compare(TermList t1, TermList t2) const override;

  // ---- weights
  const KboWeightMap<FuncSigTraits>& weightMap() const { return _weights; }
  // Every violation of the admissibility conditions, in order, to handler.
  void checkAdmissibility(void (*handler)(Lib::UserErrorException)) const;
  // The weights named by file; the user errors of a bad file.
  template <class SigTraits>
  static KboWeightMap<SigTraits> weightsFromFile(const vstring& file);

protected:
  void showConcrete(std::ostream& out) const override;
  template <class SigTraits>
  void showConcrete_(std::ostream& out, const KboWeightMap<SigTraits>& map) const;
  Result comparePredicates(Literal* l1, Literal* l2) const override;

private:
  class State;

  KboWeightMap<FuncSigTraits> _weights;
  State* _state; // owned; reset at the start of every comparison
};

} // namespace Kernel

#endif
