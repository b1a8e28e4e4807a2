/*
 * CodeTreeTIS: the term code tree behind the term indexing interface. It
 * answers generalization queries only; the other queries raise the
 * interface's not-implemented error. CodeTreeSubstitution, handed out with
 * each result, maps the stored term's variables to what they matched in the
 * query; the query side is never changed by a match.
 */
#ifndef INDEXING_CODETREETIS_HPP
#define INDEXING_CODETREETIS_HPP

#include "Indexing/ResultSubstitution.hpp"
#include "Indexing/TermCodeTree.hpp"
#include "Indexing/TermIndexingStructure.hpp"
#include "Kernel/Renaming.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DArray.hpp"

namespace Indexing {

class CodeTreeSubstitution : public ResultSubstitution {
public:
  USE_ALLOCATOR(CodeTreeSubstitution)

  // bindings: the matcher's, one per variable slot; resultNormalizer numbers
  // the stored term's variables by slot. Neither is owned.
  CodeTreeSubstitution(Lib::DArray<Kernel::TermList>* bindings, Kernel::Renaming* resultNormalizer)
      : _bindings(bindings), _resultNormalizer(resultNormalizer), _applicator(nullptr)
  {
  }
  ~CodeTreeSubstitution() override;

  // Every ordinary variable of the argument must occur in the stored term;
  // one that does not raises Lib::InvalidOperationException.
  Kernel::TermList applyToBoundResult(Kernel::TermList t) override;
  Kernel::Literal* applyToBoundResult(Kernel::Literal* lit) override;
  bool isIdentityOnQueryWhenResultBound() override { return true; }

  // The binder of SubstHelper over (bindings, resultNormalizer).
  class Applicator {
  public:
    Applicator(Lib::DArray<Kernel::TermList>* bindings, Kernel::Renaming* resultNormalizer)
        : _bindings(bindings), _resultNormalizer(resultNormalizer)
    {
    }
    Kernel::TermList apply(unsigned var);

  private:
    Lib::DArray<Kernel::TermList>* _bindings;
    Kernel::Renaming* _resultNormalizer;
  };

private:
  Applicator* applicator();

  Lib::DArray<Kernel::TermList>* _bindings;
  Kernel::Renaming* _resultNormalizer;
  Applicator* _applicator; // owned; made on first use
};

class CodeTreeTIS : public TermIndexingStructure {
public:
  USE_ALLOCATOR(CodeTreeTIS)

  CodeTreeTIS() {}
  ~CodeTreeTIS() override {}

  // ---- contents
  void insert(Kernel::TermList t, Kernel::Literal* lit, Kernel::Clause* cls) override;
  // Raises Lib::InvalidOperationException when (t, lit, cls) is not stored.
  void remove(Kernel::TermList t, Kernel::Literal* lit, Kernel::Clause* cls) override;

  // ---- queries
  TermIndexingStructure::ResultIterator getGeneralizations(Kernel::TermList t, bool retrieveSubstitutions) override;
  bool generalizationExists(Kernel::TermList t) override;

  // The iterator of getGeneralizations; a result's substitution is valid
  // only until the next hasNext and while the iterator exists.
  class ResultIterator : public Lib::IteratorCore<TermQueryResult> {
  public:
    ResultIterator(CodeTreeTIS* index, Kernel::TermList query, bool retrieveSubstitutions);
    ~ResultIterator() override;

    bool hasNext() override;
    TermQueryResult next() override;

  private:
    CodeTreeSubstitution* _substitution; // owned; only with substitutions
    Kernel::Renaming* _resultNormalizer; // from the recycler; only with substitutions
    bool _withSubstitutions;
    TermCodeTree::TermInfo* _found; // found by hasNext, not yet returned
    bool _finished;
    CodeTreeTIS* _index;
    TermCodeTree::TermMatcher* _matcher; // from the recycler
  };

  TermCodeTree tree;
};

} // namespace Indexing

#endif
