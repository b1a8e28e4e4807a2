/*
 * ResultSubstitution: the one interface through which the substitution that
 * comes with an index query result is used, and its three general
 * implementations.
 *
 * A result relates a query (the term or literal that asked) to a stored
 * entry; callers apply the substitution to the query side or to the result
 * side and build conclusions from the images. Retrievals that only bind one
 * side fully hand out substitutions that provide only the "bound" forms;
 * every operation an implementation does not provide raises
 * Lib::NotImplementedException, never answers silently. Substitutions are
 * always held through ResultSubstitutionSP, shared by every result that
 * carries them.
 */
#ifndef INDEXING_RESULTSUBSTITUTION_HPP
#define INDEXING_RESULTSUBSTITUTION_HPP

#include <cstdint>

#include "Kernel/Renaming.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/SmartPtr.hpp"

namespace Indexing {

class ResultSubstitution;
using ResultSubstitutionSP = Lib::SmartPtr<ResultSubstitution>;

class ResultSubstitution {
public:
  virtual ~ResultSubstitution() {}

  // ---- images (defaults report not implemented)
  virtual Kernel::TermList applyToQuery(Kernel::TermList t);
  virtual Kernel::Literal* applyToQuery(Kernel::Literal* l);
  virtual Kernel::TermList applyToResult(Kernel::TermList t);
  virtual Kernel::Literal* applyToResult(Kernel::Literal* l);
  // For the banked terms of unification constraints.
  virtual Kernel::TermList applyTo(Kernel::TermList t, unsigned bank);
  virtual Kernel::Literal* applyTo(Kernel::Literal* l, unsigned bank);

  // ---- weights of the images, without building them (0 when unknown)
  virtual uint64_t getQueryApplicationWeight(Kernel::TermList) { return 0; }
  virtual uint64_t getQueryApplicationWeight(Kernel::Literal*) { return 0; }
  virtual uint64_t getResultApplicationWeight(Kernel::TermList) { return 0; }
  virtual uint64_t getResultApplicationWeight(Kernel::Literal*) { return 0; }

  // ---- images when the retrieval bound every variable of one side
  virtual Kernel::TermList applyToBoundResult(Kernel::TermList t) { return applyToResult(t); }
  virtual Kernel::Literal* applyToBoundResult(Kernel::Literal* l) { return applyToResult(l); }
  // True when query-side terms are their own images once the result side is
  // fully bound, so callers may use them as they stand.
  virtual bool isIdentityOnQueryWhenResultBound() { return false; }
  virtual Kernel::TermList applyToBoundQuery(Kernel::TermList t) { return applyToQuery(t); }
  virtual bool isIdentityOnResultWhenQueryBound() { return false; }

  // ---- the unifier behind the substitution, null when there is none
  virtual Kernel::RobSubstitution* tryGetRobSubstitution() { return nullptr; }

  // A shared proxy over subst (not owned) reading the query side in
  // queryBank and the result side in resultBank.
  static ResultSubstitutionSP fromSubstitution(Kernel::RobSubstitution* subst, int32_t queryBank,
                                               int32_t resultBank);
};

// A view of a unifier that its owner (the retrieval iterator or the rule)
// rebinds as it moves on: images show the bindings at the time of the call.
class RSProxy : public ResultSubstitution {
public:
  USE_ALLOCATOR(RSProxy)

  RSProxy(Kernel::RobSubstitution* subst, int32_t queryBank, int32_t resultBank)
      : _subst(subst), _queryBank(queryBank), _resultBank(resultBank)
  {
  }

  Kernel::TermList applyToQuery(Kernel::TermList t) override { return _subst->apply(t, _queryBank); }
  Kernel::Literal* applyToQuery(Kernel::Literal* l) override { return _subst->apply(l, _queryBank); }
  Kernel::TermList applyToResult(Kernel::TermList t) override { return _subst->apply(t, _resultBank); }
  Kernel::Literal* applyToResult(Kernel::Literal* l) override { return _subst->apply(l, _resultBank); }
  Kernel::TermList applyTo(Kernel::TermList t, unsigned bank) override
  {
    return _subst->apply(t, static_cast<int>(bank));
  }
  Kernel::Literal* applyTo(Kernel::Literal* l, unsigned bank) override
  {
    return _subst->apply(l, static_cast<int>(bank));
  }

  uint64_t getQueryApplicationWeight(Kernel::TermList t) override
  {
    return _subst->getApplicationResultWeight(t, _queryBank);
  }
  uint64_t getQueryApplicationWeight(Kernel::Literal* l) override
  {
    return _subst->getApplicationResultWeight(l, _queryBank);
  }
  uint64_t getResultApplicationWeight(Kernel::TermList t) override
  {
    return _subst->getApplicationResultWeight(t, _resultBank);
  }
  uint64_t getResultApplicationWeight(Kernel::Literal* l) override
  {
    return _subst->getApplicationResultWeight(l, _resultBank);
  }

  Kernel::RobSubstitution* tryGetRobSubstitution() override { return _subst; }

private:
  Kernel::RobSubstitution* _subst; // not owned
  int32_t _queryBank;
  int32_t _resultBank;
};

// Every image is the argument itself.
class IdentitySubstitution : public ResultSubstitution {
public:
  USE_ALLOCATOR(IdentitySubstitution)

  Kernel::TermList applyToQuery(Kernel::TermList t) override { return t; }
  Kernel::Literal* applyToQuery(Kernel::Literal* l) override { return l; }
  Kernel::TermList applyToResult(Kernel::TermList t) override { return t; }
  Kernel::Literal* applyToResult(Kernel::Literal* l) override { return l; }
  Kernel::TermList applyTo(Kernel::TermList t, unsigned) override { return t; }
  Kernel::Literal* applyTo(Kernel::Literal* l, unsigned) override { return l; }
  bool isIdentityOnQueryWhenResultBound() override { return true; }

  // One process-wide identity, made on the first call and kept to the end.
  static ResultSubstitutionSP instance();
};

// Renames query and result variables apart: query variable v is looked up
// as 2v, result variable v as 2v+1, each new key taking the next free
// number. The numbering spans every application made through the object,
// so a variable keeps its number for the object's lifetime.
class DisjunctQueryAndResultVariablesSubstitution : public ResultSubstitution {
public:
  USE_ALLOCATOR(DisjunctQueryAndResultVariablesSubstitution)

  // The binder of SubstHelper for one side.
  class Applicator {
  public:
    Applicator(bool query, Kernel::Renaming* renaming) : _query(query), _renaming(renaming) {}
    Kernel::TermList apply(unsigned var)
    {
      return Kernel::TermList(_renaming->apply(_query ? 2 * var : 2 * var + 1), false);
    }

  private:
    bool _query;
    Kernel::Renaming* _renaming;
  };

  Kernel::TermList applyToQuery(Kernel::TermList t) override;
  Kernel::Literal* applyToQuery(Kernel::Literal* l) override;
  Kernel::TermList applyToResult(Kernel::TermList t) override;
  Kernel::Literal* applyToResult(Kernel::Literal* l) override;
  Kernel::TermList applyTo(Kernel::TermList t, unsigned bank) override;
  Kernel::Literal* applyTo(Kernel::Literal* l, unsigned bank) override;
  bool isIdentityOnQueryWhenResultBound() override { return true; }

private:
  Kernel::Renaming _renaming; // only grows
};

} // namespace Indexing

#endif
