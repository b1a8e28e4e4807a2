/*
 * ModelPrinter: writes the model of a saturated instance-generation run as
 * three TPTP fof formulas (domain, values of the constants, true atoms).
 * It serves problems whose function symbols are all constants of the
 * default sort and declines (writing nothing) for every other problem.
 *
 * The model is read off the loop: the selected literals of the active
 * clauses and the predicates preprocessing removed as pure are true;
 * constants joined by true equalities share a domain element; every ground
 * instance of a true literal over the domain is an atom, unless an earlier
 * true literal in a fixed order already decided that atom or its
 * complement.
 *
 * Domain elements are string constants. A class that holds a distinct
 * object of the problem is named by that object; every other class gets a
 * string constant that is no distinct object of the problem, so two
 * classes never share an element. Constants that no true literal mentions
 * of the loop's clauses take the first element, so the model interprets
 * every symbol the search saw. Before writing, the printer evaluates the
 * loop's clauses in the model and declines one that falsifies a clause.
 *
 * The working storage of getInstances and generateNewInstances is
 * process-wide: the printer must not be re-entered.
 */
#ifndef INSTGEN_MODELPRINTER_HPP
#define INSTGEN_MODELPRINTER_HPP

#include <ostream>

#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Stack.hpp"

namespace InstGen {

class IGAlgorithm;

class ModelPrinter {
public:
  USE_ALLOCATOR(ModelPrinter)

  explicit ModelPrinter(IGAlgorithm& alg) : _alg(alg) {}
  ModelPrinter(const ModelPrinter&) = delete;
  ModelPrinter& operator=(const ModelPrinter&) = delete;

  // Writes the whole model and answers true, or writes nothing and
  // answers false. Called once.
  bool tryOutput(std::ostream& out);

  // ---- what the printer serves
  // Every function symbol is a constant.
  static bool isEprProblem();
  // True when every symbol uses the default sort only (equality exempt);
  // the name says what a false answer finds.
  static bool haveNonDefaultSorts();
  // Equality or an equality-proxy predicate.
  static bool isEquality(Kernel::Literal* lit);

  // Every ground instance of the literals over the domain, the first
  // literal in the comparator's order deciding each atom. Sorts lits.
  static void getInstances(Lib::Stack<Kernel::Literal*>& lits, const Lib::Stack<Kernel::TermList>& domain,
                           Lib::Stack<Kernel::Literal*>& out);

private:
  // ---- steps of tryOutput
  void collectTrueLits();
  void collectConstants(Kernel::Literal* lit);
  void addConstant(Kernel::Term* t);
  // Scans the loop's clauses for distinct objects and for predicates of
  // positive arity; the first must get elements of their own, the second
  // need a domain even without function symbols.
  bool scanProblem();
  void analyzeEqualityAndPopulateDomain();
  Kernel::TermList domainElementFor(const Lib::Stack<unsigned>& members, unsigned rep);
  void rewriteLits(Lib::Stack<Kernel::Literal*>& lits);
  void outputDomainSpec(std::ostream& out);
  void outputFunInterpretations(std::ostream& out);
  void outputPredInterpretations(std::ostream& out, const Lib::Stack<Kernel::Literal*>& atoms);
  // Whether the model makes every clause of the loop true.
  bool satisfiesLoopClauses(const Lib::Stack<Kernel::Literal*>& atoms);

  static void generateNewInstances(Kernel::Literal* lit, const Lib::Stack<Kernel::TermList>& domain,
                                   Lib::DHSet<Kernel::Literal*>& instSet, Lib::Stack<Kernel::Literal*>& out);

  // ---- model under construction
  Lib::DHSet<unsigned> _constantSet;       // function numbers collected
  Lib::Stack<Kernel::Term*> _constants;    // in order of first occurrence
  Lib::Stack<Kernel::TermList> _domain;    // one element per class
  Lib::DHMap<Kernel::TermList, Kernel::TermList> _rewrites; // constant -> its element
  // constants of the problem no true literal mentions, in symbol order
  Lib::Stack<Kernel::Term*> _unmentioned;
  Lib::Stack<Kernel::Literal*> _trueLits;
  Lib::Stack<Kernel::Literal*> _trueEqs;
  // distinct objects occurring in the loop's clauses
  Lib::DHSet<unsigned> _problemDistinct;
  // the other constants occurring there
  Lib::DHSet<unsigned> _problemConstants;
  // function symbols before the printer added any
  unsigned _initialFunctions = 0;

  IGAlgorithm& _alg;
};

} // namespace InstGen

#endif
