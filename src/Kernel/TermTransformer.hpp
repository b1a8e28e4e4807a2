/*
 * TermTransformer and TermTransformerTransformTransformed: rebuild terms and
 * literals by rewriting their subterms through one hook, transformSubterm.
 *
 * TermTransformer works top-down: a subterm is offered before its arguments,
 * a replaced subterm is not entered, and only what changed is rebuilt, so a
 * pass that changes nothing hands back the very pointer it was given. It
 * also walks special terms and the formulas inside them.
 *
 * TermTransformerTransformTransformed works bottom-up: every subterm is
 * rebuilt from its transformed arguments before it is offered, so the hook
 * meets each operation with its arguments already done. Its work stacks are
 * function-static, so it is not re-entrant: a hook must not call it again.
 *
 * Neither walk recurses on term depth; the top term itself is never offered.
 */
#ifndef KERNEL_TERMTRANSFORMER_HPP
#define KERNEL_TERMTRANSFORMER_HPP

#include "Kernel/Term.hpp"

namespace Kernel {

class Formula;

class TermTransformer {
public:
  virtual ~TermTransformer() {}
  // The replacement of one subterm, or the subterm itself to keep it (and,
  // for a term, to have its arguments walked).
  virtual TermList transformSubterm(TermList trm) = 0;

  Term* transform(Term* term);
  Literal* transform(Literal* lit);
  // A variable is offered as it is; a term is walked (its top not offered).
  TermList transform(TermList ts);
  // Every literal of the formula transformed.
  Formula* transform(Formula* f);
  Term* transformSpecial(Term* specialTerm);
};

class TermTransformerTransformTransformed {
public:
  virtual ~TermTransformerTransformTransformed() {}
  virtual TermList transformSubterm(TermList trm) = 0;

  // Always a newly created or looked-up term; for shared input term sharing
  // gives back the stored term when nothing changed.
  Term* transform(Term* term);
  Literal* transform(Literal* lit);
  Formula* transform(Formula* f);
};

} // namespace Kernel

#endif
