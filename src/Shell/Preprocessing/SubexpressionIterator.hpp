/*
 * SubexpressionIterator: every subformula and every subterm occurrence of a
 * formula (or term), each once, with the polarity at which it occurs: 1
 * positive, -1 negative, 0 both (under an equivalence or exclusive or, or as
 * the condition of an if-then-else). It goes through all the FOOL
 * constructs: boolean terms, formula terms, if-then-else, let and tuples.
 *
 * Depth first from one explicit stack: next() pushes the children of the
 * expression it returns, so siblings come out last one first. Arguments of
 * literals and function applications are always walked at polarity 1.
 */
#ifndef SHELL_SUBEXPRESSIONITERATOR_HPP
#define SHELL_SUBEXPRESSIONITERATOR_HPP

#include "Kernel/Formula.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Stack.hpp"

namespace Shell {

class SubexpressionIterator {
public:
  class Expression {
  public:
    enum Tag : unsigned { FORMULA = 0, TERM = 1 };

    Expression(Kernel::Formula* f, int polarity) : _tag(FORMULA), _formula(f), _polarity(polarity) {}
    Expression(Kernel::TermList t, int polarity) : _tag(TERM), _term(t), _polarity(polarity) {}

    Tag tag() const { return _tag; }
    bool isFormula() const { return _tag == FORMULA; }
    bool isTerm() const { return _tag == TERM; }
    Kernel::Formula* getFormula() const { return _formula; }
    Kernel::TermList getTerm() const { return _term; }
    int getPolarity() const { return _polarity; }

  private:
    Tag _tag;
    union {
      Kernel::Formula* _formula; // when FORMULA
      Kernel::TermList _term;    // when TERM
    };
    int _polarity;
  };

  explicit SubexpressionIterator(Kernel::Formula* f);
  explicit SubexpressionIterator(Kernel::Term* t);
  explicit SubexpressionIterator(Kernel::TermList t);
  // The last formula of the list is walked first.
  explicit SubexpressionIterator(Lib::List<Kernel::Formula*>* fs);

  bool hasNext() const { return _subexpressions.isNonEmpty(); }
  // Only while hasNext() holds.
  Expression next();

private:
  Lib::Stack<Expression> _subexpressions; // pending, the next one on top
};

} // namespace Shell

#endif
