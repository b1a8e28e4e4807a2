/*
 * Selects literals by looking ahead at how many generating inferences each candidate would allow,
 * and prefers the one with the fewest. doSelection gathers the candidates, and pickTheBest
 * advances one stream per candidate in step until the first runs dry. GenIteratorIterator supplies
 * these streams from the indices of the running saturation algorithm. The result is written into
 * the clause itself: selected literals move to the front and the selected count is set.
 */
#include "Saturation/LookaheadLiteralSelector.hpp"

#include <utility>

#include "Indexing/IndexManager.hpp"
#include "Indexing/LiteralIndexingStructure.hpp"
#include "Indexing/TermIndex.hpp"
#include "Kernel/BestLiteralSelector.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/EqHelper.hpp"
#include "Kernel/MatchingUtils.hpp"
#include "Kernel/Ordering.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Hooks.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Saturation/SaturationAlgorithm.hpp"
#include "Shell/Options/Options.hpp"

namespace Kernel {

using Indexing::IndexManager;
using InferenceStream = Lib::VirtualIterator<Lib::EmptyStruct>;

namespace {

// Only the number of inferences matters, so each result is replaced by an empty value; this gives
// streams from different indices one common type.
struct ToEmpty {
  template <typename T>
  Lib::EmptyStruct operator()(const T&) const
  {
    return Lib::EmptyStruct();
  }
};

template <class It>
InferenceStream countOnly(It it)
{
  return Lib::pvi(Lib::getMappingIterator(std::move(it), ToEmpty()));
}

struct Scratch {
  Lib::Stack<Literal*> selectable{16};         // the candidates of the selection under way
  Lib::DArray<InferenceStream> runifs{16};     // one inference stream per candidate
  Lib::Stack<Literal*> candidates{16};         // those whose stream ended first
  // Set at the first selection without a running algorithm, even if output is not allowed then, so
  // the message is not made up for later.
  bool errAnnounced = false;
};
Scratch& scratch()
{
  // process-wide work areas kept between selections; selection never reenters itself
  static Scratch s;
  return s;
}

// On null the streams stay empty, so all candidates tie and the comparators in pickTheBest decide
// alone.
IndexManager* runningIndexManager()
{
  Saturation::SaturationAlgorithm* sa = Saturation::SaturationAlgorithm::s_instance;
  if (!sa) {
    Scratch& s = scratch();
    if (!s.errAnnounced) {
      s.errAnnounced = true;
      // the line would otherwise break machine-read output
      if (Lib::hooks->outputAllowed()) {
        Lib::env.beginOutput();
        Lib::env.out() << "Using LookaheadLiteralSelector without having an SaturationAlgorithm object\n";
        Lib::env.endOutput();
      }
    }
    return nullptr;
  }
  return sa->getIndexManager();
}

} // namespace

// Yields the literal's partial streams stage by stage: resolution
// partners, superposition from and into it, equality resolution.
class LookaheadLiteralSelector::GenIteratorIterator {
public:
  using ElementType = InferenceStream;

  GenIteratorIterator(Literal* lit, const Ordering& ord) : _stage(0), _lit(lit), _ready(false), _ord(ord) {}

  // Passes over stages that have no stream. Once a stream is ready, further calls leave it
  // untouched until next() takes it.
  bool hasNext()
  {
    while (!_ready && _stage < 4) {
      if (prepareStage()) {
        _ready = true;
      } else {
        _stage++;
      }
    }
    return _ready;
  }
  // Needs a preceding hasNext(), which fills _current. The stream is moved out, and the stage
  // advances so that it is not built again.
  InferenceStream next()
  {
    _ready = false;
    _stage++;
    return std::move(_current);
  }

private:
  // Maps a term to the unifications a term index holds for it.
  struct TermUnificationRetriever {
    Indexing::TermIndex* index;
    InferenceStream operator()(TermList t) const { return countOnly(index->getUnifications(t, false)); }
  };

  // Builds the current stage's stream; false when the stage has none.
  bool prepareStage()
  {
    IndexManager* imgr = runningIndexManager();
    if (!imgr) {
      // Ends the loop in hasNext() at once, as the remaining stages would need the index manager
      // too.
      _stage = 4;
      return false;
    }
    switch (_stage) {
    case 0:
      if (!imgr->generatingLiteralStructure) {
        return false;
      }
      _current = countOnly(imgr->generatingLiteralStructure->getUnifications(_lit, true, false));
      return true;
    case 1:
      // The literal's own left-hand sides are looked up among indexed subterms here; the next
      // stage turns this round and looks up its subterms among indexed left-hand sides.
      return termStage(imgr, Indexing::SUPERPOSITION_SUBTERM_INDEX, EqHelper::getLHSIterator(_lit, _ord));
    case 2:
      return termStage(imgr, Indexing::SUPERPOSITION_LHS_INDEX, EqHelper::getRewritableSubtermIterator(_lit, _ord));
    case 3: {
      if (!_lit->isEquality() || _lit->isPositive()) {
        return false;
      }
      RobSubstitution subst;
      // Both sides use variable bank 0 because they share the clause's variables. For f(X) != f(a)
      // they unify and the stage counts one inference; for distinct constants a != b it counts
      // none.
      if (!subst.unify(*_lit->nthArgument(0), 0, *_lit->nthArgument(1), 0)) {
        return false;
      }
      _current = Lib::pvi(Lib::getSingletonIterator(Lib::EmptyStruct()));
      return true;
    }
    default:
      return false;
    }
  }

  bool termStage(IndexManager* imgr, Indexing::IndexType type, Lib::VirtualIterator<TermList> terms)
  {
    if (!imgr->contains(type)) {
      return false;
    }
    auto* index = static_cast<Indexing::TermIndex*>(imgr->get(type));
    // The stage's length is the sum over all terms: two terms with three and one unifications
    // contribute four elements.
    _current = Lib::pvi(Lib::getMapAndFlattenIterator(std::move(terms), TermUnificationRetriever{index}));
    return true;
  }

  int _stage; // 0 to 4; 4 once every stage was taken
  Literal* _lit;
  bool _ready; // _current is the stream of the current stage
  InferenceStream _current;
  const Ordering& _ord;
};

// Takes ownership of delaySelector. If it is null, lookahead starts with the first clause.
LookaheadLiteralSelector::LookaheadLiteralSelector(bool completeSelection, const Ordering& ordering,
                                                   const Shell::Options& options, LiteralSelector* delaySelector)
    : LiteralSelector(ordering, options), _completeSelection(completeSelection), _delaySelector(delaySelector),
      _delay(options.lookahaedDelay()), _delayCounter(0)
{
}

LookaheadLiteralSelector::~LookaheadLiteralSelector()
{
  delete _delaySelector;
}

InferenceStream LookaheadLiteralSelector::getGeneraingInferenceIterator(Literal* lit)
{
  return Lib::pvi(Lib::getFlattenedIterator(GenIteratorIterator(lit, _ord)));
}

// Keeps the first literal of each group of variants, but not the order of the rest. With A, B, A',
// C, where A' is a variant of A, C moves into the third place and the list becomes A, B, C. The
// index j stays put after a removal because the literal moved there is still untested.
void LookaheadLiteralSelector::removeVariants(Lib::Stack<Literal*>& lits)
{
  for (size_t p = 0; p + 1 < lits.size(); p++) {
    size_t j = p + 1;
    while (j < lits.size()) {
      if (MatchingUtils::isVariant(lits[p], lits[j], false)) {
        lits[j] = lits.top();
        lits.pop();
      } else {
        j++;
      }
    }
  }
}

// Needs m of at least 1, since the loop ends only when some stream runs dry. With streams of 3, 1
// and 5 elements, the second runs dry in round two and wins after only two elements were taken
// from each of the others; long streams are never counted to their end.
Literal* LookaheadLiteralSelector::pickTheBest(Literal** lits, unsigned m)
{
  Scratch& s = scratch();
  s.runifs.ensure(m);
  for (unsigned k = 0; k < m; k++) {
    s.runifs[k] = getGeneraingInferenceIterator(lits[k]);
  }
  Lib::Stack<Literal*>& candidates = s.candidates;
  candidates.reset();
  while (candidates.isEmpty()) {
    // The round is completed even after one stream has run dry, so every literal with the same
    // smallest count enters the comparison.
    for (unsigned k = 0; k < m; k++) {
      if (s.runifs[k].hasNext()) {
        s.runifs[k].next();
      } else {
        candidates.push(lits[k]);
      }
    }
  }

  LiteralComparators::Chain3 comp;
  comp.attachSelector(this);
  Literal* best = candidates.pop();
  while (candidates.isNonEmpty()) {
    Literal* other = candidates.pop();
    // Only a strictly greater literal replaces the best one, so among equals the one pushed last
    // is kept.
    if (comp.compare(other, best) == Lib::GREATER) {
      best = other;
    }
  }
  // The array outlives this call, so without this the streams would keep holding on to index
  // iterators after the selection.
  for (unsigned k = 0; k < m; k++) {
    s.runifs[k] = InferenceStream();
  }
  return best;
}

void LookaheadLiteralSelector::doSelection(Clause* c, unsigned eligible)
{
  if (_delaySelector) {
    _delaySelector->select(c, eligible);
    _delayCounter++;
    // With a delay of 3, the first three clauses go to the delay selector, which is then deleted,
    // and the fourth is the first to use lookahead.
    if (_delayCounter == _delay) {
      delete _delaySelector;
      _delaySelector = nullptr;
    }
    return;
  }

  Lib::Stack<Literal*>& selectable = scratch().selectable;
  selectable.reset();
  Lib::List<Literal*>* maximals = nullptr;
  bool selectMaximals = false;
  if (_completeSelection) {
    // Runs backwards because push adds at the front: the maximal literals then stand in clause
    // order, which the single forward scan below relies on.
    for (unsigned i = eligible; i > 0; i--) {
      Literal* l = (*c)[i - 1];
      if (!isPositiveForSelection(l)) {
        selectable.push(l);
      }
      Lib::List<Literal*>::push(l, maximals);
    }
    _ord.removeNonMaximal(maximals);
    // Without a negative candidate, completeness requires selecting all maximal literals.
    if (selectable.isEmpty()) {
      selectMaximals = true;
    } else {
      removeVariants(selectable);
      // A positive literal may be selected alone only when it is the sole maximal one, so only
      // then does it compete with the negative ones.
      if (!maximals->tail() && isPositiveForSelection(maximals->head())) {
        selectable.push(maximals->head());
      }
    }
  } else {
    for (unsigned i = 0; i < eligible; i++) {
      selectable.push((*c)[i]);
    }
    removeVariants(selectable);
  }

  if (selectMaximals) {
    unsigned next = 0;
    unsigned from = 0;
    // With A, B, C, D and maximal literals B and D, the first swap gives B, A, C, D and the second
    // B, D, C, A, with a count of 2. Literals swapped backwards land before the new start of the
    // scan, so no maximal literal still to be found is skipped.
    for (Lib::List<Literal*>* m = maximals; m; m = m->tail()) {
      unsigned pos = from;
      while ((*c)[pos] != m->head()) {
        pos++;
      }
      std::swap((*c)[pos], (*c)[next]);
      next++;
      from = pos + 1;
    }
    c->setSelectedCount(next);
  } else {
    // A single candidate needs no comparison, which saves the index queries.
    Literal* choice = selectable.size() == 1 ? selectable[0] : pickTheBest(selectable.begin(), selectable.size());
    unsigned pos = 0;
    while ((*c)[pos] != choice) {
      pos++;
    }
    std::swap((*c)[pos], (*c)[0]);
    c->setSelectedCount(1);
  }
  Lib::List<Literal*>::destroy(maximals);
  // The swaps write to the clause's literals directly, so it has to be told afterwards that their
  // order changed.
  c->notifyLiteralReorder();
  ensureSomeColoredSelected(c, eligible);
}

} // namespace Kernel
