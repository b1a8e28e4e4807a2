/*
 * DIMACSFuzz: the DIMACS reader on one in-memory file, then what the
 * SAT-solver mode does with its clauses before solving: duplicate-literal
 * removal. Bad input must end as the reader's ParseErrorException. A file
 * that is read is also written out and read again, which must give back the
 * same clauses in the same order and no warning.
 */
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "FuzzSupport.hpp"
#include "Runtime/Exception.hpp"
#include "SAT/DIMACS.hpp"
#include "SAT/Preprocess.hpp"
#include "SAT/SATClause.hpp"

using namespace SAT;

namespace {

std::vector<vstring> texts(SATClauseList* l)
{
  std::vector<vstring> res;
  for (; l; l = l->tail()) {
    res.push_back(l->head()->toDIMACSString());
  }
  return res;
}

[[noreturn]] void finding(const char* what)
{
  std::fputs(what, stderr);
  std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  Fuzz::setUpProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  std::istringstream in{vstring(reinterpret_cast<const char*>(data), size)};
  unsigned maxVar = 0;
  SATClauseList* clauses;
  try {
    clauses = DIMACS::parse(in, maxVar);
  } catch (DIMACS::ParseErrorException&) {
    // a clear refusal is the expected end of bad input
    return 0;
  }

  std::ostringstream out;
  DIMACS::outputProblem(clauses, out);
  std::istringstream again(out.str());
  unsigned maxVarAgain = 0;
  SATClauseList* reread = DIMACS::parse(again, maxVarAgain);
  std::vector<vstring> first = texts(clauses);
  std::vector<vstring> second = texts(SATClauseList::reverse(reread));
  if (first != second || maxVar != maxVarAgain) {
    finding("fuzz: writing and reading again changed the clauses\n");
  }
  while (reread) {
    SATClauseList::pop(reread)->destroy();
  }

  SATClauseIterator cleaned = Preprocess::removeDuplicateLiterals(Lib::pvi(SATClauseList::DestructiveIterator(clauses)));
  while (cleaned.hasNext()) {
    SATClause* c = cleaned.next();
    if (!c->hasUniqueVariables()) {
      finding("fuzz: a clause kept a repeated variable\n");
    }
    c->destroy();
  }
  return 0;
}
