/*
 * Question answering: for a conjecture "there exist x1 ... xn with F", terms
 * for x1 ... xn that make F true, printed as one SZS answers line after
 * the refutation.
 *
 * AnswerLiteralManager (question_answering answer_literal) marks the
 * conjecture with an answer literal ans(x1, ..., xn) before clausification
 * and ends the saturation run at the first clause made only of answer
 * literals; a unit one such as ~ans(a, b) is the answer. The
 * ConjunctionGoalAnswerExractor (from_proof, and the fallback) reads the
 * proof: for a goal that is a literal or a conjunction of literals, it looks
 * for one substitution that makes every goal literal an instance of a unit
 * clause of the proof that owes nothing to the conjecture, grounding each
 * quantified variable.
 *
 * An answers line is printed only with one term per quantified variable,
 * from the clause that ended this run or computed from this proof, each
 * term over the problem's own symbols; a disjunctive answer, one that
 * needs a symbol preprocessing introduced (a Skolem function), or one that
 * cannot be read off, prints nothing.
 */
#ifndef SHELL_ANSWEREXTRACTOR_HPP
#define SHELL_ANSWEREXTRACTOR_HPP

#include "Kernel/Formula.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {
class Clause;
class Problem;
class Signature;
class Unit;
} // namespace Kernel

namespace Shell {

class AnswerExtractor {
public:
  virtual ~AnswerExtractor() {}

  // Pushes one term per quantified variable of the question, in order.
  virtual bool tryGetAnswer(Kernel::Clause* refutation, Lib::Stack<Kernel::TermList>& answer) = 0;

  // Prints "% SZS answers Tuple [[t1,...,tn]|_] for NAME" when an answer
  // over the problem's own symbols is found, nothing otherwise.
  static void tryOutputAnswer(Kernel::Clause* refutation);

protected:
  // The clauses of input, of cnf transformation and of negated conjectures
  // in the derivation of refutation, and its negated-conjecture units.
  static void getNeededUnits(Kernel::Clause* refutation, Lib::Stack<Kernel::Clause*>& premiseClauses,
                             Lib::Stack<Kernel::Unit*>& conjectures);
};

class ConjunctionGoalAnswerExractor : public AnswerExtractor {
public:
  bool tryGetAnswer(Kernel::Clause* refutation, Lib::Stack<Kernel::TermList>& answer) override;
};

class AnswerLiteralManager : public AnswerExtractor {
public:
  USE_ALLOCATOR(AnswerLiteralManager)

  // The one manager of the process, kept until exit: answer and resolver
  // clauses accumulate across the runs in it.
  static AnswerLiteralManager* getInstance();

  // ---- preprocessing
  void addAnswerLiterals(Kernel::Problem& prb);
  // u itself, or a new unit: ~?[X]: (ans(X) & F) for a conjecture ~?[X]: F.
  Kernel::Unit* tryAddingAnswerLiteral(Kernel::Unit* u);
  Kernel::Literal* getAnswerLiteral(Kernel::VList* vars, Kernel::SList* sorts, Kernel::Formula* f);

  // ---- saturation: throws the refutation at a clause of answer literals
  void onNewClause(Kernel::Clause* c);

  // ---- answer
  // From the clause that ended the run whose refutation this is, when it
  // is a unit.
  bool tryGetAnswer(Kernel::Clause* refutation, Lib::Stack<Kernel::TermList>& answer) override;

  static bool isAnswerLiteral(Kernel::Literal* lit);

private:
  Kernel::Clause* getRefutation(Kernel::Clause* answerClause);
  Kernel::Clause* getResolverClause(unsigned predicate);

  Lib::Stack<Kernel::Clause*> _answers;              // each with a reference, in the order found
  Lib::DHMap<unsigned, Kernel::Clause*> _resolvers;  // by answer predicate
  const Kernel::Signature* _resolverSignature = nullptr; // the one _resolvers belongs to
  // The refutation built last and the answer clause it came from; a
  // refutation of another run never reads an older answer.
  Kernel::Clause* _lastRefutation = nullptr; // with a reference
  Kernel::Clause* _lastAnswer = nullptr;
};

} // namespace Shell

#endif
