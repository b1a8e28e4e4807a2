#include "Findings.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "SmtPrinter.hpp"
#include "TptpPrinter.hpp"

namespace AnswerFuzz {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Every node position of a formula, in preorder, as a path of child indices.
void positions(const Node& n, std::vector<size_t>& path, std::vector<std::vector<size_t>>& out)
{
  out.push_back(path);
  for (size_t i = 0; i < n.kids.size(); i++) {
    path.push_back(i);
    positions(n.kids[i], path, out);
    path.pop_back();
  }
}

Node& at(Node& n, const std::vector<size_t>& path)
{
  Node* cur = &n;
  for (size_t i : path) {
    cur = &cur->kids[i];
  }
  return *cur;
}

// What may replace a node: a child of the same sort that no binder of the
// node leaves free, and for formulas $true and $false.
std::vector<Node> replacements(const Node& n)
{
  std::vector<Node> out;
  bool binder = n.op == Op::Forall || n.op == Op::Exists || n.op == Op::Let;
  for (size_t i = 0; i < n.kids.size(); i++) {
    const Node& k = n.kids[i];
    if (k.sort != n.sort) {
      continue;
    }
    if (binder && n.op == Op::Let && i == 0) {
      continue;
    }
    if (binder && mentions(k, n.name)) {
      continue;
    }
    if (n.op == Op::Deep && i == 0) {
      continue; // a level holds the hole of the next
    }
    out.push_back(k);
  }
  if (n.sort == "$o" && n.op != Op::True && n.op != Op::False) {
    Node t;
    t.op = Op::True;
    t.sort = "$o";
    out.push_back(t);
    t.op = Op::False;
    out.push_back(t);
  }
  return out;
}

std::string hex(uint64_t v)
{
  char b[20];
  std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(v));
  return b;
}

} // namespace

// Runs zelmarn under `wrong` and the reference (the peers that gave the
// truth, or the other configuration) on the problem: whether the
// finding still stands. A run that ended by a fault's signal must end by
// the same one, and the peers, where they settled the problem, must
// settle it alike, so that the case's expected answer stays true.
bool Judge::stillDisagrees(const Finding& f, const Problem& p)
{
  std::string base = _work + "/shrink" + std::to_string(_tries++);
  Files files = writeForms(p, base);
  if (files.e.empty() && std::find(f.peers.begin(), f.peers.end(), "E") != f.peers.end() && f.peers.size() == 1) {
    return false;
  }
  if (f.wrong.smtForm == false && files.tptp.empty()) {
    return false;
  }
  JobPool pool(4);
  size_t wrongJob = pool.add(zelmarnJob(_t, f.wrong, files, base + ".wrong.out"));
  std::vector<std::pair<std::string, size_t>> refs;
  if (f.truth != Verdict::None) {
    for (PeerRun& r : peerJobs(_t, p, files, base)) {
      if (std::find(f.peers.begin(), f.peers.end(), r.name) != f.peers.end()) {
        refs.push_back({r.job.outFile, pool.add(r.job)});
      }
    }
  } else if (f.kind != "signal") {
    refs.push_back({base + ".other.out", pool.add(zelmarnJob(_t, f.other, files, base + ".other.out"))});
  }
  pool.run();
  std::string wrongOut = readFile(base + ".wrong.out");
  if (f.kind == "signal") {
    if (faultSignal(pool.outcome(wrongJob), wrongOut, readFile(base + ".wrong.out.err")) != f.note) {
      return false;
    }
    if (f.truth == Verdict::None) {
      return true;
    }
  } else if (verdictOf(wrongOut) != f.wrongVerdict) {
    return false;
  }
  Verdict right = f.truth != Verdict::None ? f.truth
                                           : (f.wrongVerdict == Verdict::Refutation ? Verdict::Model : Verdict::Refutation);
  Verdict against = right == Verdict::Refutation ? Verdict::Model : Verdict::Refutation;
  bool confirmed = false;
  for (const auto& [out, id] : refs) {
    Verdict v = verdictOf(readFile(out));
    if (v == against) {
      return false;
    }
    confirmed = confirmed || v == right;
  }
  return confirmed;
}

Problem shrink(const Finding& f, Judge& judge, double seconds)
{
  auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  Problem best = f.problem;
  auto inTime = [&] { return Clock::now() < deadline; };
  // a junction of many operands first loses half of them, else a quarter,
  // while the finding stands: one of 10^6 shrinks in some twenty runs, and
  // the runs of the steps after it are short
  for (bool fewer = true; fewer && inTime();) {
    fewer = false;
    for (size_t fi = 0; fi < best.formulas.size() && !fewer && inTime(); fi++) {
      std::vector<std::vector<size_t>> all;
      std::vector<size_t> path;
      positions(best.formulas[fi], path, all);
      for (const auto& pos : all) {
        unsigned repeat = at(best.formulas[fi], pos).repeat;
        for (unsigned keep : {repeat / 2, repeat - repeat / 4}) {
          if (repeat < 2 || keep == repeat || fewer || !inTime()) {
            continue;
          }
          Problem cand = best;
          at(cand.formulas[fi], pos).repeat = keep;
          if (judge.stillDisagrees(f, cand)) {
            best = cand;
            fewer = true;
          }
        }
      }
    }
  }
  bool progress = true;
  while (progress && inTime()) {
    progress = false;
    for (size_t i = best.formulas.size(); i-- > 0 && inTime();) {
      if (best.formulas.size() == 1) {
        break;
      }
      Problem cand = best;
      cand.formulas.erase(cand.formulas.begin() + static_cast<long>(i));
      if (best.conjecture && i + 1 == best.formulas.size()) {
        cand.conjecture = false;
      }
      if (judge.stillDisagrees(f, cand)) {
        best = cand;
        progress = true;
      }
    }
  }
  progress = true;
  while (progress && inTime()) {
    progress = false;
    for (size_t fi = 0; fi < best.formulas.size() && inTime(); fi++) {
      std::vector<std::vector<size_t>> all;
      std::vector<size_t> path;
      positions(best.formulas[fi], path, all);
      for (const auto& pos : all) {
        if (!inTime()) {
          break;
        }
        bool replaced = false;
        for (const Node& r : replacements(at(best.formulas[fi], pos))) {
          Problem cand = best;
          at(cand.formulas[fi], pos) = r;
          if (judge.stillDisagrees(f, cand)) {
            best = cand;
            replaced = progress = true;
            break;
          }
        }
        if (replaced) {
          break; // the positions changed
        }
      }
    }
  }
  return best;
}

std::string saveCase(const Finding& f, const Problem& p, const std::string& dir)
{
  fs::create_directories(dir);
  bool smt = f.wrong.smtForm;
  std::string text = !f.coloured.empty() ? f.coloured : smt ? SmtPrinter(p).print() : TptpPrinter(p, false).print();
  std::string family = f.coloured.empty() ? familyName(p.family) : "coloured";
  std::string name = f.kind + "-" + family + "-" + hex(std::hash<std::string>{}(text)).substr(0, 8) +
                     (smt ? ".smt2" : ".p");
  std::string c = smt ? "; " : "% ";
  std::ofstream out(dir + "/" + name);
  out << c << "answer fuzz finding (" << f.kind << "), seed " << f.seed << "\n";
  out << c << "run: " << join(f.wrong.options, " ") << "\n";
  if (!f.coloured.empty()) {
    out << c << "interpolant " << f.note << "\n";
  } else if (f.truth == Verdict::None && !f.other.options.empty()) {
    // on the other form when the two runs read different ones
    out << c << (f.other.smtForm == f.wrong.smtForm ? "run: " : "other form run: ") << join(f.other.options, " ")
        << "\n";
  } else if (f.truth != Verdict::None) {
    out << c << "expected: " << verdictName(f.truth) << " (" << join(f.peers, ", ") << ")\n";
  }
  out << text;
  return dir + "/" + name;
}

} // namespace AnswerFuzz
