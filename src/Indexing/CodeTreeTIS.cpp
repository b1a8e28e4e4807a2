/*
 * Answers generalization queries over terms by running a matcher on a term code tree. The matcher
 * fills an array of bindings by variable slot, and a renaming rebuilt for each result says which
 * slot a variable of the stored term uses. The substitution joins the two, reading both through
 * pointers, so it follows the iterator from result to result. hasNext finds an entry and next
 * returns it, so next relies on a preceding hasNext.
 */
#include "Indexing/CodeTreeTIS.hpp"

#include "Kernel/SubstHelper.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Recycler.hpp"

using namespace Kernel;

namespace Indexing {

// ---------------------------------------------------------------- substitution

CodeTreeSubstitution::~CodeTreeSubstitution()
{
  delete _applicator;
}

CodeTreeSubstitution::Applicator* CodeTreeSubstitution::applicator()
{
  if (!_applicator) {
    _applicator = new Applicator(_bindings, _resultNormalizer);
  }
  return _applicator;
}

TermList CodeTreeSubstitution::Applicator::apply(unsigned var)
{
  // a variable the renaming does not know gets a fresh number past the
  // stored term's, which no slot binds
  unsigned known = _resultNormalizer->nextVar();
  // With two variables in the stored term known is 2: they get slots 0 and 1, while a new variable
  // gets 2 and is refused before the bindings are read.
  unsigned slot = _resultNormalizer->apply(var);
  if (slot >= known) {
    throw Lib::InvalidOperationException(
        "CodeTreeSubstitution::applyToBoundResult: a variable that does not occur in the stored term");
  }
  return (*_bindings)[slot];
}

TermList CodeTreeSubstitution::applyToBoundResult(TermList t)
{
  return SubstHelper::apply(t, *applicator());
}

Literal* CodeTreeSubstitution::applyToBoundResult(Literal* lit)
{
  return SubstHelper::apply(lit, *applicator());
}

// ---------------------------------------------------------------- the index structure

void CodeTreeTIS::insert(TermList t, Literal* lit, Clause* cls)
{
  // No pointer to the new TermInfo is kept here, so it belongs to the tree from now on.
  tree.insert(new TermCodeTree::TermInfo(t, lit, cls));
}

void CodeTreeTIS::remove(TermList t, Literal* lit, Clause* cls)
{
  // The temporary serves only as a key describing the entry to take out.
  tree.remove(TermCodeTree::TermInfo(t, lit, cls));
}

TermIndexingStructure::ResultIterator CodeTreeTIS::getGeneralizations(TermList t, bool retrieveSubstitutions)
{
  if (tree.isEmpty()) {
    return TermIndexingStructure::ResultIterator::getEmpty();
  }
  return TermIndexingStructure::ResultIterator(new ResultIterator(this, t, retrieveSubstitutions));
}

bool CodeTreeTIS::generalizationExists(TermList t)
{
  if (tree.isEmpty()) {
    return false;
  }
  // process-wide matcher of existence checks; they never nest
  static TermCodeTree::TermMatcher tm;
  tm.init(&tree, t);
  // One hit settles the question, so only a bool outlives the deinit.
  bool res = tm.next() != nullptr;
  tm.deinit();
  return res;
}

// ---------------------------------------------------------------- results

CodeTreeTIS::ResultIterator::ResultIterator(CodeTreeTIS* index, TermList query, bool retrieveSubstitutions)
    : _substitution(nullptr), _resultNormalizer(nullptr), _withSubstitutions(retrieveSubstitutions),
      _found(nullptr), _finished(false), _index(index)
{
  Lib::Recycler::get(_matcher);
  _matcher->init(&_index->tree, query);
  if (_withSubstitutions) {
    Lib::Recycler::get(_resultNormalizer);
    // Built once per iterator: it points at the matcher's own bindings, so each later match shows
    // through without a new object.
    _substitution = new CodeTreeSubstitution(&_matcher->bindings, _resultNormalizer);
  }
}

CodeTreeTIS::ResultIterator::~ResultIterator()
{
  _matcher->deinit();
  Lib::Recycler::release(_matcher);
  if (_withSubstitutions) {
    Lib::Recycler::release(_resultNormalizer);
    delete _substitution;
  }
}

bool CodeTreeTIS::ResultIterator::hasNext()
{
  // An entry not yet returned must not be stepped over, and stepping would also overwrite its
  // bindings.
  if (_found) {
    return true;
  }
  if (_finished) {
    return false;
  }
  _found = _matcher->next();
  if (!_found) {
    _finished = true;
  }
  return _found != nullptr;
}

TermQueryResult CodeTreeTIS::ResultIterator::next()
{
  TermCodeTree::TermInfo* ti = _found;
  _found = nullptr;
  if (!_withSubstitutions) {
    return TermQueryResult(ti->term, ti->literal, ti->clause);
  }
  // The renaming must describe this result's term alone. If the stored term is f(X5,X2), X5 gets
  // slot 0 and X2 slot 1, whatever the previous result used.
  _resultNormalizer->reset();
  _resultNormalizer->normalizeVariables(ti->term);
  // Non-owning because the iterator reuses the substitution for the next result and deletes it
  // itself.
  return TermQueryResult(ti->term, ti->literal, ti->clause,
                         ResultSubstitutionSP(_substitution, ResultSubstitutionSP::NonOwning()));
}

} // namespace Indexing
