/*
 * SAT clauses written as signed numbers, DIMACS-style, for tables of test
 * cases: {3, -5} is the clause 3 | ~5. Clauses are read back the same way,
 * and sequences of them (lists, iterators) as vectors.
 */
#ifndef TESTS_SUPPORT_SATCLAUSETEXT_HPP
#define TESTS_SUPPORT_SATCLAUSETEXT_HPP

#include <initializer_list>
#include <vector>

#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VirtualIterator.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/SATLiteral.hpp"

namespace TestSupport {

using Lits = std::vector<int>;

inline SAT::SATLiteral satLit(int l) { return SAT::SATLiteral(static_cast<unsigned>(l < 0 ? -l : l), l > 0); }

inline SAT::SATClause* satClause(const Lits& lits)
{
  Lib::Stack<SAT::SATLiteral> st;
  for (int l : lits) {
    st.push(satLit(l));
  }
  return SAT::SATClause::fromStack(st);
}

inline Lits litsOf(const SAT::SATClause* c)
{
  Lits res;
  for (unsigned i = 0; i < c->length(); i++) {
    SAT::SATLiteral l = (*c)[i];
    res.push_back(l.isPositive() ? static_cast<int>(l.var()) : -static_cast<int>(l.var()));
  }
  return res;
}

// A new list holding the clauses in the given order.
inline SAT::SATClauseList* satList(const std::vector<SAT::SATClause*>& clauses)
{
  SAT::SATClauseList* l = nullptr;
  for (auto it = clauses.rbegin(); it != clauses.rend(); ++it) {
    SAT::SATClauseList::push(*it, l);
  }
  return l;
}

inline std::vector<SAT::SATClause*> clausesOf(const SAT::SATClauseList* l)
{
  std::vector<SAT::SATClause*> res;
  for (; l; l = l->tail()) {
    res.push_back(l->head());
  }
  return res;
}

// Consumes the iterator.
inline std::vector<SAT::SATClause*> clausesOf(SAT::SATClauseIterator it)
{
  std::vector<SAT::SATClause*> res;
  while (it.hasNext()) {
    res.push_back(it.next());
  }
  return res;
}

inline std::vector<Lits> litsOf(const std::vector<SAT::SATClause*>& clauses)
{
  std::vector<Lits> res;
  for (const SAT::SATClause* c : clauses) {
    res.push_back(litsOf(c));
  }
  return res;
}

// An iterator over new clauses with the given literals, in this order.
inline SAT::SATClauseIterator satClauses(const std::vector<Lits>& clauses)
{
  std::vector<SAT::SATClause*> made;
  for (const Lits& c : clauses) {
    made.push_back(satClause(c));
  }
  SAT::SATClauseList* l = satList(made);
  return Lib::pvi(SAT::SATClauseList::DestructiveIterator(l));
}

} // namespace TestSupport

#endif
