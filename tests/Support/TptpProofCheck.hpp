/*
 * The step-by-step check of a TPTP proof as --proof tptp prints it.
 *
 * E first re-reads the whole proof (a syntax error fails it; cvc5 reads a
 * proof with arithmetic). Then every
 * inference step becomes a problem of its own: the proof's type
 * declarations, the step's premises as axioms, the definitions introduced
 * for the new symbols that occur in the step or its premises, and the
 * step's formula as the conjecture, which E must prove (an AVATAR step
 * gets only the definitions it cites). A negated
 * conjecture follows from the negation of its premise. Steps that bring new
 * symbols (Skolemisation, naming, splitting definitions), other steps
 * marked status(esa) and parentless introduced formulas (theory axioms,
 * choice axioms) only keep satisfiability, so they are exempt; an
 * unmarked step of any other rule, naming rules included, is a deduction. Every step must say which symbols it
 * brings: one whose formula holds a symbol that no premise, no input
 * formula and no new-symbols record holds, or an inference that lists new
 * symbols without status(esa), is refuted unless E (or cvc5) confirms it,
 * whatever its rule: outright when no checker is asked about it, and when
 * the one asked leaves it open. The rule table names every rule that
 * is checked in another way than by E alone: the arithmetic rules go to
 * cvc5 (--lang=tptp), since E has no arithmetic, and a theory axiom goes
 * there as a conjecture without premises; a conflict clause of the
 * congruence closure goes to E that way. A step over $o alone is first
 * tried on every assignment (BooleanStepEvaluation.hpp), which is how the
 * steps of a proof with $ite or $let, read by neither E nor cvc5, are
 * checked at all.
 *
 * Verdicts: confirmed, exempt, unconfirmed (E found nothing within its
 * limit, or no checker reasons about the step's theory) and refuted (E
 * answers CounterSatisfiable). A refuted step, a proof E cannot read or a
 * premise the proof does not hold fails the check.
 *
 * Before the steps, the proof as a whole must be a derivation
 * (derivationFaults): every parent printed, no cycle, one $false root, and
 * each new symbol introduced by one step only.
 *
 * checkTptpProof is the entry point for one proof file; a caller with many
 * proofs plans them all, runs the E jobs in one batch and judges each.
 */
#ifndef TESTS_SUPPORT_TPTPPROOFCHECK_HPP
#define TESTS_SUPPORT_TPTPPROOFCHECK_HPP

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Support/BooleanStepEvaluation.hpp"
#include "Support/LibraryProblems.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/ProverOutput.hpp"
#include "Support/SzsStatus.hpp"
#include "Support/TptpLexer.hpp"
#include "Support/TptpText.hpp"

namespace TestSupport {

// One annotated formula of a TPTP proof.
struct TptpProofUnit {
  std::string kind;    // fof, tff, cnf
  std::string name;
  std::string role;
  std::string formula; // the printer's enclosing parentheses taken off
  std::string text;    // the whole unit as printed
  enum Source { None, File, Inference, Introduced } source = None;
  std::string rule;    // of an inference or introduced record, unquoted
  std::vector<std::string> parents;
  bool newSymbols = false; // carries a new_symbols record
  bool esa = false;        // carries status(esa)
  std::vector<std::string> symbols;
};

// How the steps of a rule are checked when not by E alone.
enum class StepChecker {
  E,
  Exempt,
  // folding by names defined as equivalences: E gets the step with the
  // names unfolded; a step that folds by a one-way definition has to say
  // status(esa), and unmarked goes to E with the definition as it stands
  EWithDefinitionsUnfolded,
  // arithmetic: cvc5 answers Unsatisfiable or Theorem for a confirmed step
  // and Satisfiable for a refuted one
  Cvc5,
  // introduced without premises yet valid by itself: E proves it as a
  // conjecture alone (a congruence-closure conflict holds in pure equality)
  EAlone,
  // rules that work on arithmetic and on plain terms alike: cvc5 when the
  // step has arithmetic, E otherwise
  Cvc5ForArithmetic,
  // the term-algebra rules: E (cvc5 where arithmetic occurs) with the
  // problem's term-algebra axioms beside the premises
  WithTheoryAxioms,
  // the AVATAR rules: E (cvc5 where arithmetic occurs) with the premises
  // the step cites and no others, since each of them cites the definitions
  // of the split names it reads
  ECitedDefinitionsOnly,
};

// Later checks add their rows here (by the rule's printed TPTP name).
inline const std::map<std::string, StepChecker>& stepCheckers()
{
  static const std::map<std::string, StepChecker> table = {
      {"definition_folding", StepChecker::EWithDefinitionsUnfolded},
      {"evaluation", StepChecker::Cvc5},
      {"theory_normalization", StepChecker::Cvc5},
      {"theory_tautology_sat_conflict", StepChecker::EAlone},
      {"gaussian_variable_elimination", StepChecker::Cvc5ForArithmetic},
      {"theory_flattening", StepChecker::Cvc5ForArithmetic},
      {"instantiation", StepChecker::Cvc5ForArithmetic},
      {"term_algebras_distinctness", StepChecker::WithTheoryAxioms},
      {"term_algebras_injectivity", StepChecker::WithTheoryAxioms},
      {"term_algebras_acyclicity", StepChecker::WithTheoryAxioms},
      {"avatar_split_clause", StepChecker::ECitedDefinitionsOnly},
      {"avatar_component_clause", StepChecker::ECitedDefinitionsOnly},
      {"avatar_contradiction_clause", StepChecker::ECitedDefinitionsOnly},
      {"avatar_sat_refutation", StepChecker::ECitedDefinitionsOnly},
  };
  return table;
}

// The table's row, and cvc5 for every theory axiom rule.
inline StepChecker stepCheckerOf(const std::string& rule)
{
  auto row = stepCheckers().find(rule);
  if (row != stepCheckers().end()) {
    return row->second;
  }
  return rule.rfind("theory_axiom", 0) == 0 ? StepChecker::Cvc5 : StepChecker::E;
}

enum class StepVerdict { Confirmed, Exempt, Unconfirmed, Refuted, NotAsked };

struct StepCheck {
  std::string name;
  std::string rule;
  StepVerdict verdict = StepVerdict::Unconfirmed;
  std::string problem; // what E gets; empty when E is not asked
  std::string note;    // why unconfirmed without E, or what E said
  size_t job = SIZE_MAX;   // its E job in the plan
  size_t retry = SIZE_MAX; // its second E job, E's whole schedule
  bool byCvc5 = false;     // its job is cvc5's
  std::string silent;      // what it brings without saying so, empty when nothing
};

struct TptpProofCheck {
  std::string proofFile;
  std::vector<std::string> faults; // each fails the check
  std::vector<StepCheck> steps;
  size_t syntaxJob = SIZE_MAX;

  unsigned count(StepVerdict v) const
  {
    unsigned n = 0;
    for (const StepCheck& s : steps) {
      n += s.verdict == v;
    }
    return n;
  }
  bool passed() const { return faults.empty() && count(StepVerdict::Refuted) == 0; }
  std::string summary() const
  {
    return "confirmed " + std::to_string(count(StepVerdict::Confirmed)) + ", exempt " +
           std::to_string(count(StepVerdict::Exempt)) + ", unconfirmed " +
           std::to_string(count(StepVerdict::Unconfirmed)) + ", refuted " +
           std::to_string(count(StepVerdict::Refuted));
  }
};

struct TptpProofCheckOptions {
  std::string eprover = "eprover";
  std::string cvc5 = "cvc5";
  double stepCpuSeconds = 10;
  // E's whole schedule on a step its single strategy did not confirm: on
  // some propositional steps that strategy hands over to a SAT solver that
  // fails, and E then answers nothing at all
  double retryCpuSeconds = 60;
  unsigned jobs = availableCores();
  // TPTP lines (type declarations and axioms) of the problem's theory, for
  // the steps of WithTheoryAxioms rules; lines the step problem holds
  // already are not repeated
  std::string theoryAxioms;
  // The jobs planned before, by the question each asks (the checker's
  // command and the problem text): a proof or step asking the same again
  // shares that job, so that steps several proofs print alike cost one E
  // run. Null: every step gets a job of its own.
  std::map<std::string, size_t>* jobsByQuestion = nullptr;
  // At most this many steps that need a job of their own get one; the others
  // are NotAsked. Which ones is decided by hashing each step's problem with
  // rotation, so that other rotations meet other steps.
  size_t maxNewSteps = SIZE_MAX;
  uint64_t rotation = 0;
  // The proof is a whole derivation, checked as one (derivationFaults)
  // before its steps; off for a few hand-made steps.
  bool wholeDerivation = true;
};

namespace detail {

// One past the quoted token starting at i.
inline size_t skipQuoted(const std::string& t, size_t i)
{
  char q = t[i];
  for (i++; i < t.size(); i++) {
    if (t[i] == '\\') {
      i++;
    } else if (t[i] == q) {
      return i + 1;
    }
  }
  return t.size();
}

// The arguments of a bracketed list whose inside is t, split at the commas
// outside brackets and quotes, each trimmed.
inline std::vector<std::string> topLevelArguments(const std::string& t)
{
  std::vector<std::string> args;
  int depth = 0;
  size_t start = 0;
  auto push = [&](size_t end) {
    std::string a = t.substr(start, end - start);
    size_t b = a.find_first_not_of(" \t\r\n"), e = a.find_last_not_of(" \t\r\n");
    args.push_back(b == std::string::npos ? "" : a.substr(b, e - b + 1));
  };
  for (size_t i = 0; i < t.size();) {
    char c = t[i];
    if (c == '\'' || c == '"') {
      i = skipQuoted(t, i);
      continue;
    }
    if (c == '(' || c == '[') {
      depth++;
    } else if (c == ')' || c == ']') {
      depth--;
    } else if (c == ',' && depth == 0) {
      push(i);
      start = i + 1;
    }
    i++;
  }
  if (!t.empty()) {
    push(t.size());
  }
  return args;
}

// Where the bracket opened at i closes, or npos.
inline size_t closing(const std::string& t, size_t i)
{
  int depth = 0;
  while (i < t.size()) {
    char c = t[i];
    if (c == '\'' || c == '"') {
      i = skipQuoted(t, i);
      continue;
    }
    if (c == '(' || c == '[') {
      depth++;
    } else if (c == ')' || c == ']') {
      if (--depth == 0) {
        return i;
      }
    }
    i++;
  }
  return std::string::npos;
}

// f(args) read as its functor and the arguments inside.
inline bool application(const std::string& t, std::string& functor, std::vector<std::string>& args)
{
  size_t open = t.find('(');
  if (open == std::string::npos || closing(t, open) != t.size() - 1) {
    return false;
  }
  functor = t.substr(0, open);
  args = topLevelArguments(t.substr(open + 1, t.size() - open - 2));
  return true;
}

inline std::vector<std::string> listItems(const std::string& t)
{
  if (t.size() < 2 || t.front() != '[' || t.back() != ']') {
    return {};
  }
  return topLevelArguments(t.substr(1, t.size() - 2));
}

// Every new_symbols record of the list: a clause of the definitional
// clausifier may name Skolem symbols and names in two records.
inline void readRecord(const std::string& info, TptpProofUnit& u)
{
  u.esa = info.find("status(esa)") != std::string::npos;
  for (size_t at = info.find("new_symbols("); at != std::string::npos; at = info.find("new_symbols(", at + 1)) {
    u.newSymbols = true;
    size_t close = closing(info, at + 11);
    if (close == std::string::npos) {
      return;
    }
    std::vector<std::string> args = topLevelArguments(info.substr(at + 12, close - at - 12));
    if (args.size() == 2) {
      for (const std::string& s : listItems(args[1])) {
        u.symbols.push_back(s);
      }
    }
  }
}

inline bool identifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

// Whether name occurs in text as a whole symbol.
inline bool mentions(const std::string& text, const std::string& name)
{
  if (name.empty()) {
    return false;
  }
  for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    bool before = at > 0 && identifierChar(text[at - 1]);
    bool after = at + name.size() < text.size() && identifierChar(text[at + name.size()]);
    if (!before && !after) {
      return true;
    }
  }
  return false;
}

// The uninterpreted symbols of a formula's text: words that start with a
// lower-case letter and quoted names, not variables, $-words, numbers or
// distinct objects.
inline std::set<std::string> symbolsOf(const std::string& text)
{
  std::set<std::string> symbols;
  for (size_t i = 0; i < text.size();) {
    char c = text[i];
    if (c == '\'') {
      size_t end = skipQuoted(text, i);
      symbols.insert(text.substr(i, end - i));
      i = end;
    } else if (c == '"') {
      i = skipQuoted(text, i);
    } else if (identifierChar(c)) {
      size_t end = i;
      while (end < text.size() && identifierChar(text[end])) {
        end++;
      }
      if (std::islower(static_cast<unsigned char>(c))) {
        symbols.insert(text.substr(i, end - i));
      }
      i = end;
    } else {
      i++;
    }
  }
  return symbols;
}

// The printer puts a formula between parentheses of its own.
inline std::string withoutEnclosingParentheses(const std::string& f)
{
  if (f.size() >= 2 && f.front() == '(' && closing(f, 0) == f.size() - 1) {
    std::string inner = f.substr(1, f.size() - 2);
    size_t b = inner.find_first_not_of(" \t\r\n"), e = inner.find_last_not_of(" \t\r\n");
    return b == std::string::npos ? inner : inner.substr(b, e - b + 1);
  }
  return f;
}

} // namespace detail

// The units of a TPTP text in order. A unit that cannot be read as one goes
// to faults.
inline std::vector<TptpProofUnit> readTptpProof(const std::string& text, std::vector<std::string>& faults)
{
  std::vector<TptpProofUnit> units;
  size_t i = 0, n = text.size();
  while (i < n) {
    char c = text[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      i++;
      continue;
    }
    if (c == '%') {
      size_t e = text.find('\n', i);
      i = e == std::string::npos ? n : e + 1;
      continue;
    }
    size_t open = text.find('(', i);
    size_t close = open == std::string::npos ? open : detail::closing(text, open);
    if (close == std::string::npos || close + 1 >= n || text[close + 1] != '.') {
      faults.push_back("unreadable unit at character " + std::to_string(i));
      return units;
    }
    TptpProofUnit u;
    u.kind = text.substr(i, open - i);
    u.text = text.substr(i, close + 2 - i);
    std::vector<std::string> args = detail::topLevelArguments(text.substr(open + 1, close - open - 1));
    i = close + 2;
    if (args.size() < 3) {
      faults.push_back("unit with fewer than three arguments: " + u.text);
      continue;
    }
    u.name = args[0];
    u.role = args[1];
    u.formula = detail::withoutEnclosingParentheses(args[2]);
    if (args.size() > 3) {
      std::string functor;
      std::vector<std::string> record;
      if (detail::application(args[3], functor, record)) {
        if (functor == "file") {
          u.source = TptpProofUnit::File;
        } else if (functor == "inference" && record.size() == 3) {
          u.source = TptpProofUnit::Inference;
          u.rule = unquotedName(record[0]);
          detail::readRecord(record[1], u);
          u.parents = detail::listItems(record[2]);
        } else if (functor == "introduced" && !record.empty()) {
          u.source = TptpProofUnit::Introduced;
          u.rule = unquotedName(record[0]);
          if (record.size() > 1) {
            detail::readRecord(record[1], u);
          }
        }
      }
    }
    units.push_back(u);
  }
  return units;
}

// The faults of the derivation as a whole, as a verifier of TSTP
// derivations sees them before any step: a name given twice, a parent that
// is not printed, a cycle, a symbol that two steps name as new (a
// new_symbols record says which step introduces the symbol, so there is one
// such step). A refutation, a derivation with a $false step, has that step
// as its one root: every other step is an ancestor of it. Type
// declarations are no steps.
inline std::vector<std::string> derivationFaults(const std::vector<TptpProofUnit>& units)
{
  std::vector<std::string> faults;
  std::map<std::string, const TptpProofUnit*> byName;
  std::map<std::string, std::string> introducedBy;
  bool refutation = false;
  for (const TptpProofUnit& u : units) {
    if (!byName.insert({u.name, &u}).second) {
      faults.push_back("'" + u.name + "' is the name of two units");
    }
    for (const std::string& symbol : u.symbols) {
      auto [first, fresh] = introducedBy.insert({symbol, u.name});
      if (!fresh) {
        faults.push_back("'" + u.name + "' has a repeated new symbol " + symbol + " (new in '" + first->second + "')");
      }
    }
    refutation = refutation || (u.role != "type" && u.formula == "$false");
  }
  std::set<std::string> parents;
  for (const TptpProofUnit& u : units) {
    for (const std::string& p : u.parents) {
      parents.insert(p);
      if (!byName.count(p)) {
        faults.push_back("'" + u.name + "' has the parent '" + p + "', which is not printed");
      }
    }
  }
  // depth first from every unit: 1 on the path, 2 done
  std::map<std::string, int> state;
  std::function<bool(const TptpProofUnit&)> cyclic = [&](const TptpProofUnit& u) {
    int& s = state[u.name];
    if (s) {
      return s == 1;
    }
    s = 1;
    for (const std::string& p : u.parents) {
      auto parent = byName.find(p);
      if (parent != byName.end() && cyclic(*parent->second)) {
        return true;
      }
    }
    state[u.name] = 2;
    return false;
  };
  for (const TptpProofUnit& u : units) {
    if (!state.count(u.name) && cyclic(u)) {
      faults.push_back("'" + u.name + "' is its own ancestor");
      return faults;
    }
  }
  if (!refutation) {
    return faults;
  }
  std::vector<std::string> roots;
  for (const TptpProofUnit& u : units) {
    if (u.role != "type" && !parents.count(u.name)) {
      roots.push_back(u.name);
    }
  }
  if (roots.size() != 1 || byName[roots[0]]->formula != "$false") {
    std::string listed;
    for (const std::string& r : roots) {
      listed += (listed.empty() ? "" : ", ") + r;
    }
    faults.push_back("a refutation whose roots are " + listed + " rather than one $false step");
  }
  return faults;
}

// What step u introduces without saying so, empty when nothing: a symbol
// of its formula that no premise holds, that the input does not hold and
// that no step lists as new; or, for an inference that lists new symbols,
// the lack of status(esa), as such a step only keeps satisfiability.
inline std::string silentIntroduction(const TptpProofUnit& u, const std::map<std::string, const TptpProofUnit*>& byName,
                                      const std::set<std::string>& accounted)
{
  for (const std::string& symbol : detail::symbolsOf(u.formula)) {
    bool held = accounted.count(symbol) != 0;
    for (const std::string& p : u.parents) {
      auto parent = byName.find(p);
      held = held || (parent != byName.end() && detail::mentions(parent->second->formula, symbol));
    }
    if (!held) {
      return "introduces " + symbol + " without saying so";
    }
  }
  if (u.source == TptpProofUnit::Inference && !u.symbols.empty() && !u.esa) {
    return "introduces " + u.symbols[0] + " without status(esa)";
  }
  return "";
}

// The problem E gets for one step, or the verdict that needs no E.
inline StepCheck planStep(const TptpProofUnit& step, const std::map<std::string, const TptpProofUnit*>& byName,
                          const std::string& declarations, const std::vector<const TptpProofUnit*>& introduced,
                          std::vector<std::string>& faults, const std::string& theoryAxioms = "")
{
  StepCheck check;
  check.name = step.name;
  check.rule = step.rule;
  StepChecker checker = stepCheckerOf(step.rule);
  bool validAlone = (checker == StepChecker::Cvc5 || checker == StepChecker::EAlone) &&
                    step.source == TptpProofUnit::Introduced && step.parents.empty() && !step.newSymbols;
  if ((step.newSymbols || step.esa || step.source == TptpProofUnit::Introduced) && !validAlone) {
    check.verdict = StepVerdict::Exempt;
    return check;
  }
  if (checker == StepChecker::Exempt) {
    check.verdict = StepVerdict::Exempt;
    return check;
  }
  std::vector<const TptpProofUnit*> parents;
  for (const std::string& p : step.parents) {
    auto it = byName.find(p);
    if (it == byName.end()) {
      faults.push_back(step.name + " (" + step.rule + ") uses " + p + ", which the proof does not hold");
      check.verdict = StepVerdict::Unconfirmed;
      check.note = "premise missing";
      return check;
    }
    parents.push_back(it->second);
  }
  bool negated = step.role == "negated_conjecture";
  // the steps that define the new symbols the step and its premises use
  std::string used = step.formula;
  for (const TptpProofUnit* p : parents) {
    used += "\n" + p->formula;
  }
  std::set<std::string> listed(step.parents.begin(), step.parents.end());
  std::vector<const TptpProofUnit*> definitions;
  for (const TptpProofUnit* d : introduced) {
    if (listed.count(d->name) || d->name == step.name || checker == StepChecker::ECitedDefinitionsOnly) {
      continue;
    }
    for (const std::string& s : d->symbols) {
      if (detail::mentions(used, s)) {
        definitions.push_back(d);
        break;
      }
    }
  }
  // the formulas one per line, as foldingStepForE reads them
  std::string problem = declarations;
  problem += step.kind + "(" + step.name + ",conjecture, " + step.formula + " ). %" + step.rule + "\n";
  for (const TptpProofUnit* p : parents) {
    std::string f = negated ? "~(" + p->formula + ")" : p->formula;
    problem += p->kind + "(" + p->name + ",axiom, " + f + " ).\n";
  }
  for (const TptpProofUnit* d : definitions) {
    problem += d->kind + "(" + d->name + ",axiom, " + d->formula + " ).\n";
  }
  if (checker == StepChecker::EWithDefinitionsUnfolded) {
    problem = foldingStepForE(problem, false);
    if (conjectureIsAnAxiom(problem)) {
      check.verdict = StepVerdict::Confirmed;
      return check;
    }
  }
  if (checker == StepChecker::WithTheoryAxioms) {
    std::istringstream lines(theoryAxioms);
    std::string line;
    std::string declared = problem;
    while (std::getline(lines, line)) {
      if (declared.find(line) == std::string::npos) {
        problem += line + "\n";
      }
    }
  }
  bool arithmeticOnly = checker == StepChecker::Cvc5ForArithmetic || checker == StepChecker::WithTheoryAxioms ||
                        checker == StepChecker::ECitedDefinitionsOnly;
  if (checker == StepChecker::Cvc5 || (arithmeticOnly && hasArithmetic(problem))) {
    check.byCvc5 = true;
  } else if (hasArithmetic(problem)) {
    // E does not reason about arithmetic
    check.verdict = StepVerdict::Unconfirmed;
    check.note = "arithmetic";
    return check;
  }
  check.problem = problem;
  return check;
}

namespace detail {

// Neither E nor cvc5 reads the $ite and $let of TPTP.
inline bool hasLetOrIte(const std::string& text)
{
  return text.find("$let") != std::string::npos || text.find("$ite") != std::string::npos;
}

// A step problem over $o alone decided by trying every assignment
// (BooleanStepEvaluation.hpp): confirmed or refuted, its problem taken
// back; one with $ite or $let it leaves undecided is unconfirmed, any
// other goes to its checker as planned.
inline void evaluateOverBool(StepCheck& check)
{
  std::vector<std::string> premises;
  std::string conclusion;
  std::set<std::string> boolConstants;
  const std::string& t = check.problem;
  for (size_t at = 0; (at = t.find('(', at)) != std::string::npos;) {
    size_t close = closing(t, at);
    if (close == std::string::npos) {
      return;
    }
    std::vector<std::string> args = topLevelArguments(t.substr(at + 1, close - at - 1));
    at = close;
    if (args.size() < 3) {
      continue;
    }
    if (args[1] == "type") {
      // "name: $o", a constant of sort $o
      std::string decl = withoutEnclosingParentheses(args[2]);
      decl.erase(std::remove_if(decl.begin(), decl.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
                 decl.end());
      if (decl.size() > 3 && decl.compare(decl.size() - 3, 3, ":$o") == 0) {
        boolConstants.insert(decl.substr(0, decl.size() - 3));
      }
    } else if (args[1] == "conjecture") {
      conclusion = args[2];
    } else {
      premises.push_back(args[2]);
    }
  }
  std::string why;
  switch (evaluateBooleanStep(premises, conclusion, boolConstants, why)) {
  case BooleanStepVerdict::Valid:
    check.verdict = StepVerdict::Confirmed;
    check.problem.clear();
    return;
  case BooleanStepVerdict::Invalid:
    check.verdict = StepVerdict::Refuted;
    check.note = "false under an assignment of its $o variables and constants";
    check.problem.clear();
    return;
  case BooleanStepVerdict::Undecided:
    if (hasLetOrIte(check.problem)) {
      check.verdict = StepVerdict::Unconfirmed;
      check.note = "let and if-then-else terms (" + why + ")";
      check.problem.clear();
    }
    return;
  }
}

} // namespace detail

inline ProcessJob eproverJob(const TptpProofCheckOptions& o, const std::string& file, double cpu, bool schedule)
{
  ProcessJob job;
  job.argv = {o.eprover, schedule ? "--auto-schedule" : "--auto", "--tstp-format", "-s",
              "--cpu-limit=" + std::to_string(int(cpu)), file};
  job.outFile = file + (schedule ? ".schedule.out" : ".out");
  job.errFile = file + (schedule ? ".schedule.err" : ".err");
  job.cpuLimit = cpu + 5;
  job.wallLimit = 4 * cpu + 30;
  return job;
}

namespace detail {

// What a job asks, as a key of jobsByQuestion: the command without its
// file and the file's text, hashed.
inline std::string questionOf(const ProcessJob& job, const std::string& text)
{
  std::string command;
  for (size_t i = 0; i + 1 < job.argv.size(); i++) {
    command += job.argv[i] + '\0';
  }
  return command + std::to_string(std::hash<std::string>{}(text)) + ":" + std::to_string(text.size());
}

// Adds job for text unless the same question was asked before; answers the
// job's number either way.
inline size_t planJob(const TptpProofCheckOptions& o, std::vector<ProcessJob>& jobs, ProcessJob job,
                      const std::string& text)
{
  if (!o.jobsByQuestion) {
    jobs.push_back(std::move(job));
    return jobs.size() - 1;
  }
  auto [at, added] = o.jobsByQuestion->emplace(questionOf(job, text), jobs.size());
  if (added) {
    jobs.push_back(std::move(job));
  }
  return at->second;
}

} // namespace detail

inline ProcessJob cvc5Job(const TptpProofCheckOptions& o, const std::string& file, double cpu)
{
  ProcessJob job;
  job.argv = {o.cvc5, "--lang=tptp", "--tlimit=" + std::to_string(int(cpu * 1000)), file};
  job.outFile = file + ".out";
  job.errFile = file + ".err";
  job.cpuLimit = cpu + 5;
  job.wallLimit = 4 * cpu + 30;
  return job;
}

// Reads the proof in proofFile and adds its E jobs to jobs: the syntax
// check and one problem per step E is asked about (written beside the
// proof file). The steps to ask E about are those whose rule asked accepts
// (null: every rule); the others are NotAsked.
template <typename RuleFilter>
TptpProofCheck planTptpProofCheck(const std::string& proofFile, const TptpProofCheckOptions& o,
                                  std::vector<ProcessJob>& jobs, RuleFilter asked)
{
  TptpProofCheck check;
  check.proofFile = proofFile;
  std::ifstream in(proofFile);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<TptpProofUnit> units = readTptpProof(text.str(), check.faults);
  if (o.wholeDerivation) {
    for (const std::string& fault : derivationFaults(units)) {
      check.faults.push_back(fault);
    }
  }

  ProcessJob syntax;
  // E types every arithmetic operation as $i, so cvc5 reads a proof with
  // arithmetic; a proof with $ite or $let neither reads, so its steps are
  // read one by one by the evaluation over $o
  bool readByNone = detail::hasLetOrIte(text.str());
  if (hasArithmetic(text.str())) {
    syntax.argv = {o.cvc5, "--lang=tptp", "--parse-only", proofFile};
  } else {
    syntax.argv = {o.eprover, "--tstp-in", "--cnf", "--no-preprocessing", proofFile};
  }
  syntax.outFile = "";
  syntax.errFile = proofFile + ".syntax.err";
  syntax.cpuLimit = 60;
  syntax.wallLimit = 120;
  if (!readByNone) {
    check.syntaxJob = detail::planJob(o, jobs, syntax, text.str());
  }

  std::map<std::string, const TptpProofUnit*> byName;
  std::string declarations;
  std::vector<const TptpProofUnit*> introduced;
  for (const TptpProofUnit& u : units) {
    byName[u.name] = &u;
    if (u.role == "type") {
      declarations += u.text + "\n";
    }
    if (u.source == TptpProofUnit::Introduced && u.newSymbols) {
      introduced.push_back(&u);
    }
  }
  // the symbols a step may use without premises that hold them: those of
  // the input, the sorts, and those a step says it introduced
  std::set<std::string> accounted;
  for (const TptpProofUnit& u : units) {
    if (u.source == TptpProofUnit::File) {
      std::set<std::string> in = detail::symbolsOf(u.formula);
      accounted.insert(in.begin(), in.end());
    }
    size_t colon = u.formula.find(':');
    if (u.role == "type" && colon != std::string::npos && u.formula.find("$tType", colon) != std::string::npos) {
      std::set<std::string> sort = detail::symbolsOf(u.formula.substr(0, colon));
      accounted.insert(sort.begin(), sort.end());
    }
    accounted.insert(u.symbols.begin(), u.symbols.end());
  }
  // per step: what it introduces without saying so, empty when nothing
  std::vector<std::string> silent;
  for (const TptpProofUnit& u : units) {
    if (u.source != TptpProofUnit::Inference && u.source != TptpProofUnit::Introduced) {
      continue;
    }
    silent.push_back(silentIntroduction(u, byName, accounted));
    if (!asked(u.rule)) {
      StepCheck s;
      s.name = u.name;
      s.rule = u.rule;
      s.verdict = StepVerdict::NotAsked;
      check.steps.push_back(s);
      continue;
    }
    check.steps.push_back(planStep(u, byName, declarations, introduced, check.faults, o.theoryAxioms));
    StepCheck& planned = check.steps.back();
    if (!planned.problem.empty() && (readByNone || planned.problem.find("$o]") != std::string::npos)) {
      detail::evaluateOverBool(planned);
    }
  }
  // the steps whose question is new, and of those the ones to ask
  auto jobFor = [&](const StepCheck& s, const std::string& file) {
    return s.byCvc5 ? cvc5Job(o, file, o.stepCpuSeconds) : eproverJob(o, file, o.stepCpuSeconds, false);
  };
  std::vector<std::pair<uint64_t, size_t>> fresh;
  for (size_t i = 0; i < check.steps.size(); i++) {
    StepCheck& s = check.steps[i];
    if (s.problem.empty()) {
      continue;
    }
    auto known = o.jobsByQuestion ? o.jobsByQuestion->find(detail::questionOf(jobFor(s, ""), s.problem))
                                  : std::map<std::string, size_t>::iterator{};
    if (o.jobsByQuestion && known != o.jobsByQuestion->end()) {
      s.job = known->second;
    } else {
      fresh.push_back({std::hash<std::string>{}(std::to_string(o.rotation) + "\n" + s.problem), i});
    }
  }
  if (fresh.size() > o.maxNewSteps) {
    std::sort(fresh.begin(), fresh.end());
    for (size_t k = o.maxNewSteps; k < fresh.size(); k++) {
      StepCheck& s = check.steps[fresh[k].second];
      s.verdict = StepVerdict::NotAsked;
      s.note = "not sampled";
      s.problem.clear();
    }
    fresh.resize(o.maxNewSteps);
  }
  // E judges a step it is asked about, though one that brings a symbol
  // without saying so must be confirmed (judgeTptpProofCheck); any other
  // such step is refuted outright
  for (size_t i = 0; i < check.steps.size(); i++) {
    StepCheck& s = check.steps[i];
    s.silent = silent[i];
    if (!silent[i].empty() && s.problem.empty() && s.verdict != StepVerdict::Confirmed) {
      s.verdict = StepVerdict::Refuted;
      s.note = silent[i];
    }
  }
  for (const auto& [hash, i] : fresh) {
    StepCheck& s = check.steps[i];
    std::string file = proofFile + ".step-" + std::to_string(i) + ".p";
    std::ofstream(file) << s.problem;
    s.job = detail::planJob(o, jobs, jobFor(s, file), s.problem);
  }
  return check;
}

inline TptpProofCheck planTptpProofCheck(const std::string& proofFile, const TptpProofCheckOptions& o,
                                         std::vector<ProcessJob>& jobs)
{
  return planTptpProofCheck(proofFile, o, jobs, [](const std::string&) { return true; });
}

// After the first batch: the retries, E's whole schedule on each step the
// single strategy left open, added to retries.
inline void planRetries(TptpProofCheck& check, const TptpProofCheckOptions& o, const std::vector<ProcessJob>& jobs,
                        std::vector<ProcessJob>& retries)
{
  for (StepCheck& s : check.steps) {
    if (s.job == SIZE_MAX || s.byCvc5) {
      continue;
    }
    Szs e = szsAnswerOf(readFile(jobs[s.job].outFile));
    if (!isRefutation(e) && !isSatisfiable(e)) {
      s.retry = retries.size();
      retries.push_back(eproverJob(o, jobs[s.job].argv.back(), o.retryCpuSeconds, true));
    }
  }
}

// The verdicts, from the outcomes of both batches.
inline void judgeTptpProofCheck(TptpProofCheck& check, const std::vector<ProcessJob>& jobs,
                                const std::vector<ProcessOutcome>& outcomes, const std::vector<ProcessJob>& retries)
{
  if (check.syntaxJob == SIZE_MAX) {
    // read by no checker as a whole
  } else if (const ProcessOutcome& syntax = outcomes[check.syntaxJob]; !syntax.exited || syntax.status != 0) {
    std::string err = readFile(jobs[check.syntaxJob].errFile);
    check.faults.insert(check.faults.begin(), "E cannot read the proof: " + err.substr(0, err.find('\n')));
  }
  for (StepCheck& s : check.steps) {
    if (s.job == SIZE_MAX) {
      continue;
    }
    std::string out = readFile(s.retry == SIZE_MAX ? jobs[s.job].outFile : retries[s.retry].outFile);
    Szs e = szsAnswerOf(out);
    std::string who = s.byCvc5 ? "cvc5 says " : "E says ";
    if (isRefutation(e)) {
      s.verdict = StepVerdict::Confirmed;
    } else if (isSatisfiable(e)) {
      s.verdict = StepVerdict::Refuted;
      s.note = who + szsWordOf(out);
    } else {
      std::string said = szsWordOf(out);
      s.note = who + (said.empty() ? std::string("nothing") : said);
      // a step that brings a symbol without saying so passes only when
      // confirmed
      s.verdict = s.silent.empty() ? StepVerdict::Unconfirmed : StepVerdict::Refuted;
      if (!s.silent.empty()) {
        s.note = s.silent + " (" + s.note + ")";
      }
    }
  }
}

// Runs the planned jobs of checks, then their retries, and judges each.
inline void runTptpProofChecks(std::vector<TptpProofCheck>& checks, const TptpProofCheckOptions& o,
                               const std::vector<ProcessJob>& jobs)
{
  std::vector<ProcessOutcome> outcomes = runBatch(jobs, o.jobs);
  std::vector<ProcessJob> retries;
  for (TptpProofCheck& c : checks) {
    planRetries(c, o, jobs, retries);
  }
  runBatch(retries, o.jobs);
  for (TptpProofCheck& c : checks) {
    judgeTptpProofCheck(c, jobs, outcomes, retries);
  }
}

// The whole check of one proof file, its E jobs run here.
inline TptpProofCheck checkTptpProof(const std::string& proofFile, const TptpProofCheckOptions& o = {})
{
  std::vector<ProcessJob> jobs;
  std::vector<TptpProofCheck> checks{planTptpProofCheck(proofFile, o, jobs)};
  runTptpProofChecks(checks, o, jobs);
  return checks[0];
}

} // namespace TestSupport

#endif
