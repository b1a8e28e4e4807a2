/*
 * The clauses of the development library's problems, read and clausified
 * one after another in this process (symbols of the same name and arity
 * are shared), for benchmarks that want active sets shaped like real
 * problems. Problems that do not read or clausify here are skipped.
 */
#ifndef TESTS_SUPPORT_LIBRARYCLAUSES_HPP
#define TESTS_SUPPORT_LIBRARYCLAUSES_HPP

#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Problem.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/Preprocess.hpp"
#include "Shell/UIHelper.hpp"
#include "Support/LibraryProblems.hpp"

namespace TestSupport {

// Non-empty clauses, in problem order, until at least atLeast are read.
inline std::vector<Kernel::Clause*> libraryClauses(size_t atLeast)
{
  LibraryAsTPTP tptp;
  std::vector<Kernel::Clause*> clauses;
  for (const std::string& f : libraryProblems()) {
    try {
      Lib::env.options->setInputFile(vstring(f.c_str()));
      Kernel::Problem* prb = Shell::UIHelper::getInputProblem(*Lib::env.options);
      Shell::Preprocess(*Lib::env.options).preprocess(*prb);
      for (Kernel::UnitList* u = prb->units(); u; u = u->tail()) {
        if (u->head()->isClause() && u->head()->asClause()->length() > 0) {
          clauses.push_back(u->head()->asClause());
        }
      }
    } catch (const Lib::ThrowableBase&) {
    }
    if (clauses.size() >= atLeast) {
      break;
    }
  }
  return clauses;
}

} // namespace TestSupport

#endif
