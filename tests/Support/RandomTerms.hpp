/*
 * RandomTerms: seeded random terms, literals and clauses for property tests.
 *
 * The constructor adds a small typed signature to the environment's current
 * signature (use it under FreshTables or FreshSignature): two sorts ($i and
 * a user sort "s2"), constants and functions of arity 1 to 3 into each sort
 * with arguments of mixed sorts, predicates of arity 0 to 2, and equality
 * over both sorts. Every term asked for a sort is well sorted; variables are
 * sorted by number (even numbers $i, odd numbers s2), so that any two
 * generated terms can be unified or matched without a sort clash hiding.
 *
 * The same seed gives the same sequence of draws, so a failing case can be
 * replayed; draws come from a generator of the object's own, never from the
 * process-wide random source.
 */
#ifndef TESTS_SUPPORT_RANDOMTERMS_HPP
#define TESTS_SUPPORT_RANDOMTERMS_HPP

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Stack.hpp"

namespace TestSupport {

class RandomTerms {
public:
  // A function or predicate symbol; sorts are given as indices 0 and 1
  // (see sort()).
  struct Symbol {
    unsigned number;
    std::vector<unsigned> argSorts;
    unsigned resultSort; // unused for predicates
  };

  // How the draws are shaped; the defaults give small terms with a fair
  // number of repeated subterms and shared variables.
  struct Shape {
    unsigned variablesPerSort = 3;  // variables 2k and 2k+1, k below this
    unsigned variablePercent = 30;  // chance of a variable at a leaf
    unsigned leafPercent = 30;      // chance of stopping above the depth bound
    unsigned equalityPercent = 30;  // chance that a literal is an equality
    unsigned positivePercent = 50;  // chance that a literal is positive
  };

  explicit RandomTerms(uint32_t seed = 1, unsigned constantsPerSort = 2, unsigned functionsPerArity = 1)
      : _rng(seed)
  {
    _sorts[0] = Kernel::Sorts::SRT_DEFAULT;
    _sorts[1] = Lib::env.sorts->addSort("s2", false);
    for (unsigned s = 0; s < 2; s++) {
      for (unsigned k = 0; k < constantsPerSort; k++) {
        addFunction(name("c", s, 0, k), {}, s);
      }
      for (unsigned arity = 1; arity <= 3; arity++) {
        for (unsigned k = 0; k < functionsPerArity; k++) {
          // alternate the argument sorts so that terms mix both sorts
          std::vector<unsigned> args;
          for (unsigned i = 0; i < arity; i++) {
            args.push_back((s + i + k) % 2);
          }
          addFunction(name("f", s, arity, k), args, s);
        }
      }
    }
    addPredicate("p0", {});
    addPredicate("q0", {});
    addPredicate("p1", {0});
    addPredicate("q1", {1});
    addPredicate("p2", {0, 1});
    addPredicate("q2", {0, 0});
  }

  // ---- drawing numbers
  std::mt19937& rng() { return _rng; }
  unsigned pick(unsigned n) { return static_cast<unsigned>(_rng() % n); }
  bool chance(unsigned percent) { return pick(100) < percent; }
  Shape& shape() { return _shape; }

  // ---- the signature (sort indices 0 and 1 stand for sort())
  unsigned sort(unsigned i) const { return _sorts[i]; }
  // which of the two sorts a sort number is
  unsigned sortIndex(unsigned sortNumber) const { return sortNumber == _sorts[1] ? 1 : 0; }
  const std::vector<Symbol>& constants(unsigned sortIdx) const { return _constants[sortIdx]; }
  const std::vector<Symbol>& functions(unsigned sortIdx) const { return _functions[sortIdx]; }
  const std::vector<Symbol>& predicates() const { return _predicates; }
  // every function symbol added, constants included
  std::vector<unsigned> functionNumbers() const
  {
    std::vector<unsigned> all;
    for (unsigned s = 0; s < 2; s++) {
      for (const Symbol& c : _constants[s]) {
        all.push_back(c.number);
      }
      for (const Symbol& f : _functions[s]) {
        all.push_back(f.number);
      }
    }
    return all;
  }

  // ---- variables
  static unsigned variableSortIndex(unsigned var) { return var % 2; }
  Kernel::TermList variable(unsigned sortIdx) { return Kernel::TermList(2 * pick(_shape.variablesPerSort) + sortIdx, false); }

  // ---- terms
  // A term of the sort with index sortIdx and depth at most depth (a
  // constant or variable has depth 0); ground terms hold no variable.
  Kernel::TermList term(unsigned sortIdx, unsigned depth, bool ground = false)
  {
    if (depth == 0 || chance(_shape.leafPercent)) {
      if (!ground && chance(_shape.variablePercent)) {
        return variable(sortIdx);
      }
      const Symbol& c = _constants[sortIdx][pick(static_cast<unsigned>(_constants[sortIdx].size()))];
      return Kernel::TermList(Kernel::Term::createConstant(c.number));
    }
    const Symbol& f = _functions[sortIdx][pick(static_cast<unsigned>(_functions[sortIdx].size()))];
    Kernel::TermList args[3];
    for (unsigned i = 0; i < f.argSorts.size(); i++) {
      args[i] = term(f.argSorts[i], depth - 1, ground);
    }
    return Kernel::TermList(Kernel::Term::create(f.number, static_cast<unsigned>(f.argSorts.size()), args));
  }
  Kernel::TermList groundTerm(unsigned sortIdx, unsigned depth) { return term(sortIdx, depth, true); }
  // A term of either sort.
  Kernel::TermList anyTerm(unsigned depth, bool ground = false) { return term(pick(2), depth, ground); }
  // A term headed by a function symbol (never a variable or a constant when
  // depth is above 0).
  Kernel::Term* compoundTerm(unsigned sortIdx, unsigned depth, bool ground = false)
  {
    const Symbol& f = _functions[sortIdx][pick(static_cast<unsigned>(_functions[sortIdx].size()))];
    Kernel::TermList args[3];
    for (unsigned i = 0; i < f.argSorts.size(); i++) {
      args[i] = term(f.argSorts[i], depth == 0 ? 0 : depth - 1, ground);
    }
    return Kernel::Term::create(f.number, static_cast<unsigned>(f.argSorts.size()), args);
  }

  // ---- literals
  Kernel::Literal* equality(bool positive, unsigned sortIdx, unsigned depth, bool ground = false)
  {
    Kernel::TermList l = term(sortIdx, depth, ground);
    Kernel::TermList r = term(sortIdx, depth, ground);
    return Kernel::Literal::createEquality(positive, l, r, _sorts[sortIdx]);
  }
  Kernel::Literal* predicateLiteral(bool positive, unsigned depth, bool ground = false)
  {
    const Symbol& p = _predicates[pick(static_cast<unsigned>(_predicates.size()))];
    Kernel::TermList args[3];
    for (unsigned i = 0; i < p.argSorts.size(); i++) {
      args[i] = term(p.argSorts[i], depth, ground);
    }
    return Kernel::Literal::create(p.number, static_cast<unsigned>(p.argSorts.size()), positive, false, args);
  }
  // Arguments of depth at most depth.
  Kernel::Literal* literal(unsigned depth, bool ground = false)
  {
    bool positive = chance(_shape.positivePercent);
    if (chance(_shape.equalityPercent)) {
      return equality(positive, pick(2), depth, ground);
    }
    return predicateLiteral(positive, depth, ground);
  }
  std::vector<Kernel::Literal*> literals(unsigned n, unsigned depth, bool ground = false)
  {
    std::vector<Kernel::Literal*> lits;
    for (unsigned i = 0; i < n; i++) {
      lits.push_back(literal(depth, ground));
    }
    return lits;
  }

  // ---- clauses (input axioms; repeated literals are kept)
  static Kernel::Clause* clause(const std::vector<Kernel::Literal*>& lits)
  {
    Lib::Stack<Kernel::Literal*> st;
    for (Kernel::Literal* l : lits) {
      st.push(l);
    }
    return Kernel::Clause::fromStack(st, Kernel::FromInput(Kernel::UnitInputType::AXIOM));
  }
  Kernel::Clause* clause(unsigned length, unsigned depth, bool ground = false)
  {
    return clause(literals(length, depth, ground));
  }

private:
  static std::string name(const char* stem, unsigned s, unsigned arity, unsigned k)
  {
    return std::string(stem) + std::to_string(arity) + "_" + std::to_string(k) + (s ? "s" : "");
  }
  void addFunction(const std::string& n, const std::vector<unsigned>& argIdx, unsigned resIdx)
  {
    unsigned arity = static_cast<unsigned>(argIdx.size());
    unsigned f = Lib::env.signature->addFunction(n.c_str(), arity);
    std::vector<unsigned> sorts;
    for (unsigned i : argIdx) {
      sorts.push_back(_sorts[i]);
    }
    Lib::env.signature->getFunction(f)->setType(
        Kernel::OperatorType::getFunctionType(arity, sorts.data(), _sorts[resIdx]));
    (arity == 0 ? _constants : _functions)[resIdx].push_back({f, argIdx, resIdx});
  }
  void addPredicate(const char* n, const std::vector<unsigned>& argIdx)
  {
    unsigned arity = static_cast<unsigned>(argIdx.size());
    unsigned p = Lib::env.signature->addPredicate(n, arity);
    std::vector<unsigned> sorts;
    for (unsigned i : argIdx) {
      sorts.push_back(_sorts[i]);
    }
    Lib::env.signature->getPredicate(p)->setType(Kernel::OperatorType::getPredicateType(arity, sorts.data()));
    _predicates.push_back({p, argIdx, 0});
  }

  std::mt19937 _rng;
  Shape _shape;
  unsigned _sorts[2];                  // sort numbers of $i and s2
  std::vector<Symbol> _constants[2];   // by result sort index
  std::vector<Symbol> _functions[2];   // arity 1 to 3, by result sort index
  std::vector<Symbol> _predicates;     // arity 0 to 2
};

} // namespace TestSupport

#endif
