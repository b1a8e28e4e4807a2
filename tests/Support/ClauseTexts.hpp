/*
 * The printed literals of each clause of a unit list, in list order ("[]"
 * for the empty clause), so that a transformed problem can be compared
 * with a list written by hand.
 */
#ifndef TESTS_SUPPORT_CLAUSETEXTS_HPP
#define TESTS_SUPPORT_CLAUSETEXTS_HPP

#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Problem.hpp"

namespace TestSupport {

inline std::string clauseText(const Kernel::Clause* cl)
{
  return cl->isEmpty() ? std::string("[]") : std::string(cl->literalsOnlyToString().c_str());
}

template <class L>
std::vector<std::string> clauseTexts(L* list)
{
  std::vector<std::string> res;
  for (; list; list = list->tail()) {
    res.push_back(clauseText(static_cast<const Kernel::Clause*>(list->head())));
  }
  return res;
}

} // namespace TestSupport

#endif
