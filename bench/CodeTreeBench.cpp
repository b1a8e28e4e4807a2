/*
 * The code trees against the scans they replace, side by side in one run.
 *
 * Generalization queries at 1,000, 10,000 and 100,000 stored terms: the
 * term code tree (CodeTreeTIS), the substitution tree's generalization
 * retrieval over the same terms (one root per top functor, as a term index
 * files them), and a brute-force match (MatchingUtils) over every stored
 * term. The stored terms are the sides of the unit equalities of the
 * clausified problems of the development library, topped up with random
 * terms; half the queries are instances of stored terms, half random terms.
 *
 * Subsumption queries at 1,000 and 10,000 stored random clauses (up to
 * five literals): the clause code tree against a naive per-clause search.
 *
 * Prints queries per second for each and the ratios (above 1: the code
 * tree is faster); the answers of all methods are counted and must agree.
 * Figures, never assertions. usage: CodeTreeBench
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../tests/Support/RandomTerms.hpp"
#include "Indexing/ClauseCodeTree.hpp"
#include "Indexing/CodeTreeTIS.hpp"
#include "Indexing/TermSubstitutionTree.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/MatchingUtils.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/Term.hpp"
#include "Parsing/TPTP.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/Preprocess.hpp"

using namespace Kernel;
using Clock = std::chrono::steady_clock;

namespace {

double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

std::string libraryRoot(const char* argv0)
{
  if (const char* shared = std::getenv("ZELMARN_SHARED")) {
    return std::string(shared) + "/problems/tptp";
  }
  char resolved[4096];
  if (!realpath(argv0, resolved)) {
    return "";
  }
  std::string exe = resolved;
  std::string buildDir = exe.substr(0, exe.rfind('/'));
  std::string repo = buildDir.substr(0, buildDir.rfind('/'));
  return repo + "/../shared/problems/tptp";
}

void listProblems(const std::string& dir, std::vector<std::string>& out)
{
  DIR* d = opendir(dir.c_str());
  if (!d) {
    return;
  }
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") {
      continue;
    }
    std::string path = dir + "/" + name;
    if (name.size() > 2 && name.substr(name.size() - 2) == ".p") {
      out.push_back(path);
    } else if (e->d_type == DT_DIR) {
      listProblems(path, out);
    }
  }
  closedir(d);
}

// Non-variable sides of the unit equalities of every clausified problem.
std::vector<TermList> libraryTerms(const std::string& root)
{
  std::vector<TermList> terms;
  std::vector<std::string> files;
  listProblems(root + "/Problems", files);
  setenv("TPTP", root.c_str(), 1);
  for (const std::string& f : files) {
    try {
      std::ifstream in(f);
      Parse::TPTP reader(in);
      reader.parse();
      Problem prb(reader.units());
      Shell::Preprocess(*Lib::env.options).preprocess(prb);
      auto it = prb.clauseIterator();
      while (it.hasNext()) {
        Clause* c = it.next();
        if (c->length() != 1 || !(*c)[0]->isEquality() || !(*c)[0]->isPositive()) {
          continue;
        }
        for (unsigned i = 0; i < 2; i++) {
          TermList side = *(*c)[0]->nthArgument(i);
          if (side.isTerm() && !side.term()->isSpecial() && side.term()->arity() > 0) {
            terms.push_back(side);
          }
        }
      }
    } catch (...) {
      // a problem the reader or the clausifier refuses adds nothing
    }
  }
  return terms;
}

class RandomInstance {
public:
  RandomInstance(TestSupport::RandomTerms& rt, bool defaultSort) : _rt(rt), _defaultSort(defaultSort) {}
  TermList apply(unsigned var)
  {
    auto found = _map.find(var);
    if (found == _map.end()) {
      // variables of random terms are sorted by number; those of library
      // terms are mostly of the default sort, and a query that comes out
      // ill-sorted is replaced by a random term
      unsigned sortIdx = _defaultSort ? 0 : TestSupport::RandomTerms::variableSortIndex(var);
      found = _map.emplace(var, _rt.chance(30) ? TermList(var + 50, false) : _rt.term(sortIdx, 2)).first;
    }
    return found->second;
  }

private:
  TestSupport::RandomTerms& _rt;
  bool _defaultSort;
  std::map<unsigned, TermList> _map;
};

// Runs query i for i = 0, 1, ... until the budget is spent or all ran;
// returns queries per second and adds the answers to `answers`.
double rate(size_t queries, double budget, const std::function<size_t(size_t)>& run, size_t& answers, size_t& ran)
{
  auto start = Clock::now();
  ran = 0;
  answers = 0;
  while (ran < queries && (ran < 20 || seconds(start) < budget)) {
    answers += run(ran);
    ran++;
  }
  return static_cast<double>(ran) / seconds(start);
}

void termBench(const std::vector<TermList>& pool, TestSupport::RandomTerms& rt)
{
  std::printf("generalization queries (queries per second)\n");
  std::printf("%8s %14s %14s %14s %10s %10s\n", "stored", "code tree", "subst tree", "brute force", "ct/brute",
              "ct/st");
  for (size_t n : {1000u, 10000u, 100000u}) {
    // distinct terms, every other one from the library as long as it lasts
    // (the substitution tree takes each term once and no constants)
    std::vector<TermList> stored;
    std::vector<bool> fromLibrary;
    std::set<TermList> seen;
    size_t next = 0;
    while (stored.size() < n) {
      bool lib = stored.size() % 2 == 0 && next < pool.size();
      TermList t = lib ? pool[next++] : TermList(rt.compoundTerm(rt.pick(2), 3));
      if (seen.insert(t).second) {
        stored.push_back(t);
        fromLibrary.push_back(lib);
      }
    }
    std::vector<TermList> queries;
    for (size_t i = 0; i < 4000; i++) {
      TermList q = rt.anyTerm(3);
      if (i % 2 == 0) {
        size_t k = rt.pick(static_cast<unsigned>(n));
        RandomInstance ri(rt, fromLibrary[k]);
        try {
          q = SubstHelper::apply(stored[k], ri);
        } catch (Lib::UserErrorException&) {
        }
      }
      queries.push_back(q);
    }

    Indexing::CodeTreeTIS ct;
    Indexing::TermSubstitutionTree st;
    for (TermList t : stored) {
      ct.insert(t, nullptr, nullptr);
      st.insert(t, nullptr, nullptr);
    }

    size_t ctAnswers, stAnswers, bfAnswers, ctRan, stRan, bfRan;
    double ctRate = rate(queries.size(), 1.0, [&](size_t i) {
      size_t k = 0;
      auto it = ct.getGeneralizations(queries[i], false);
      while (it.hasNext()) {
        it.next();
        k++;
      }
      return k;
    }, ctAnswers, ctRan);
    double stRate = rate(queries.size(), 1.0, [&](size_t i) {
      auto it = st.getGeneralizations(queries[i], false);
      size_t k = 0;
      while (it.hasNext()) {
        it.next();
        k++;
      }
      return k;
    }, stAnswers, stRan);
    double bfRate = rate(queries.size(), 1.0, [&](size_t i) {
      TermList q = queries[i];
      size_t k = 0;
      if (q.isVar()) {
        return k;
      }
      for (TermList s : stored) {
        Term* b = s.term();
        if (b->functor() == q.term()->functor() && (b->arity() == 0 || MatchingUtils::matchArgs(b, q.term()))) {
          k++;
        }
      }
      return k;
    }, bfAnswers, bfRan);
    // the answers must agree on the queries all three ran
    size_t common = std::min(ctRan, std::min(stRan, bfRan));
    auto count = [&](const std::function<size_t(size_t)>& f) {
      size_t k = 0;
      for (size_t i = 0; i < common; i++) {
        k += f(i);
      }
      return k;
    };
    size_t ctCommon = count([&](size_t i) {
      size_t k = 0;
      auto it = ct.getGeneralizations(queries[i], false);
      while (it.hasNext()) {
        it.next();
        k++;
      }
      return k;
    });
    size_t bfCommon = count([&](size_t i) {
      TermList q = queries[i];
      size_t k = 0;
      for (TermList s : stored) {
        if (q.isTerm() && s.term()->functor() == q.term()->functor() &&
            (s.term()->arity() == 0 || MatchingUtils::matchArgs(s.term(), q.term()))) {
          k++;
        }
      }
      return k;
    });
    std::printf("%8zu %14.0f %14.0f %14.0f %10.1f %10.2f%s\n", n, ctRate, stRate, bfRate, ctRate / bfRate,
                ctRate / stRate, ctCommon == bfCommon ? "" : "  ANSWERS DIFFER");
  }
}

// ---- clauses

bool matchTerm(TermList b, TermList i, std::vector<TermList>& bind, std::vector<unsigned>& trail)
{
  if (b.isVar()) {
    TermList& cur = bind[b.var()];
    if (cur.isEmpty()) {
      cur = i;
      trail.push_back(b.var());
      return true;
    }
    return cur == i;
  }
  if (i.isVar() || b.term()->functor() != i.term()->functor()) {
    return false;
  }
  for (unsigned k = 0; k < b.term()->arity(); k++) {
    if (!matchTerm(*b.term()->nthArgument(k), *i.term()->nthArgument(k), bind, trail)) {
      return false;
    }
  }
  return true;
}

bool naiveSubsumes(Clause* s, Clause* q, unsigned at, std::vector<bool>& used, std::vector<TermList>& bind,
                   std::vector<unsigned>& trail)
{
  if (at == s->length()) {
    return true;
  }
  Literal* sl = (*s)[at];
  for (unsigned j = 0; j < q->length(); j++) {
    Literal* ql = (*q)[j];
    if (used[j] || ql->header() != sl->header()) {
      continue;
    }
    if (sl->isEquality() && SortHelper::getEqualityArgumentSort(sl) != SortHelper::getEqualityArgumentSort(ql)) {
      continue;
    }
    for (unsigned rev = 0; rev < (sl->isEquality() ? 2u : 1u); rev++) {
      size_t mark = trail.size();
      bool ok = true;
      for (unsigned k = 0; ok && k < sl->arity(); k++) {
        unsigned qk = rev ? sl->arity() - 1 - k : k;
        ok = matchTerm(*sl->nthArgument(k), *ql->nthArgument(qk), bind, trail);
      }
      if (ok) {
        used[j] = true;
        ok = naiveSubsumes(s, q, at + 1, used, bind, trail);
        used[j] = false;
      }
      while (trail.size() > mark) {
        bind[trail.back()] = TermList::empty();
        trail.pop_back();
      }
      if (ok) {
        return true;
      }
    }
  }
  return false;
}

void clauseBench(TestSupport::RandomTerms& rt)
{
  std::printf("subsumption queries (queries per second)\n");
  std::printf("%8s %14s %14s %10s %12s\n", "stored", "code tree", "naive", "ct/naive", "subsumed");
  for (size_t n : {1000u, 10000u}) {
    std::vector<Clause*> stored;
    Indexing::ClauseCodeTree tree;
    for (size_t i = 0; i < n; i++) {
      Clause* c = rt.clause(1 + rt.pick(5), 2);
      stored.push_back(c);
      tree.insert(c);
    }
    std::vector<Clause*> queries;
    for (size_t i = 0; i < 2000; i++) {
      std::vector<Literal*> lits;
      if (i % 2 == 0) {
        Clause* s = stored[rt.pick(static_cast<unsigned>(n))];
        RandomInstance ri(rt, false);
        for (unsigned k = 0; k < s->length(); k++) {
          lits.push_back(SubstHelper::apply((*s)[k], ri));
        }
      }
      for (unsigned k = rt.pick(4); k > 0; k--) {
        lits.push_back(rt.literal(2));
      }
      std::vector<Literal*> unique;
      for (Literal* l : lits) {
        bool dup = false;
        for (Literal* u : unique) {
          dup = dup || u == l || u == Literal::complementaryLiteral(l);
        }
        if (!dup) {
          unique.push_back(l);
        }
      }
      queries.push_back(TestSupport::RandomTerms::clause(unique));
    }

    size_t ctAnswers, nvAnswers, ctRan, nvRan;
    double ctRate = rate(queries.size(), 1.0, [&](size_t i) {
      Indexing::ClauseCodeTree::ClauseMatcher cm;
      cm.init(&tree, queries[i], false);
      size_t k = 0;
      int resolved;
      while (cm.next(resolved)) {
        k++;
      }
      cm.deinit();
      return k;
    }, ctAnswers, ctRan);
    std::vector<TermList> bind(64, TermList::empty());
    std::vector<unsigned> trail;
    double nvRate = rate(queries.size(), 1.0, [&](size_t i) {
      size_t k = 0;
      std::vector<bool> used(queries[i]->length(), false);
      for (Clause* s : stored) {
        if (s->length() <= queries[i]->length() && naiveSubsumes(s, queries[i], 0, used, bind, trail)) {
          k++;
        }
      }
      return k;
    }, nvAnswers, nvRan);
    size_t common = std::min(ctRan, nvRan);
    size_t ctCommon = 0;
    size_t nvCommon = 0;
    for (size_t i = 0; i < common; i++) {
      Indexing::ClauseCodeTree::ClauseMatcher cm;
      cm.init(&tree, queries[i], false);
      int resolved;
      while (cm.next(resolved)) {
        ctCommon++;
      }
      cm.deinit();
      std::vector<bool> used(queries[i]->length(), false);
      for (Clause* s : stored) {
        if (s->length() <= queries[i]->length() && naiveSubsumes(s, queries[i], 0, used, bind, trail)) {
          nvCommon++;
        }
      }
    }
    std::printf("%8zu %14.0f %14.0f %10.1f %12zu%s\n", n, ctRate, nvRate, ctRate / nvRate, ctCommon,
                ctCommon == nvCommon ? "" : "  ANSWERS DIFFER");
  }
}

} // namespace

int main(int, char** argv)
{
  std::vector<TermList> pool = libraryTerms(libraryRoot(argv[0]));
  std::printf("%zu terms from the unit equalities of the library problems\n", pool.size());
  TestSupport::RandomTerms rt(20261227, 6, 3);
  termBench(pool, rt);
  clauseBench(rt);
  return 0;
}
