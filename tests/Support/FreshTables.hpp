/*
 * Sort, symbol and term-sharing tables (with the symbols' LaTeX templates)
 * of their own for as long as the object lives, so that symbol numbers,
 * fresh names and term ids start from a known state whatever ran before in
 * the same process. The environment's tables are put back at the end.
 */
#ifndef TESTS_SUPPORT_FRESHTABLES_HPP
#define TESTS_SUPPORT_FRESHTABLES_HPP

#include <utility>

#include "Indexing/TermSharing.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Environment.hpp"

namespace TestSupport {

class FreshTables {
public:
  FreshTables() : _sorts(Lib::env.sorts), _signature(Lib::env.signature), _sharing(Lib::env.sharing)
  {
    Lib::env.sorts = new Kernel::Sorts();
    Lib::env.signature = new Kernel::Signature();
    Lib::env.sharing = new Indexing::TermSharing();
    std::swap(_latexTemplates, Kernel::theory->latexTemplates());
  }
  // The fresh tables are dropped, not destroyed: their terms and symbols
  // are allocator memory that nothing reads again.
  ~FreshTables()
  {
    Lib::env.sorts = _sorts;
    Lib::env.signature = _signature;
    Lib::env.sharing = _sharing;
    std::swap(_latexTemplates, Kernel::theory->latexTemplates());
  }
  FreshTables(const FreshTables&) = delete;
  FreshTables& operator=(const FreshTables&) = delete;

private:
  Kernel::Sorts* _sorts;
  Kernel::Signature* _signature;
  Indexing::TermSharing* _sharing;
  // kept by symbol number, so they go with the signature
  Kernel::Theory::LaTeXTemplates _latexTemplates;
};

} // namespace TestSupport

#endif
