/*
 * Instantiation: the generating rule that derives instances of a clause by
 * binding its variables to chosen terms. Value choice binds x in an
 * arithmetic comparison of x with t to t (and, for a positive literal with a
 * numeral t, to its successor); the candidate walk runs each variable, one
 * at a time, through the ground terms of its sort met in the input clauses.
 * The instances are never evaluated here: the loop's simplifications of new
 * clauses take them from there.
 *
 * Nothing bounds the candidates or the instances; instances are built only
 * as the caller takes them.
 */
#ifndef INFERENCES_INSTANTIATION_HPP
#define INFERENCES_INSTANTIATION_HPP

#include "Inferences/InferenceEngine.hpp"
#include "Kernel/Substitution.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Hash.hpp"
#include "Runtime/Stack.hpp"

namespace Inferences {

class Instantiation : public GeneratingInferenceEngine {
public:
  USE_ALLOCATOR(Instantiation)

  Instantiation() {}
  ~Instantiation() override;

  // Adds the ground terms of sorts other than $i in the clause's literals.
  void registerClause(Kernel::Clause* cl);
  ClauseIterator generateClauses(Kernel::Clause* premise) override;

  // The candidates of sort, the one registered last first.
  Lib::VirtualIterator<Kernel::Term*> getCandidateTerms(Kernel::Clause* cl, unsigned var, unsigned sort);
  void tryMakeLiteralFalse(Kernel::Literal* lit, Lib::Stack<Kernel::Substitution>& subs);
  // The successor of a numeral, or null (also on overflow).
  static Kernel::Term* tryGetDifferentValue(Kernel::Term* t);

  // The candidate walk of one clause: variables advanced one at a time, in
  // the key order of the candidate map.
  class AllSubstitutionsIterator {
  public:
    USE_ALLOCATOR(AllSubstitutionsIterator)
    AllSubstitutionsIterator(Kernel::Clause* cl, Instantiation* inst);
    AllSubstitutionsIterator(const AllSubstitutionsIterator&) = delete;
    AllSubstitutionsIterator& operator=(const AllSubstitutionsIterator&) = delete;
    ~AllSubstitutionsIterator();

    bool hasNext() const { return !_finished; }
    Kernel::Substitution next();

  private:
    // variable number to its candidates, owned
    Lib::DHMap<unsigned, Lib::DArray<Kernel::Term*>*, Lib::IdentityHash, Lib::Hash> _candidates;
    Lib::DHMap<unsigned, unsigned, Lib::IdentityHash, Lib::Hash> _currentIndices;
    Lib::Stack<unsigned> _keys; // of _candidates, in its iteration order
    unsigned _keyPos;           // of the current variable in _keys
    bool _finished;
  };

private:
  using TermStack = Lib::Stack<Kernel::Term*>;
  using TermSet = Lib::DHSet<Kernel::Term*, Lib::PtrIdentityHash>;

  // sort number to its candidates, first met first; both owned
  Lib::DHMap<unsigned, TermStack*, Lib::IdentityHash, Lib::Hash> _candidateTerms;
  Lib::DHMap<unsigned, TermSet*, Lib::IdentityHash, Lib::Hash> _candidateTermSets;
};

} // namespace Inferences

#endif
