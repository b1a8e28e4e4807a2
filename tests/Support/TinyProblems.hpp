/*
 * Tiny one- and two-sorted clause sets, held apart from the kernel: random
 * ones from a seed, a backtracking enumerator of their models over given
 * sizes, and their translation into kernel clauses. The finite-model tests
 * judge the builder and its analyses against the enumerator.
 */
#ifndef TESTS_SUPPORT_TINYPROBLEMS_HPP
#define TESTS_SUPPORT_TINYPROBLEMS_HPP

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"

namespace TestSupport {

// Small clause sets are kept as plain structs that refer to sorts, symbols and variables by index,
// and a brute-force search looks for their models. modelExists steps through the sort sizes,
// modelAtSizes fills the value tables cell by cell, and evalProblem judges each partly filled
// table through forEachGrounding and evalClause. Throughout the tables and evaluators -1 means
// unset or unknown, and the search drops a branch only on a definite 0. kernelUnits builds kernel
// clauses from the same structs, with KernelSymbols mapping the problem's indices to kernel
// numbers.
struct NTerm {
  int var = -1; // a variable when >= 0
  unsigned fn = 0;
  std::vector<NTerm> args;
};
// An equality has exactly two args of one sort and its pred is ignored; otherwise pred indexes
// NProblem::preds and args follow that symbol's argument sorts.
struct NLit {
  bool positive = true;
  bool equality = false;
  unsigned pred = 0;
  std::vector<NTerm> args;
};
struct NClause {
  std::vector<NLit> lits;
  // Indexed by variable number, so X2 has sort varSorts[2]. Every variable used in lits needs an
  // entry, since groundings are sized by this vector.
  std::vector<unsigned> varSorts;
};
struct NSymbol {
  std::vector<unsigned> args;
  unsigned result = 0; // functions only
};
struct NProblem {
  unsigned sorts = 1;
  // NTerm::fn indexes this vector; a constant is an entry with empty args.
  std::vector<NSymbol> fns;
  std::vector<NSymbol> preds;
  std::vector<NClause> clauses;
};

inline std::string termText(const NTerm& t)
{
  if (t.var >= 0) {
    return "X" + std::to_string(t.var);
  }
  std::string res = "f" + std::to_string(t.fn);
  for (size_t i = 0; i < t.args.size(); i++) {
    // The opening bracket comes with the first argument, so a constant prints bare as f1 and an
    // application as f2(X0,f1).
    res += (i ? "," : "(") + termText(t.args[i]);
  }
  return t.args.empty() ? res : res + ")";
}

// For failure messages: the clauses, with each variable's sort and each
// symbol's type.
inline std::string problemText(const NProblem& p)
{
  std::string res;
  for (size_t f = 0; f < p.fns.size(); f++) {
    res += "f" + std::to_string(f) + ":";
    for (unsigned a : p.fns[f].args) {
      res += " s" + std::to_string(a);
    }
    res += " > s" + std::to_string(p.fns[f].result) + "\n";
  }
  for (size_t q = 0; q < p.preds.size(); q++) {
    res += "p" + std::to_string(q) + ":";
    for (unsigned a : p.preds[q].args) {
      res += " s" + std::to_string(a);
    }
    res += "\n";
  }
  for (const NClause& c : p.clauses) {
    for (size_t v = 0; v < c.varSorts.size(); v++) {
      res += "X" + std::to_string(v) + ":s" + std::to_string(c.varSorts[v]) + " ";
    }
    res += ":";
    for (size_t i = 0; i < c.lits.size(); i++) {
      const NLit& l = c.lits[i];
      res += i ? " | " : " ";
      res += l.positive ? "" : "~";
      if (l.equality) {
        res += termText(l.args[0]) + " = " + termText(l.args[1]);
      } else {
        res += "p" + std::to_string(l.pred);
        for (size_t j = 0; j < l.args.size(); j++) {
          res += (j ? "," : "(") + termText(l.args[j]);
        }
        res += l.args.empty() ? "" : ")";
      }
    }
    res += "\n";
  }
  return res;
}

// Value tables over sizes; -1 is unset. Predicates hold 0 or 1.
struct Tables {
  std::vector<unsigned> sizes;
  // One flat row per symbol, addressed by tupleIndex over its arguments.
  std::vector<std::vector<int>> fn;
  std::vector<std::vector<int>> pred;
};

// A mixed-radix number with the first argument as the lowest digit: for sizes 2 and 3, the
// arguments (1, 2) give 2 and then 2 * 2 + 1 = 5, the last of the 6 cells. Every argument has to
// be a known element; a -1 would spoil the index.
inline size_t tupleIndex(const std::vector<unsigned>& argSorts, const std::vector<int>& args,
                  const std::vector<unsigned>& sizes)
{
  size_t index = 0;
  for (size_t i = argSorts.size(); i > 0; i--) {
    index = index * sizes[argSorts[i - 1]] + static_cast<size_t>(args[i - 1]);
  }
  return index;
}

inline size_t tupleCount(const std::vector<unsigned>& argSorts, const std::vector<unsigned>& sizes)
{
  // The empty product is 1, so a constant or a propositional symbol gets a single cell, which
  // tupleIndex addresses as 0.
  size_t n = 1;
  for (unsigned s : argSorts) {
    n *= sizes[s];
  }
  return n;
}

// Elements are 0-based here; -1 means not known yet.
inline int evalTerm(const NProblem& p, const Tables& t, const NTerm& term, const std::vector<int>& g)
{
  if (term.var >= 0) {
    return g[term.var];
  }
  std::vector<int> args;
  for (const NTerm& a : term.args) {
    int v = evalTerm(p, t, a, g);
    // One unknown argument leaves the whole term unknown, because no cell can be addressed without
    // it.
    if (v < 0) {
      return -1;
    }
    args.push_back(v);
  }
  return t.fn[term.fn][tupleIndex(p.fns[term.fn].args, args, t.sizes)];
}

// 1 true, 0 false, -1 unknown
inline int evalClause(const NProblem& p, const Tables& t, const NClause& c, const std::vector<int>& g)
{
  bool unknown = false;
  for (const NLit& l : c.lits) {
    int value;
    if (l.equality) {
      int a = evalTerm(p, t, l.args[0], g);
      int b = evalTerm(p, t, l.args[1], g);
      value = a < 0 || b < 0 ? -1 : (a == b) == l.positive;
    } else {
      std::vector<int> args;
      bool known = true;
      for (const NTerm& a : l.args) {
        int v = evalTerm(p, t, a, g);
        known = known && v >= 0;
        // This may push a -1, but known is then false and keeps the tuple from being looked up.
        args.push_back(v);
      }
      int entry = known ? t.pred[l.pred][tupleIndex(p.preds[l.pred].args, args, t.sizes)] : -1;
      value = entry < 0 ? -1 : (entry == 1) == l.positive;
    }
    // One true literal settles the clause, even after unknown ones. Only when every literal is
    // definitely false is the result 0, which is also the answer for an empty clause.
    if (value == 1) {
      return 1;
    }
    unknown = unknown || value < 0;
  }
  return unknown ? -1 : 0;
}

// Calls f on every grounding of the clause's variables; stops when f does.
inline bool forEachGrounding(const NClause& c, const std::vector<unsigned>& sizes,
                      const std::function<bool(const std::vector<int>&)>& f)
{
  size_t k = c.varSorts.size();
  std::vector<int> g(k, 0);
  // Counts like an odometer with variable 0 fastest: for two variables of size 2, the order is 00,
  // 10, 01, 11. The call to f comes before the step, so a clause without variables is still
  // visited once, with an empty g. Sizes have to be at least 1, as element 0 is tried
  // unconditionally.
  while (true) {
    if (!f(g)) {
      return false;
    }
    size_t i = 0;
    for (; i < k; i++) {
      if (++g[i] < static_cast<int>(sizes[c.varSorts[i]])) {
        break;
      }
      g[i] = 0;
    }
    if (i == k) {
      return true;
    }
  }
}

// 1 every clause holds, 0 one is false, -1 none false but some unknown
inline int evalProblem(const NProblem& p, const Tables& t)
{
  bool unknown = false;
  for (const NClause& c : p.clauses) {
    bool ok = forEachGrounding(c, t.sizes, [&](const std::vector<int>& g) {
      int v = evalClause(p, t, c, g);
      unknown = unknown || v < 0;
      // Unknown groundings don't stop the walk, since a later one may still be definitely false.
      return v != 0;
    });
    if (!ok) {
      return 0;
    }
  }
  return unknown ? -1 : 1;
}

// Backtracking over the table entries in order, at the given sizes; every
// clause is checked after each entry is set. 1 when a model exists, 0 when
// none does, -1 when the step cap ran out.
inline int modelAtSizes(const NProblem& p, const std::vector<unsigned>& sizes, long& steps)
{
  Tables t;
  t.sizes = sizes;
  // Function cells come before predicate cells, so the predicates are chosen with all function
  // values already fixed.
  std::vector<std::pair<bool, std::pair<size_t, size_t>>> entries; // (is function, (symbol, tuple))
  for (size_t f = 0; f < p.fns.size(); f++) {
    t.fn.emplace_back(tupleCount(p.fns[f].args, sizes), -1);
    for (size_t i = 0; i < t.fn.back().size(); i++) {
      entries.push_back({true, {f, i}});
    }
  }
  for (size_t q = 0; q < p.preds.size(); q++) {
    t.pred.emplace_back(tupleCount(p.preds[q].args, sizes), -1);
    for (size_t i = 0; i < t.pred.back().size(); i++) {
      entries.push_back({false, {q, i}});
    }
  }
  std::function<int(size_t)> search = [&](size_t e) -> int {
    // The budget counts search nodes and is shared by reference, so modelExists spends one budget
    // over all its sizes and the caller sees what is left.
    if (--steps < 0) {
      return -1;
    }
    int v = evalProblem(p, t);
    // A 0 rests on cells already set, so no way of filling the others can repair it and the whole
    // subtree is skipped.
    if (v == 0) {
      return 0;
    }
    // With every cell set nothing can be unknown, so v is 1 here.
    if (e == entries.size()) {
      return 1;
    }
    auto [isFn, at] = entries[e];
    int& cell = isFn ? t.fn[at.first][at.second] : t.pred[at.first][at.second];
    int values = isFn ? static_cast<int>(sizes[p.fns[at.first].result]) : 2;
    for (int x = 0; x < values; x++) {
      cell = x;
      int r = search(e + 1);
      // Both a model (1) and an exhausted budget (-1) end the search at once. The cell is cleared
      // on this way out too, so the tables never hand back the model itself.
      if (r != 0) {
        cell = -1;
        return r;
      }
    }
    // Without this reset, a stale value would count as known when an earlier entry tries its next
    // value, and could prune branches that have a model.
    cell = -1;
    return 0;
  };
  return search(0);
}

// Whether a model exists with every size up to maxSize; -1 when the step
// cap ran out.
inline int modelExists(const NProblem& p, unsigned maxSize, long& steps)
{
  // Sizes run from all ones, sort 0 fastest: two sorts with maxSize 2 give (1,1), (2,1), (1,2),
  // (2,2).
  std::vector<unsigned> sizes(p.sorts, 1);
  while (true) {
    int r = modelAtSizes(p, sizes, steps);
    if (r != 0) {
      return r;
    }
    size_t i = 0;
    for (; i < sizes.size(); i++) {
      if (++sizes[i] <= maxSize) {
        break;
      }
      sizes[i] = 1;
    }
    if (i == sizes.size()) {
      return 0;
    }
  }
}

// Every choice is drawn from rng in sequence, so a seed repeats its problem; adding or reordering
// a draw changes what the existing seeds produce.
inline NProblem randomProblem(std::mt19937& rng)
{
  auto pick = [&](unsigned n) { return static_cast<unsigned>(rng() % n); };
  NProblem p;
  p.sorts = 1 + pick(2);
  unsigned constants = 1 + pick(3);
  for (unsigned i = 0; i < constants; i++) {
    p.fns.push_back({{}, pick(p.sorts)});
  }
  unsigned functions = pick(3);
  for (unsigned i = 0; i < functions; i++) {
    NSymbol f;
    unsigned arity = 1 + pick(2);
    for (unsigned j = 0; j < arity; j++) {
      f.args.push_back(pick(p.sorts));
    }
    f.result = pick(p.sorts);
    p.fns.push_back(f);
  }
  unsigned preds = 1 + pick(2);
  for (unsigned i = 0; i < preds; i++) {
    NSymbol q;
    unsigned arity = pick(3);
    for (unsigned j = 0; j < arity; j++) {
      q.args.push_back(pick(p.sorts));
    }
    p.preds.push_back(q);
  }
  unsigned clauses = 2 + pick(4);
  for (unsigned c = 0; c < clauses; c++) {
    NClause cl;
    // Captures cl by reference, so the terms of all literals in a clause share and extend the same
    // variables.
    std::function<NTerm(unsigned, unsigned)> term = [&](unsigned sort, unsigned depth) {
      NTerm t;
      std::vector<unsigned> producers;
      for (unsigned f = 0; f < p.fns.size(); f++) {
        // At depth 0 only constants qualify, which ends the recursion.
        if (p.fns[f].result == sort && (depth > 0 || p.fns[f].args.empty())) {
          producers.push_back(f);
        }
      }
      if (producers.empty() || pick(2) == 0) {
        for (unsigned v = 0; v < cl.varSorts.size(); v++) {
          if (cl.varSorts[v] == sort && pick(2) == 0) {
            t.var = static_cast<int>(v);
            return t;
          }
        }
        // With three variables already there, a new one is avoided and control falls through to a
        // symbol if one fits.
        if (cl.varSorts.size() < 3) {
          cl.varSorts.push_back(sort);
          t.var = static_cast<int>(cl.varSorts.size() - 1);
          return t;
        }
        // No symbol fits, so a variable is the only choice: the coin flips above may have passed
        // over a matching one, and if the sort has none, a fourth variable is added.
        if (producers.empty()) {
          for (unsigned v = 0; v < cl.varSorts.size(); v++) {
            if (cl.varSorts[v] == sort) {
              t.var = static_cast<int>(v);
              return t;
            }
          }
          cl.varSorts.push_back(sort);
          t.var = static_cast<int>(cl.varSorts.size() - 1);
          return t;
        }
      }
      t.fn = producers[pick(static_cast<unsigned>(producers.size()))];
      for (unsigned a : p.fns[t.fn].args) {
        // depth - 1 can't wrap around, because a symbol with arguments is chosen only when depth
        // is above 0.
        t.args.push_back(term(a, depth - 1));
      }
      return t;
    };
    unsigned lits = 1 + pick(3);
    for (unsigned l = 0; l < lits; l++) {
      NLit lit;
      lit.positive = pick(2) == 0;
      lit.equality = pick(2) == 0;
      if (lit.equality) {
        // Both sides get the same sort, which kernelUnits relies on when it reads the sort from
        // the left side alone.
        unsigned sort = pick(p.sorts);
        lit.args.push_back(term(sort, 1 + pick(2)));
        lit.args.push_back(term(sort, pick(2)));
      } else {
        lit.pred = pick(static_cast<unsigned>(p.preds.size()));
        for (unsigned a : p.preds[lit.pred].args) {
          lit.args.push_back(term(a, pick(2)));
        }
      }
      cl.lits.push_back(lit);
    }
    p.clauses.push_back(cl);
  }
  return p;
}

// ---------------------------------------------------------------- the problem in the kernel

struct KernelSymbols {
  std::vector<unsigned> sorts, fns, preds;
};

inline Kernel::TermList kernelTerm(const KernelSymbols& k, const NTerm& t)
{
  if (t.var >= 0) {
    return Kernel::TermList(static_cast<unsigned>(t.var), false);
  }
  std::vector<Kernel::TermList> args;
  for (const NTerm& a : t.args) {
    args.push_back(kernelTerm(k, a));
  }
  return Kernel::TermList(Kernel::Term::create(k.fns[t.fn], static_cast<unsigned>(args.size()), args.data()));
}

// Registers the sorts and symbols in the global environment, under the names problemText prints.
// Sorts go first because symbol types need their numbers, and symbols before clauses because
// kernelTerm looks them up in k. A problem without clauses gives a null list.
inline Kernel::UnitList* kernelUnits(const NProblem& p, KernelSymbols& k)
{
  Kernel::Signature& sig = *Lib::env.signature;
  for (unsigned s = 0; s < p.sorts; s++) {
    k.sorts.push_back(Lib::env.sorts->addSort(("s" + std::to_string(s)).c_str(), false));
  }
  auto sortsOf = [&](const std::vector<unsigned>& ss) {
    std::vector<unsigned> res;
    for (unsigned s : ss) {
      res.push_back(k.sorts[s]);
    }
    return res;
  };
  for (size_t f = 0; f < p.fns.size(); f++) {
    unsigned n = sig.addFunction(("f" + std::to_string(f)).c_str(), static_cast<unsigned>(p.fns[f].args.size()));
    std::vector<unsigned> as = sortsOf(p.fns[f].args);
    sig.getFunction(n)->setType(
        Kernel::OperatorType::getFunctionType(static_cast<unsigned>(as.size()), as.data(), k.sorts[p.fns[f].result]));
    k.fns.push_back(n);
  }
  for (size_t q = 0; q < p.preds.size(); q++) {
    unsigned n = sig.addPredicate(("p" + std::to_string(q)).c_str(), static_cast<unsigned>(p.preds[q].args.size()));
    std::vector<unsigned> as = sortsOf(p.preds[q].args);
    sig.getPredicate(n)->setType(Kernel::OperatorType::getPredicateType(static_cast<unsigned>(as.size()), as.data()));
    k.preds.push_back(n);
  }
  Kernel::UnitList* units = nullptr;
  for (const NClause& c : p.clauses) {
    Lib::Stack<Kernel::Literal*> lits;
    for (const NLit& l : c.lits) {
      if (l.equality) {
        unsigned sort = 0;
        const NTerm& a = l.args[0];
        // The sort is passed explicitly because an equality between two variables has no symbol to
        // take it from; then varSorts supplies it.
        sort = a.var >= 0 ? k.sorts[c.varSorts[a.var]] : k.sorts[p.fns[a.fn].result];
        lits.push(
            Kernel::Literal::createEquality(l.positive, kernelTerm(k, l.args[0]), kernelTerm(k, l.args[1]), sort));
      } else {
        std::vector<Kernel::TermList> args;
        for (const NTerm& a : l.args) {
          args.push_back(kernelTerm(k, a));
        }
        lits.push(Kernel::Literal::create(k.preds[l.pred], static_cast<unsigned>(args.size()), l.positive, false,
                                          args.data()));
      }
    }
    Kernel::UnitList::push(Kernel::Clause::fromStack(lits, Kernel::FromInput(Kernel::UnitInputType::AXIOM)), units);
  }
  return units;
}

} // namespace TestSupport

#endif
