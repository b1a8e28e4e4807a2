/*
 * The answer fuzzer: small random problems, each run by zelmarn under a
 * random draw of modes and options and by the peers (E on what it reads,
 * z3 and cvc5 on an SMT-LIB form of every problem), with the answers
 * compared. A refutation against a satisfiable answer is a finding: of
 * zelmarn against the peers when those agree, or of two zelmarn runs
 * against each other when no peer settles the problem. A finding is shrunk
 * (formulas dropped, then subterms replaced, while it still disagrees) and
 * written out as a regression case that --replay runs.
 *
 * One syntax tree serves every form: the TPTP printer writes fof, cnf or
 * tff as the problem's family asks, with the FOOL features ($o terms,
 * $ite, $let) and distinct objects as zelmarn reads them; the E form
 * writes distinct objects as constants with their disequalities; the
 * SMT-LIB form asserts the negated conjecture, writing some symbols in
 * bars (theory symbols too) and others bare, whatever their declaration
 * or binder wrote. Datatypes and arrays exist only in the SMT-LIB family,
 * among them arrays over small sorts whose size alone may refute the
 * problem. Names may need quotes (TPTP) or bars (SMT-LIB), and constants
 * may be named like the model builder's elements. Every finite model
 * zelmarn prints is judged: one that does not read, or whose array sort
 * has not as many elements as there are arrays, is false; cvc5 judges it
 * in the problem's SMT-LIB form with the model's elements and tables put
 * in (unsatisfiable: the model is none), and --mode model_check one over
 * $i alone of a problem over $i alone as well; the tally says how many
 * each checked and why one was not, also by the builder's equality proxy
 * and start size. A reading error on a script z3 and cvc5 both answer is a
 * finding. The builder's runs draw from the options zelmarn lists; on
 * arrays over small sorts they are often without theory axioms, and some
 * problems are cut to what their array sorts' sizes decide.
 *
 * Some problems are coloured ones (ColouredProblems.hpp), run under
 * --show_interpolant: every interpolant printed must hold no coloured or
 * introduced symbol, and E must find that it follows from the left part
 * and refutes the right part; a refutation must print one or say why none
 * could be computed.
 *
 * A zelmarn run drawn with a random strategy is replayed, in the shrinker
 * and in the regression case, with the strategy it printed (--decode).
 * A share of the problems is also printed by --mode output or tclausify
 * and the printed text solved (Support/PrintedRoundTrip.hpp); a printed
 * text that does not read, of an input that does, is a finding. Some
 * SMT-LIB problems are over datatypes alone, with constraints that hold or
 * fail by what the datatypes mean, and printed by output.
 *
 * usage: AnswerFuzz [--seconds S] [--jobs N] [--seed N] [--zelmarn Z]
 *                   [--work DIR] [--shrink-seconds S] [--save DIR]
 *        AnswerFuzz --replay DIR [--zelmarn Z]
 * The seed defaults to the start of the checkout's commit hash, so that
 * CI meets new problems with every commit. Exit status 1 on a finding (or,
 * replaying, on a case that still disagrees and is not listed in the
 * folder's `pending` file).
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Support/AnswerTuples.hpp"
#include "Support/ColouredProblems.hpp"
#include "Support/FuzzCampaign.hpp"
#include "Support/FuzzVerdicts.hpp"
#include "Support/ModelEvaluator.hpp"
#include "Support/PrintedRoundTrip.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/SingleSortedModel.hpp"
#include "Support/SzsStatus.hpp"

namespace {

using namespace TestSupport;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// ---------------------------------------------------------------- syntax

enum class Family { Fof, Cnf, Tff, Arith, Smt };
const char* familyName(Family f)
{
  switch (f) {
  case Family::Fof: return "fof";
  case Family::Cnf: return "cnf";
  case Family::Tff: return "tff";
  case Family::Arith: return "arith";
  case Family::Smt: return "smt";
  }
  return "?";
}

enum class Op { Var, Sym, Num, True, False, Not, And, Or, Imp, Iff, Eq, Distinct, Ite, Let, Forall, Exists, Arith };

// One node of a formula or term. Sorts are "$i", "$o", "$int", "$rat",
// "$real", a user sort, a datatype, "ArrII" (SMT-LIB's (Array Int Int)) or
// "Arr<I,V>", an array over two small sorts ($o, a datatype of one
// constructor, a user sort bounded by an axiom).
struct Node {
  Op op = Op::True;
  std::string name; // variable, symbol, literal, arithmetic operation, bound name
  std::string sort; // of the node's value ($o for formulas)
  std::string bound; // the sort a quantifier or $let binds
  std::vector<Node> kids;
};

bool isNumeric(const std::string& s) { return s == "$int" || s == "$rat" || s == "$real"; }
bool isSmallArray(const std::string& s) { return s.rfind("Arr<", 0) == 0; }
std::string smallArray(const std::string& index, const std::string& value) { return "Arr<" + index + "," + value + ">"; }

enum class SymKind { Plain, Ctor, Sel, Tester, DistinctObject, Select, Store };
struct Symbol {
  std::string name;
  std::vector<std::string> args;
  std::string result;
  SymKind kind = SymKind::Plain;
};

struct Datatype {
  std::string name;
  std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> ctors;
};

struct Problem {
  Family family = Family::Fof;
  std::vector<std::string> sorts; // quantifiable sorts; user sorts are those starting with 's'
  std::vector<Symbol> symbols;
  std::vector<Datatype> datatypes;
  std::vector<Node> formulas;
  bool conjecture = false; // the last formula is the conjecture
  // numeric sorts only in constants, equalities and numerals past the 32
  // bits: no operation, comparison, variable, symbol over them, $ite or
  // $let term of them makes the problem arithmetic, so only those
  // numerals' values decide it
  bool numeralsOnly = false;
  bool datatypesOnly = false; // over datatypes alone, leaning on what they mean
  // SMT-LIB form: 0 writes every symbol bare (but those that need bars);
  // else the seed of which occurrences take bars, theory symbols included
  uint64_t quoting = 0;
};

bool mentions(const Node& n, const std::string& name)
{
  if ((n.op == Op::Var || (n.op == Op::Sym && n.kids.empty())) && n.name == name) {
    return true;
  }
  for (const Node& k : n.kids) {
    if (mentions(k, name)) {
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------- printers

std::string join(const std::vector<std::string>& parts, const std::string& sep)
{
  std::string s;
  for (size_t i = 0; i < parts.size(); i++) {
    s += (i ? sep : "") + parts[i];
  }
  return s;
}

std::string smtSort(const std::string& s)
{
  if (s == "$i") {
    return "U";
  }
  if (s == "$o") {
    return "Bool";
  }
  if (s == "$int") {
    return "Int";
  }
  if (s == "$rat" || s == "$real") {
    return "Real";
  }
  if (s == "ArrII") {
    return "(Array Int Int)";
  }
  if (isSmallArray(s)) {
    size_t comma = s.find(',');
    return "(Array " + smtSort(s.substr(4, comma - 4)) + " " + smtSort(s.substr(comma + 1, s.size() - comma - 2)) +
           ")";
  }
  return s;
}

// A name as TPTP writes it: in quotes unless it is a lower word (or a
// distinct object).
std::string tptpName(const std::string& n)
{
  bool word = !n.empty() && std::islower(static_cast<unsigned char>(n[0]));
  for (char c : n) {
    word = word && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
  }
  if (word || n[0] == '"') {
    return n;
  }
  std::string q = "'";
  for (char c : n) {
    q += c == '\\' || c == '\'' ? std::string("\\") + c : std::string(1, c);
  }
  return q + "'";
}

// Whether SMT-LIB needs bars around a name: it is no simple symbol.
bool needsBars(const std::string& n)
{
  static const std::string extra = "~!@$%^&*_-+=<>.?/";
  if (n.empty() || std::isdigit(static_cast<unsigned char>(n[0]))) {
    return true;
  }
  for (char c : n) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && extra.find(c) == std::string::npos) {
      return true;
    }
  }
  return false;
}
std::string smtSymbol(const std::string& n) { return needsBars(n) ? "|" + n + "|" : n; }

const std::map<std::string, std::pair<std::string, std::string>> arithNames = {
    {"sum", {"$sum", "+"}},           {"difference", {"$difference", "-"}}, {"product", {"$product", "*"}},
    {"uminus", {"$uminus", "-"}},     {"less", {"$less", "<"}},             {"lesseq", {"$lesseq", "<="}},
    {"greater", {"$greater", ">"}},   {"greatereq", {"$greatereq", ">="}},
};

// A symbol's name where distinct objects are not read: a distinct object
// becomes a constant (SMT-LIB, E).
std::string plain(const std::string& n) { return n[0] == '"' ? "dobj_" + n.substr(1, n.size() - 2) : n; }

class TptpPrinter {
public:
  // forE: distinct objects as constants (E would need an option for them)
  TptpPrinter(const Problem& p, bool forE) : _p(p), _forE(forE) {}

  std::string print()
  {
    std::ostringstream out;
    std::set<std::string> used;
    for (const Node& f : _p.formulas) {
      collect(f, used);
    }
    bool typed = _p.family == Family::Tff || _p.family == Family::Arith;
    std::vector<std::string> objects;
    unsigned units = 0; // for the type units of names that are no words
    for (const Symbol& s : _p.symbols) {
      if (!used.count(s.name)) {
        continue;
      }
      if (s.kind == SymKind::DistinctObject) {
        objects.push_back(s.name);
        if (!_forE) {
          continue;
        }
      }
      if (typed) {
        std::string type = s.result;
        if (!s.args.empty()) {
          type = (s.args.size() > 1 ? "(" + join(s.args, " * ") + ")" : s.args[0]) + " > " + s.result;
        }
        std::string unit = tptpName(plain(s.name)) == plain(s.name) ? plain(s.name) : std::to_string(units++);
        out << "tff(t_" << unit << ", type, " << name(s) << ": " << type << ").\n";
      }
    }
    for (const std::string& s : _p.sorts) {
      if (s[0] == 's' && used.count(s)) {
        out << "tff(t_" << s << ", type, " << s << ": $tType).\n";
      }
    }
    // the type units for sorts come first
    std::string types = out.str();
    std::ostringstream sortsFirst;
    std::istringstream lines(types);
    std::string line;
    std::vector<std::string> symbolTypes;
    while (std::getline(lines, line)) {
      if (line.find("$tType") != std::string::npos) {
        sortsFirst << line << "\n";
      } else {
        symbolTypes.push_back(line);
      }
    }
    for (const std::string& l : symbolTypes) {
      sortsFirst << l << "\n";
    }
    std::string kw = _p.family == Family::Fof ? "fof" : _p.family == Family::Cnf ? "cnf" : "tff";
    if (_forE && objects.size() > 1) {
      std::vector<std::string> diseqs;
      for (size_t i = 0; i < objects.size(); i++) {
        for (size_t j = i + 1; j < objects.size(); j++) {
          diseqs.push_back(tptpName(plain(objects[i])) + " != " + tptpName(plain(objects[j])));
        }
      }
      if (_p.family == Family::Cnf) {
        for (size_t i = 0; i < diseqs.size(); i++) {
          sortsFirst << "cnf(distinct_" << i << ", axiom, " << diseqs[i] << ").\n";
        }
      } else {
        sortsFirst << kw << "(distinct_objects, axiom, (" << join(diseqs, " & ") << ")).\n";
      }
    }
    for (size_t i = 0; i < _p.formulas.size(); i++) {
      bool conj = _p.conjecture && i + 1 == _p.formulas.size();
      std::string text = _p.family == Family::Cnf ? clause(_p.formulas[i]) : formula(_p.formulas[i]);
      sortsFirst << kw << "(" << (conj ? "c" : "a" + std::to_string(i)) << ", " << (conj ? "conjecture" : "axiom")
                 << ", " << text << ").\n";
    }
    return sortsFirst.str();
  }

private:
  const Problem& _p;
  bool _forE;

  std::string name(const Symbol& s) const { return symName(s.name); }
  std::string symName(const std::string& n) const { return tptpName(_forE ? plain(n) : n); }

  void collect(const Node& n, std::set<std::string>& used) const
  {
    if (n.op == Op::Sym) {
      used.insert(n.name);
    }
    used.insert(n.sort);
    used.insert(n.bound);
    for (const Node& k : n.kids) {
      collect(k, used);
    }
  }

  std::string clause(const Node& n) const
  {
    if (n.op == Op::Or) {
      std::vector<std::string> lits;
      for (const Node& k : n.kids) {
        lits.push_back(formula(k));
      }
      return "(" + join(lits, " | ") + ")";
    }
    return formula(n);
  }

  std::string term(const Node& n) const
  {
    switch (n.op) {
    case Op::Var: return n.name;
    case Op::Num: return n.name;
    case Op::True: return "$true";
    case Op::False: return "$false";
    case Op::Sym: {
      if (n.kids.empty()) {
        return symName(n.name);
      }
      std::vector<std::string> args;
      for (const Node& k : n.kids) {
        args.push_back(term(k));
      }
      return symName(n.name) + "(" + join(args, ",") + ")";
    }
    case Op::Arith: {
      std::vector<std::string> args;
      for (const Node& k : n.kids) {
        args.push_back(term(k));
      }
      return arithNames.at(n.name).first + "(" + join(args, ",") + ")";
    }
    case Op::Ite:
      return "$ite(" + formula(n.kids[0]) + ", " + term(n.kids[1]) + ", " + term(n.kids[2]) + ")";
    case Op::Let:
      return "$let(" + n.name + ": " + n.bound + ", " + n.name + " := " + term(n.kids[0]) + ", " + term(n.kids[1]) +
             ")";
    default: return formula(n);
    }
  }

  std::string formula(const Node& n) const
  {
    switch (n.op) {
    case Op::Not:
      if (n.kids[0].op == Op::Eq) {
        return term(n.kids[0].kids[0]) + " != " + term(n.kids[0].kids[1]);
      }
      return "~(" + formula(n.kids[0]) + ")";
    case Op::And:
    case Op::Or: {
      std::vector<std::string> parts;
      for (const Node& k : n.kids) {
        parts.push_back(formula(k));
      }
      return "(" + join(parts, n.op == Op::And ? " & " : " | ") + ")";
    }
    case Op::Imp: return "(" + formula(n.kids[0]) + " => " + formula(n.kids[1]) + ")";
    case Op::Iff: return "(" + formula(n.kids[0]) + " <=> " + formula(n.kids[1]) + ")";
    // bare: TPTP reads an equality's sides as unitary terms, and the
    // shape `X = $true | q` is one the reader must get right
    case Op::Eq: return term(n.kids[0]) + " = " + term(n.kids[1]);
    case Op::Distinct: {
      std::vector<std::string> parts;
      for (size_t i = 0; i < n.kids.size(); i++) {
        for (size_t j = i + 1; j < n.kids.size(); j++) {
          parts.push_back(term(n.kids[i]) + " != " + term(n.kids[j]));
        }
      }
      return "(" + join(parts, " & ") + ")";
    }
    case Op::Forall:
    case Op::Exists: {
      std::string q = n.op == Op::Forall ? "!" : "?";
      std::string var = _p.family == Family::Fof ? n.name : n.name + ":" + n.bound;
      return "(" + q + "[" + var + "]: " + formula(n.kids[0]) + ")";
    }
    case Op::Ite:
      return "$ite(" + formula(n.kids[0]) + ", " + formula(n.kids[1]) + ", " + formula(n.kids[2]) + ")";
    case Op::Let:
      return "$let(" + n.name + ": " + n.bound + ", " + n.name + " := " + term(n.kids[0]) + ", " +
             formula(n.kids[1]) + ")";
    default: return term(n);
    }
  }
};

// What a finite model puts into the SMT-LIB form of its problem: its
// elements, declared after the sorts; definitions that stand for the
// declarations of symbols; facts asserted before the problem.
struct SmtModel {
  std::string elements;
  std::map<std::string, std::string> definitions; // by SMT name
  std::vector<std::string> facts;
};

class SmtPrinter {
public:
  explicit SmtPrinter(const Problem& p, const SmtModel* model = nullptr) : _p(p), _model(model) {}

  // The symbols and sorts the form declares (by the problem's names).
  std::set<std::string> used() const
  {
    std::set<std::string> used;
    for (const Node& f : _p.formulas) {
      collect(f, used);
    }
    for (const Datatype& d : _p.datatypes) {
      for (const auto& ctor : d.ctors) {
        for (const auto& field : ctor.second) {
          used.insert(field.second);
        }
      }
    }
    return used;
  }

  std::string print()
  {
    _occurrence = 0;
    std::ostringstream out;
    std::set<std::string> used = this->used();
    // a model's closure axioms quantify over the datatypes too
    out << "(set-logic " << (_model ? "ALL" : logic(used)) << ")\n";
    for (const std::string& s : _p.sorts) {
      if ((s == "$i" || s[0] == 's') && used.count(s)) {
        out << "(declare-sort " << sort(s) << " 0)\n";
      }
    }
    if (!_p.datatypes.empty()) {
      std::vector<std::string> heads, bodies;
      for (const Datatype& d : _p.datatypes) {
        heads.push_back("(" + sym(d.name) + " 0)");
        std::vector<std::string> ctors;
        for (const auto& [c, fields] : d.ctors) {
          std::string ct = "(" + sym(c);
          for (const auto& [f, s] : fields) {
            ct += " (" + sym(f) + " " + sort(s) + ")";
          }
          ctors.push_back(ct + ")");
        }
        bodies.push_back("(" + join(ctors, " ") + ")");
      }
      out << "(declare-datatypes (" << join(heads, " ") << ") (" << join(bodies, " ") << "))\n";
    }
    if (_model) {
      out << _model->elements;
    }
    std::vector<std::string> objects;
    for (const Symbol& s : _p.symbols) {
      if (s.kind != SymKind::Plain && s.kind != SymKind::DistinctObject) {
        continue;
      }
      if (!used.count(s.name)) {
        continue;
      }
      if (s.kind == SymKind::DistinctObject) {
        objects.push_back(name(s.name));
      }
      if (_model && _model->definitions.count(name(s.name))) {
        out << _model->definitions.at(name(s.name));
        continue;
      }
      std::vector<std::string> args;
      for (const std::string& a : s.args) {
        args.push_back(sort(a));
      }
      out << "(declare-fun " << sym(name(s.name)) << " (" << join(args, " ") << ") " << sort(s.result) << ")\n";
    }
    if (objects.size() > 1) {
      out << "(assert (distinct " << join(objects, " ") << "))\n";
    }
    if (_model) {
      for (const std::string& f : _model->facts) {
        out << "(assert " << f << ")\n";
      }
    }
    for (size_t i = 0; i < _p.formulas.size(); i++) {
      bool conj = _p.conjecture && i + 1 == _p.formulas.size();
      std::string f = _p.family == Family::Cnf ? closed(_p.formulas[i]) : print(_p.formulas[i]);
      out << "(assert " << (conj ? "(not " + f + ")" : f) << ")\n";
    }
    out << "(check-sat)\n";
    return out.str();
  }

private:
  const Problem& _p;
  const SmtModel* _model;
  mutable uint64_t _occurrence = 0; // counts the names written, for the quoting draws

  static std::string name(const std::string& n) { return plain(n); }

  // A name as written here: in bars where it needs them and, when the
  // problem draws quoting, at about a third of the other occurrences,
  // Core's and the theories' symbols and sorts among them. One problem is
  // written alike each time.
  std::string sym(const std::string& n) const
  {
    if (needsBars(n)) {
      return "|" + n + "|";
    }
    if (_p.quoting == 0) {
      return n;
    }
    std::mt19937_64 draw(_p.quoting + 0x9e3779b97f4a7c15ULL * ++_occurrence);
    return draw() % 3 == 0 ? "|" + n + "|" : n;
  }

  std::string sort(const std::string& s) const
  {
    if (s == "ArrII" || isSmallArray(s)) {
      size_t comma = s.find(',');
      std::string index = s == "ArrII" ? "$int" : s.substr(4, comma - 4);
      std::string value = s == "ArrII" ? "$int" : s.substr(comma + 1, s.size() - comma - 2);
      return "(" + sym("Array") + " " + sort(index) + " " + sort(value) + ")";
    }
    return sym(smtSort(s));
  }

  // the narrowest logic zelmarn's schedules know that covers the problem
  std::string logic(const std::set<std::string>& used) const
  {
    bool ints = used.count("$int") || used.count("ArrII");
    bool reals = used.count("$rat") || used.count("$real");
    bool arrays = used.count("ArrII") || std::any_of(used.begin(), used.end(), isSmallArray);
    bool datatypes = !_p.datatypes.empty();
    std::string arith = ints && reals ? "LIRA" : ints ? "LIA" : reals ? "LRA" : "";
    if (datatypes) {
      // no AUFDT: arrays with datatypes come with integers
      if (arrays) {
        return "AUFDT" + (arith == "LRA" || arith == "LIRA" ? std::string("LIRA") : std::string("LIA"));
      }
      return "UFDT" + (arith == "LRA" ? std::string("LIRA") : arith);
    }
    if (arrays || arith == "LIRA") {
      return reals ? "AUFLIRA" : "AUFLIA";
    }
    return "UF" + arith;
  }

  void collect(const Node& n, std::set<std::string>& used) const
  {
    if (n.op == Op::Sym) {
      used.insert(n.name);
    }
    used.insert(n.sort);
    used.insert(n.bound);
    for (const Node& k : n.kids) {
      collect(k, used);
    }
  }

  static void freeVars(const Node& n, std::set<std::string>& vars)
  {
    if (n.op == Op::Var) {
      vars.insert(n.name);
    }
    for (const Node& k : n.kids) {
      freeVars(k, vars);
    }
  }

  // a cnf clause's variables, all of sort $i, closed by a quantifier
  std::string closed(const Node& n) const
  {
    std::set<std::string> vars;
    freeVars(n, vars);
    if (vars.empty()) {
      return print(n);
    }
    std::string binders;
    for (const std::string& v : vars) {
      binders += "(" + sym(v) + " " + sym("U") + ")";
    }
    return "(forall (" + binders + ") " + print(n) + ")";
  }

  std::string numeral(const Node& n) const
  {
    std::string lit = n.name;
    bool negative = lit[0] == '-';
    if (negative) {
      lit = lit.substr(1);
    }
    size_t slash = lit.find('/');
    size_t e = lit.find('e');
    if (e != std::string::npos) {
      // SMT-LIB has no exponents: the digits, written out
      lit = lit.substr(0, e) + std::string(std::stoul(lit.substr(e + 1)), '0') + ".0";
    } else if (slash != std::string::npos) {
      lit = "(/ " + lit.substr(0, slash) + ".0 " + lit.substr(slash + 1) + ".0)";
    } else if (n.sort != "$int" && lit.find('.') == std::string::npos) {
      lit += ".0";
    }
    return negative ? "(- " + lit + ")" : lit;
  }

  std::string print(const Node& n) const
  {
    // the head is drawn before the arguments, so that one problem is written alike each time
    auto all = [&](const std::string& theHead) {
      std::string s = "(" + theHead;
      for (const Node& k : n.kids) {
        s += " " + print(k);
      }
      return s + ")";
    };
    auto theory = [&](const char* head) { return all(sym(head)); };
    switch (n.op) {
    case Op::Var: return sym(n.name);
    case Op::Num: return numeral(n);
    case Op::True: return sym("true");
    case Op::False: return sym("false");
    case Op::Sym: {
      const Symbol* s = symbol(n.name);
      std::string head = s && s->kind == SymKind::Tester  ? "(_ is " + sym(n.name.substr(3)) + ")"
                         : s && s->kind == SymKind::Select ? sym("select")
                         : s && s->kind == SymKind::Store  ? sym("store")
                                                           : sym(name(n.name));
      if (n.kids.empty()) {
        return head;
      }
      return all(head);
    }
    case Op::Arith: return theory(arithNames.at(n.name).second.c_str());
    case Op::Not: return theory("not");
    case Op::And: return theory("and");
    case Op::Or: return theory("or");
    case Op::Imp: return theory("=>");
    case Op::Iff:
    case Op::Eq: return theory("=");
    case Op::Distinct: return theory("distinct");
    case Op::Ite: return theory("ite");
    case Op::Let: {
      std::string bound = sym(n.name);
      std::string value = print(n.kids[0]);
      return "(let ((" + bound + " " + value + ")) " + print(n.kids[1]) + ")";
    }
    case Op::Forall:
    case Op::Exists: {
      std::string bound = sym(n.name);
      std::string bsort = sort(n.bound);
      return std::string(n.op == Op::Forall ? "(forall" : "(exists") + " ((" + bound + " " + bsort + ")) " +
             print(n.kids[0]) + ")";
    }
    }
    return "?";
  }

  const Symbol* symbol(const std::string& n) const
  {
    for (const Symbol& s : _p.symbols) {
      if (s.name == n) {
        return &s;
      }
    }
    return nullptr;
  }
};

// ---------------------------------------------------------------- generator

class Generator {
public:
  Generator(uint64_t seed) : _rng(seed) {}

  Problem make()
  {
    Problem p;
    unsigned roll = below(100);
    p.family = roll < 18 ? Family::Fof : roll < 30 ? Family::Cnf : roll < 60 ? Family::Tff : roll < 74 ? Family::Arith : Family::Smt;
    _p = &p;
    _fresh = 0;
    _bound = 0;
    // enough of them that a campaign of a minute meets a dozen
    if ((p.family == Family::Smt && chance(40)) || (p.family == Family::Tff && chance(15))) {
      p.family = Family::Smt;
      datatypeProblem();
      return p;
    }
    signature();
    if (p.family == Family::Smt && chance(25)) {
      p.quoting = _rng() | 1;
    }
    // fewer beside a small array sort, whose size alone may decide the problem
    bool small = std::any_of(p.sorts.begin(), p.sorts.end(), isSmallArray);
    unsigned count = small ? 1 + below(3) : 2 + below(p.family == Family::Cnf ? 6 : 4);
    for (unsigned i = 0; i < count; i++) {
      if (p.family == Family::Cnf) {
        p.formulas.push_back(clause());
      } else {
        p.formulas.push_back(formula(2 + below(2)));
      }
    }
    smallSortAxioms();
    p.conjecture = p.family != Family::Cnf && chance(55);
    return p;
  }

private:
  std::mt19937_64 _rng;
  Problem* _p = nullptr;
  unsigned _fresh = 0;
  unsigned _bound = 0; // the elements the axiom over sB allows, 0 without sB
  std::vector<std::pair<std::string, std::string>> _scope; // name, sort; let names included

  unsigned below(unsigned n) { return n ? static_cast<unsigned>(_rng() % n) : 0; }
  bool chance(unsigned percent) { return below(100) < percent; }
  template <class T> const T& pick(const std::vector<T>& v) { return v[below(static_cast<unsigned>(v.size()))]; }

  bool fool() const { return _p->family == Family::Tff || _p->family == Family::Smt; }
  // a formula may stand wherever a $o term does (SMT-LIB's Bool)
  bool fullBool() const { return _p->family == Family::Smt; }

  void add(const std::string& name, std::vector<std::string> args, const std::string& result,
           SymKind kind = SymKind::Plain)
  {
    _p->symbols.push_back({name, std::move(args), result, kind});
  }

  void signature()
  {
    Problem& p = *_p;
    std::vector<std::string> termSorts;
    switch (p.family) {
    case Family::Fof:
    case Family::Cnf: termSorts = {"$i"}; break;
    case Family::Tff:
      termSorts = {"$i"};
      for (unsigned i = 0, n = below(3); i < n; i++) {
        termSorts.push_back("s" + std::to_string(i));
      }
      break;
    case Family::Arith: {
      static const std::vector<std::string> numeric = {"$int", "$rat", "$real"};
      termSorts = {pick(numeric)};
      p.numeralsOnly = chance(25);
      if (p.numeralsOnly || chance(50)) {
        termSorts.push_back("$i");
      }
      break;
    }
    case Family::Smt: {
      // an array over small sorts, most often in a problem the model
      // builder takes (no arithmetic, no list)
      bool small = chance(55);
      if (chance(50)) {
        termSorts.push_back("$i");
      }
      if (chance(small ? 15 : 60)) {
        termSorts.push_back("$int");
      }
      if (chance(small ? 5 : 25)) {
        termSorts.push_back("$real");
      }
      unsigned d = below(small ? 3 : 4); // 0 none, 1 enumeration, 2 record of Bools, 3 list
      if (d == 1 || chance(30)) {
        p.datatypes.push_back({"E", {{"e0", {}}, {"e1", {}}}});
        if (chance(50)) {
          p.datatypes.back().ctors.push_back({"e2", {}});
        }
        termSorts.push_back("E");
      }
      if (d == 2 || chance(20)) {
        p.datatypes.push_back({"P", {{"mk", {{"pf", "$o"}, {"ps", "$o"}}}}});
        termSorts.push_back("P");
      }
      if (d == 3 || chance(small ? 5 : 20)) {
        std::string elem = termSorts.empty() || chance(50) ? "$int" : termSorts[0];
        if (elem == "E" || elem == "P") {
          elem = "$int";
        }
        if (std::find(termSorts.begin(), termSorts.end(), elem) == termSorts.end()) {
          termSorts.push_back(elem);
        }
        p.datatypes.push_back({"L", {{"nil", {}}, {"cons", {{"hd", elem}, {"tl", "L"}}}}});
        termSorts.push_back("L");
      }
      if (std::find(termSorts.begin(), termSorts.end(), "$int") != termSorts.end() && chance(25)) {
        termSorts.push_back("ArrII");
        add("select", {"ArrII", "$int"}, "$int", SymKind::Select);
        add("store", {"ArrII", "$int", "$int"}, "ArrII", SymKind::Store);
      }
      if (small) {
        // an array over small sorts has as many elements as there are
        // functions from its index to its value sort: a prover that
        // counts them freely finds models of problems that have none
        static const std::vector<std::string> small = {"$o", "D", "sB"};
        std::string index = pick(small), value = pick(small);
        for (const std::string& s : {index, value}) {
          if (std::find(termSorts.begin(), termSorts.end(), s) != termSorts.end() || s == "$o") {
            continue;
          }
          termSorts.push_back(s);
          if (s == "D") {
            p.datatypes.push_back({"D", {{"d0", {}}}});
          } else {
            _bound = 1 + below(2);
          }
        }
        std::string array = smallArray(index, value);
        termSorts.push_back(array);
        // select makes the builder refuse the problem, the sort alone does not
        if (chance(35)) {
          add("sel" + std::to_string(p.symbols.size()), {array, index}, value, SymKind::Select);
        }
        if (chance(25)) {
          add("sto" + std::to_string(p.symbols.size()), {array, index, value}, array, SymKind::Store);
        }
      }
      if (termSorts.empty()) {
        termSorts.push_back("$i");
      }
      datatypeSymbols();
      break;
    }
    }
    p.sorts = termSorts;
    if (fool()) {
      p.sorts.push_back("$o");
    }
    // argument sorts: the term sorts, and $o where FOOL is read
    std::vector<std::string> argSorts;
    for (const std::string& s : termSorts) {
      if (!(p.numeralsOnly && isNumeric(s))) {
        argSorts.push_back(s);
      }
    }
    if (fool()) {
      argSorts.push_back("$o");
    }
    unsigned sym = 0;
    for (const std::string& s : termSorts) {
      if (isSmallArray(s)) {
        // one more than the elements of the largest ($o to $o, or to or
        // from a bound of two), so that they may all be asked to differ
        for (int i = 0; i < 5; i++) {
          add("k" + std::to_string(sym++), {}, s);
        }
        continue;
      }
      if (s == "ArrII" || s == "P" || s == "L" || s == "E" || s == "D") {
        if (s == "ArrII" || chance(60)) {
          add("k" + std::to_string(sym++), {}, s);
        }
        continue;
      }
      // a numerals-only sort may hold no constant at all: its numerals are
      // then its only terms, and a prover need not see arithmetic in it
      unsigned constants = p.numeralsOnly && isNumeric(s) ? below(3) : 1 + below(isNumeric(s) ? 2 : 3);
      for (unsigned i = 0; i < constants; i++) {
        add("c" + std::to_string(sym++), {}, s);
      }
      for (unsigned i = 0, n = p.numeralsOnly && isNumeric(s) ? 0 : below(3); i < n; i++) {
        std::vector<std::string> args;
        for (unsigned a = 0, arity = 1 + below(2); a < arity; a++) {
          args.push_back(chance(60) ? s : pick(argSorts));
        }
        add("f" + std::to_string(sym++), args, s);
      }
    }
    for (unsigned i = 0, n = 1 + below(3); i < n; i++) {
      std::vector<std::string> args;
      for (unsigned a = 0, arity = below(3); a < arity; a++) {
        args.push_back(pick(argSorts));
      }
      add("p" + std::to_string(sym++), args, "$o");
    }
    if (fool() && chance(60)) {
      add("q" + std::to_string(sym++), {}, "$o");
    }
    if ((p.family == Family::Tff || p.family == Family::Fof || p.family == Family::Cnf) && chance(20)) {
      for (unsigned i = 0, n = 2 + below(2); i < n; i++) {
        add("\"d" + std::to_string(i) + "\"", {}, "$i", SymKind::DistinctObject);
      }
    }
    oddNames();
  }

  // the constructors, selectors and testers of the problem's datatypes
  void datatypeSymbols()
  {
    for (const Datatype& d : _p->datatypes) {
      for (const auto& [c, fields] : d.ctors) {
        std::vector<std::string> args;
        for (const auto& [f, s] : fields) {
          args.push_back(s);
          add(f, {d.name}, s, SymKind::Sel);
        }
        add(c, args, d.name, SymKind::Ctor);
        add("is_" + c, {d.name}, "$o", SymKind::Tester);
      }
    }
  }

  // A problem over datatypes alone (an enumeration, maybe a record of
  // Bools and a list), no arrays, no arithmetic, whose constraints lean on
  // what the datatypes mean: a constant apart from every constructor
  // value, two constructor values equated, a tester of another
  // constructor's value, a selector of a built value against its field,
  // two built values equal in all but one field. Without that meaning
  // (constructors as plain constants) many of them have models; with
  // ordinary formulas beside, some have models anyway.
  void datatypeProblem()
  {
    Problem& p = *_p;
    p.datatypesOnly = true;
    p.datatypes.push_back({"E", {{"e0", {}}, {"e1", {}}}});
    if (chance(50)) {
      p.datatypes.back().ctors.push_back({"e2", {}});
    }
    p.sorts = {"E"};
    if (chance(50)) {
      p.datatypes.push_back({"P", {{"mk", {{"pf", "$o"}, {"ps", "$o"}}}}});
      p.sorts.push_back("P");
    }
    // rarely: a list's text says it is weaker, so a model of it proves nothing
    if (chance(15)) {
      p.datatypes.push_back({"L", {{"nil", {}}, {"cons", {{"hd", chance(50) ? "E" : "$o"}, {"tl", "L"}}}}});
      p.sorts.push_back("L");
    }
    datatypeSymbols();
    unsigned sym = 0;
    for (const std::string& s : p.sorts) {
      for (unsigned i = 0, n = s == "E" ? 2 + below(2) : 1 + below(2); i < n; i++) {
        add("k" + std::to_string(sym++), {}, s);
      }
    }
    add("q" + std::to_string(sym++), {}, "$o");
    add("p" + std::to_string(sym++), {"E"}, "$o");
    p.sorts.push_back("$o");
    for (unsigned i = 0, n = 1 + below(3); i < n; i++) {
      Node c = meaningConstraint();
      if (chance(20)) {
        c = node(Op::Not, {c});
      } else if (chance(25)) {
        c = node(Op::Or, {c, formula(1)});
      }
      p.formulas.push_back(c);
    }
    for (unsigned i = 0, n = below(3); i < n; i++) {
      p.formulas.push_back(chance(50) ? formula(1 + below(2)) : meaningConstraint());
    }
    std::shuffle(p.formulas.begin(), p.formulas.end(), _rng);
    p.conjecture = chance(30);
  }

  Node node(Op op, std::vector<Node> kids, const std::string& name = "", const std::string& sort = "$o")
  {
    Node n;
    n.op = op;
    n.name = name;
    n.sort = sort;
    n.kids = std::move(kids);
    return n;
  }

  const Symbol& symbol(const std::string& name)
  {
    for (const Symbol& s : _p->symbols) {
      if (s.name == name) {
        return s;
      }
    }
    std::abort();
  }

  Node call(const std::string& name, std::vector<Node> kids)
  {
    return node(Op::Sym, std::move(kids), name, symbol(name).result);
  }

  // a constant of the sort, or a constructor value over small values
  Node value(const std::string& sort, bool built)
  {
    if (sort == "$o") {
      return chance(40) ? boolConstant(chance(50)) : chance(60) ? call(boolSymbol(), {}) : formula(0);
    }
    if (!built && chance(50)) {
      return constant(sort);
    }
    std::vector<const Symbol*> ctors;
    for (const Symbol& s : _p->symbols) {
      if (s.result == sort && s.kind == SymKind::Ctor) {
        ctors.push_back(&s);
      }
    }
    const Symbol& c = *pick(ctors);
    std::vector<Node> kids;
    for (const std::string& a : c.args) {
      kids.push_back(a == sort ? (chance(50) ? call("nil", {}) : constant(sort)) : value(a, false));
    }
    return call(c.name, kids);
  }

  Node constant(const std::string& sort)
  {
    std::vector<const Symbol*> constants;
    for (const Symbol& s : _p->symbols) {
      if (s.result == sort && s.kind == SymKind::Plain && s.args.empty()) {
        constants.push_back(&s);
      }
    }
    return call(pick(constants)->name, {});
  }

  std::string boolSymbol()
  {
    for (const Symbol& s : _p->symbols) {
      if (s.kind == SymKind::Plain && s.args.empty() && s.result == "$o") {
        return s.name;
      }
    }
    std::abort();
  }

  Node meaningConstraint()
  {
    std::vector<const Datatype*> ds;
    for (const Datatype& d : _p->datatypes) {
      ds.push_back(&d);
    }
    const Datatype& d = *pick(ds);
    auto eq = [&](Node a, Node b) { return node(Op::Eq, {std::move(a), std::move(b)}); };
    auto ne = [&](Node a, Node b) { return node(Op::Not, {eq(std::move(a), std::move(b))}); };
    auto ctorValue = [&](size_t i) {
      const Symbol& c = symbol(d.ctors[i].first);
      std::vector<Node> kids;
      for (const std::string& a : c.args) {
        kids.push_back(a == d.name ? call("nil", {}) : value(a, false));
      }
      return call(c.name, kids);
    };
    size_t n = d.ctors.size();
    // mostly another constructor than i: what the datatype's meaning refutes
    auto other = [&](size_t i) {
      return n > 1 && chance(75) ? (i + 1 + below(static_cast<unsigned>(n - 1))) % n : below(static_cast<unsigned>(n));
    };
    // a constant apart from every constructor's value (or all but one)
    auto apart = [&]() {
      Node k = constant(d.name);
      Node all = node(Op::And, {});
      size_t skip = chance(70) ? n : below(static_cast<unsigned>(n));
      for (size_t i = 0; i < n; i++) {
        if (i == skip) {
          continue;
        }
        if (d.ctors[i].second.empty()) {
          all.kids.push_back(ne(k, ctorValue(i)));
        } else {
          all.kids.push_back(node(Op::Not, {call("is_" + d.ctors[i].first, {k})}));
        }
      }
      if (all.kids.empty()) {
        return call("is_" + d.ctors[0].first, {k});
      }
      return all.kids.size() == 1 ? all.kids[0] : all;
    };
    switch (below(6)) {
    case 0:
      return apart();
    case 1: {
      // two constructor values, maybe of one constructor, equated
      size_t i = below(static_cast<unsigned>(n)), j = other(i);
      return eq(ctorValue(i), ctorValue(j));
    }
    case 2: {
      // a tester of a value, maybe another constructor's
      size_t i = below(static_cast<unsigned>(n)), j = other(i);
      Node v = chance(30) ? value(d.name, false) : ctorValue(i);
      return call("is_" + d.ctors[j].first, {v});
    }
    case 3: {
      // a selector of a built value against its field, or another value
      for (size_t i = 0; i < n; i++) {
        if (!d.ctors[i].second.empty()) {
          Node v = ctorValue(i);
          size_t f = below(static_cast<unsigned>(v.kids.size()));
          Node field = chance(70) ? v.kids[f] : value(v.kids[f].sort, false);
          Node sel = call(d.ctors[i].second[f].first, {v});
          return chance(75) ? ne(sel, field) : eq(sel, field);
        }
      }
      return apart();
    }
    case 4: {
      // injectivity: built values that differ in one field equated
      for (size_t i = 0; i < n; i++) {
        if (!d.ctors[i].second.empty()) {
          Node a = ctorValue(i), b = a;
          size_t f = below(static_cast<unsigned>(a.kids.size()));
          b.kids[f] = value(a.kids[f].sort, false);
          return node(Op::And, {eq(a, b), ne(a.kids[f], b.kids[f])});
        }
      }
      return apart();
    }
    default:
      // a constant equal to a constructor value, against the others
      return eq(value(d.name, false), ctorValue(below(static_cast<unsigned>(n))));
    }
  }

  // Names a reader or printer may take wrong: a constant named like an
  // element of the model builder (fmb_$i_2 in TPTP, written in quotes;
  // fmb_U()_2 where the SMT-LIB sort U is read as U()), and symbols whose
  // SMT-LIB names need bars (their TPTP names, quotes).
  void oddNames()
  {
    Problem& p = *_p;
    if (p.family != Family::Arith && chance(55)) {
      std::set<std::string> renamed;
      for (Symbol& s : p.symbols) {
        bool uninterpreted = s.result == "$i" || s.result[0] == 's';
        if (s.kind == SymKind::Plain && s.args.empty() && uninterpreted && !renamed.count(s.result) && chance(70)) {
          renamed.insert(s.result);
          std::string sort = p.family == Family::Smt ? smtSort(s.result) + "()" : s.result;
          s.name = "fmb_" + sort + "_" + std::to_string(1 + below(2));
        }
      }
    }
    if ((p.family == Family::Smt || p.family == Family::Tff) && chance(30)) {
      static const std::vector<std::string> shapes = {"a b", "1x", "x;y", "p(q)", "a-b"};
      for (size_t i = 0; i < p.symbols.size(); i++) {
        Symbol& s = p.symbols[i];
        if (s.kind == SymKind::Plain && s.name.rfind("fmb_", 0) != 0 && chance(30)) {
          s.name = pick(shapes) + std::to_string(i);
        }
      }
    }
  }

  // The axiom that bounds sB, and a distinctness of the constants of a
  // small array sort that its size may refute.
  void smallSortAxioms()
  {
    Problem& p = *_p;
    auto var = [](const std::string& name) {
      Node v;
      v.op = Op::Var;
      v.name = name;
      v.sort = "sB";
      return v;
    };
    auto eq = [&](const std::string& a, const std::string& b) {
      Node n;
      n.op = Op::Eq;
      n.sort = "$o";
      n.kids = {var(a), var(b)};
      return n;
    };
    if (_bound > 0) {
      // one element (X = Y) or two (X = Y | Y = Z | X = Z)
      Node body = eq("B0", "B1");
      std::vector<std::string> vars = {"B0", "B1"};
      if (_bound == 2) {
        Node any;
        any.op = Op::Or;
        any.sort = "$o";
        any.kids = {eq("B0", "B1"), eq("B1", "B2"), eq("B0", "B2")};
        body = any;
        vars.push_back("B2");
      }
      for (size_t i = vars.size(); i-- > 0;) {
        Node q;
        q.op = Op::Forall;
        q.sort = "$o";
        q.name = vars[i];
        q.bound = "sB";
        q.kids.push_back(body);
        body = q;
      }
      p.formulas.insert(p.formulas.begin(), body);
    }
    auto size = [&](const std::string& s) -> unsigned { return s == "$o" ? 2 : s == "D" ? 1 : _bound; };
    for (const std::string& s : p.sorts) {
      if (!isSmallArray(s) || !chance(75)) {
        continue;
      }
      size_t comma = s.find(',');
      unsigned elements = 1;
      for (unsigned i = 0, n = size(s.substr(4, comma - 4)); i < n; i++) {
        elements *= size(s.substr(comma + 1, s.size() - comma - 2));
      }
      Node d;
      d.op = Op::Distinct;
      d.sort = "$o";
      for (const Symbol* k : producing(s, true)) {
        if (d.kids.size() < std::max(2u, elements + (chance(70) ? 1 : 0))) {
          d.kids.push_back(apply(*k, 0));
        }
      }
      p.formulas.insert(p.formulas.begin(), d);
    }
  }

  std::vector<const Symbol*> producing(const std::string& sort, bool constantsOnly)
  {
    std::vector<const Symbol*> out;
    for (const Symbol& s : _p->symbols) {
      if (s.result == sort && (!constantsOnly || s.args.empty()) && s.kind != SymKind::Tester) {
        out.push_back(&s);
      }
    }
    return out;
  }

  // A magnitude near a limit of the machine's integers (2^31, 2^32, 2^63),
  // on either side of it, in decimal: the reader holds no more than 32 bits.
  std::string nearLimit()
  {
    static const unsigned long long limits[] = {1ull << 31, 1ull << 32, 1ull << 63};
    unsigned long long m = limits[below(3)] + below(5) - 2;
    return std::to_string(m);
  }

  Node literal(const std::string& sort)
  {
    Node n;
    n.op = Op::Num;
    n.sort = sort;
    if ((_p->family == Family::Arith || _p->family == Family::Smt) && (_p->numeralsOnly || chance(25))) {
      std::string sign = chance(50) ? "-" : "";
      if (sort == "$int") {
        n.name = sign + nearLimit();
      } else if (sort == "$rat") {
        // past the range in the numerator, the denominator or both
        unsigned shape = below(3);
        n.name = sign + (shape == 1 ? std::to_string(1 + below(3)) : nearLimit()) + "/" +
                 (shape == 0 ? std::to_string(1 + below(3)) : nearLimit());
      } else if (chance(_p->numeralsOnly ? 35 : 10)) {
        // an exponent longer than the reader expands: a value it cannot know
        n.name = sign + std::to_string(1 + below(9)) + "e" + std::to_string(4001 + below(3));
      } else {
        n.name = sign + nearLimit() + (chance(50) ? ".5" : ".0");
      }
      return n;
    }
    int v = static_cast<int>(below(7)) - 3;
    if (sort == "$int") {
      n.name = std::to_string(v);
    } else if (sort == "$rat") {
      // a $rat literal has its slash: "2" would be an $int
      n.name = std::to_string(v) + "/" + std::to_string(1 + below(3));
    } else {
      n.name = std::to_string(v) + (chance(50) ? ".5" : ".0");
      if (n.name == "0.5" && chance(50)) {
        n.name = "-0.5";
      }
    }
    return n;
  }

  Node apply(const Symbol& s, unsigned depth)
  {
    Node n;
    n.op = Op::Sym;
    n.name = s.name;
    n.sort = s.result;
    for (const std::string& a : s.args) {
      n.kids.push_back(term(a, depth ? depth - 1 : 0));
    }
    return n;
  }

  Node boolConstant(bool value)
  {
    Node n;
    n.op = value ? Op::True : Op::False;
    n.sort = "$o";
    return n;
  }

  Node term(const std::string& sort, unsigned depth)
  {
    if (sort == "$o") {
      if (fullBool() && depth > 0 && chance(40)) {
        return formula(depth - 1);
      }
      std::vector<Node> choices;
      for (const auto& [v, s] : _scope) {
        if (s == "$o") {
          choices.push_back(var(v, s));
        }
      }
      for (const Symbol* s : producing("$o", true)) {
        choices.push_back(apply(*s, 0));
      }
      if (choices.empty() || chance(40)) {
        return boolConstant(chance(50));
      }
      return pick(choices);
    }
    std::vector<std::function<Node()>> ways;
    for (const auto& [v, s] : _scope) {
      if (s == sort) {
        std::string name = v;
        ways.push_back([this, name, sort] { return var(name, sort); });
      }
    }
    if (isNumeric(sort)) {
      ways.push_back([this, sort] { return literal(sort); });
    }
    for (const Symbol* s : producing(sort, depth == 0)) {
      ways.push_back([this, s, depth] { return apply(*s, depth); });
    }
    if (depth > 0) {
      if (isNumeric(sort) && !_p->numeralsOnly) {
        ways.push_back([this, sort, depth] {
          Node n;
          n.op = Op::Arith;
          n.sort = sort;
          unsigned k = below(4);
          n.name = k == 0 ? "sum" : k == 1 ? "difference" : k == 2 ? "product" : "uminus";
          n.kids.push_back(term(sort, depth - 1));
          if (n.name == "product") {
            n.kids.push_back(literal(sort)); // linear, so that the peers settle it
          } else if (n.name != "uminus") {
            n.kids.push_back(term(sort, depth - 1));
          }
          return n;
        });
      }
      // their elimination brings variables of the numeric sort
      if (fool() || (_p->family == Family::Arith && !_p->numeralsOnly)) {
        ways.push_back([this, sort, depth] {
          Node n;
          n.op = Op::Ite;
          n.sort = sort;
          n.kids.push_back(formula(depth - 1));
          n.kids.push_back(term(sort, depth - 1));
          n.kids.push_back(term(sort, depth - 1));
          return n;
        });
        ways.push_back([this, sort, depth] { return let(sort, depth, false); });
      }
    }
    if (ways.empty()) {
      // a datatype without a constant of its own: a constructor at depth 0
      for (const Symbol& s : _p->symbols) {
        if (s.result == sort && s.kind == SymKind::Ctor) {
          return apply(s, 0);
        }
      }
      for (const Symbol& s : _p->symbols) {
        if (s.result == sort) {
          return apply(s, 0);
        }
      }
      return boolConstant(true);
    }
    return ways[below(static_cast<unsigned>(ways.size()))]();
  }

  Node var(const std::string& name, const std::string& sort)
  {
    Node n;
    n.op = name[0] == 'l' ? Op::Sym : Op::Var; // a $let name is a constant
    n.name = name;
    n.sort = sort;
    return n;
  }

  std::string quantifiable()
  {
    std::vector<std::string> sorts;
    for (const std::string& s : _p->sorts) {
      if (s != "ArrII" && !(_p->numeralsOnly && isNumeric(s))) {
        sorts.push_back(s);
      }
    }
    return pick(sorts);
  }

  // Where the SMT-LIB form draws bars, a binder may take the name of a
  // constant of its sort: in the binder's body the name is the bound one,
  // however the bars fall on its occurrences.
  void shadow(Node& binder)
  {
    if (_p->quoting == 0 || !chance(30)) {
      return;
    }
    std::vector<std::string> names;
    for (const Symbol& s : _p->symbols) {
      if (s.kind == SymKind::Plain && s.args.empty() && s.result == binder.bound) {
        names.push_back(s.name);
      }
    }
    if (!names.empty()) {
      binder.name = pick(names);
    }
  }

  Node let(const std::string& sort, unsigned depth, bool isFormula)
  {
    Node n;
    n.op = Op::Let;
    n.sort = sort;
    n.name = "l" + std::to_string(_fresh++);
    std::vector<std::string> sorts;
    for (const std::string& s : _p->sorts) {
      if ((s != "$o" || fullBool()) && !(_p->numeralsOnly && isNumeric(s))) {
        sorts.push_back(s);
      }
    }
    n.bound = pick(sorts);
    n.kids.push_back(term(n.bound, depth - 1));
    shadow(n);
    _scope.push_back({n.name, n.bound});
    n.kids.push_back(isFormula ? formula(depth - 1) : term(sort, depth - 1));
    _scope.pop_back();
    return n;
  }

  Node equality(unsigned depth)
  {
    std::vector<std::string> sorts = _p->sorts;
    std::string s = pick(sorts);
    Node n;
    n.op = Op::Eq;
    n.sort = "$o";
    n.kids.push_back(term(s, depth));
    n.kids.push_back(term(s, depth));
    if (s == "$o" && chance(50)) {
      // the shapes users write: X = $true, p = $false
      n.kids[chance(50) ? 1 : 0] = boolConstant(chance(50));
    }
    return n;
  }

  Node atom(unsigned depth)
  {
    unsigned roll = below(100);
    std::vector<const Symbol*> preds;
    for (const Symbol& s : _p->symbols) {
      if (s.result == "$o") {
        preds.push_back(&s);
      }
    }
    std::string numeric;
    for (const std::string& s : _p->sorts) {
      if (isNumeric(s)) {
        numeric = s;
      }
    }
    if (!numeric.empty() && !_p->numeralsOnly && roll < 30) {
      static const std::vector<std::string> comparisons = {"less", "lesseq", "greater", "greatereq"};
      Node n;
      n.op = Op::Arith;
      n.sort = "$o";
      n.name = pick(comparisons);
      n.kids.push_back(term(numeric, depth));
      n.kids.push_back(term(numeric, depth));
      return n;
    }
    if (roll < 55 || preds.empty()) {
      if (_p->family == Family::Smt && chance(15)) {
        Node n;
        n.op = Op::Distinct;
        n.sort = "$o";
        std::string s = quantifiable();
        for (int i = 0; i < 3; i++) {
          n.kids.push_back(term(s, depth));
        }
        return n;
      }
      return equality(depth);
    }
    return apply(*pick(preds), depth);
  }

  Node formula(unsigned depth)
  {
    if (fool() && chance(15)) {
      // a $o variable as a whole formula: a branch or condition of an
      // if-then-else, a let body, an operand of any connective
      std::vector<Node> vars;
      for (const auto& [v, s] : _scope) {
        if (s == "$o") {
          vars.push_back(var(v, s));
        }
      }
      if (!vars.empty()) {
        return pick(vars);
      }
    }
    if (depth == 0 || chance(25)) {
      if (fool() && chance(15)) {
        return term("$o", 0);
      }
      return atom(depth ? depth - 1 : 1);
    }
    Node n;
    n.sort = "$o";
    unsigned roll = below(100);
    if (roll < 12) {
      n.op = Op::Not;
      n.kids.push_back(formula(depth - 1));
    } else if (roll < 50) {
      n.op = roll < 30 ? Op::And : roll < 42 ? Op::Or : roll < 46 ? Op::Imp : Op::Iff;
      unsigned k = (n.op == Op::And || n.op == Op::Or) ? 2 + below(2) : 2;
      for (unsigned i = 0; i < k; i++) {
        n.kids.push_back(formula(depth - 1));
      }
    } else if (roll < 88) {
      n.op = chance(55) ? Op::Forall : Op::Exists;
      n.name = "X" + std::to_string(_fresh++);
      n.bound = quantifiable();
      shadow(n);
      _scope.push_back({n.name, n.bound});
      n.kids.push_back(formula(depth - 1 + (chance(50) ? 1 : 0)));
      _scope.pop_back();
    } else if (fool() || _p->family == Family::Arith) {
      if (chance(50)) {
        n.op = Op::Ite;
        for (int i = 0; i < 3; i++) {
          n.kids.push_back(formula(depth - 1));
        }
      } else {
        return let("$o", depth, true);
      }
    } else {
      return atom(depth);
    }
    return n;
  }

  Node clause()
  {
    Node n;
    n.op = Op::Or;
    n.sort = "$o";
    _scope = {{"X", "$i"}, {"Y", "$i"}, {"Z", "$i"}};
    for (unsigned i = 0, k = 1 + below(3); i < k; i++) {
      Node lit = atom(1 + below(2));
      if (chance(50)) {
        Node neg;
        neg.op = Op::Not;
        neg.sort = "$o";
        neg.kids.push_back(lit);
        lit = neg;
      }
      n.kids.push_back(lit);
    }
    _scope.clear();
    if (n.kids.size() == 1) {
      return n.kids[0];
    }
    return n;
  }
};

// E reads fof, cnf and tff without FOOL; z3 and cvc5 read every problem
bool eReads(const Node& n)
{
  if (n.op == Op::Ite || n.op == Op::Let || n.op == Op::True || n.op == Op::False) {
    return false;
  }
  if ((n.op == Op::Forall || n.op == Op::Exists) && n.bound == "$o") {
    return false;
  }
  if (n.op == Op::Eq && n.kids[0].sort == "$o") {
    return false;
  }
  if (n.op == Op::Sym) {
    for (const Node& k : n.kids) {
      if (k.sort == "$o") {
        return false;
      }
    }
  }
  for (const Node& k : n.kids) {
    if (!eReads(k)) {
      return false;
    }
  }
  return true;
}

bool eReads(const Problem& p)
{
  if (p.family == Family::Arith || p.family == Family::Smt) {
    return false;
  }
  for (const Node& f : p.formulas) {
    if (!eReads(f)) {
      return false;
    }
  }
  return true;
}

bool hasArithmetic(const Problem& p)
{
  for (const std::string& s : p.sorts) {
    if (isNumeric(s) || s == "ArrII") {
      return true;
    }
  }
  return false;
}

bool hasSmallArray(const Problem& p) { return std::any_of(p.sorts.begin(), p.sorts.end(), isSmallArray); }

// ---------------------------------------------------------------- runs

// The options zelmarn lists (--show_options on) that the model builder's
// draws take, each with the values drawn: the builder's own (fmb_...) and
// those of the preprocessing before it, SInE's but, which the builder does
// not take. A listed value set is taken whole, a switch is on or off, a
// number is 0 to 4 or its default (not 0 for a limit, which is refused).
struct CatalogueOption {
  std::string name;
  std::vector<std::string> values;
};
struct Catalogue {
  std::vector<CatalogueOption> builder, preprocessing;
};

Catalogue readCatalogue(const std::string& zelmarn)
{
  Catalogue c;
  FILE* in = popen(("'" + zelmarn + "' --show_options on 2>/dev/null").c_str(), "r");
  if (!in) {
    return c;
  }
  std::string text;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) {
    text.append(buffer, n);
  }
  pclose(in);
  std::string section, name, fallback;
  std::vector<std::string> values;
  auto finish = [&] {
    if (name.empty()) {
      return;
    }
    if (values.empty() && (fallback == "on" || fallback == "off")) {
      values = {"on", "off"};
    } else if (values.empty() && !fallback.empty() &&
               fallback.find_first_not_of("0123456789") == std::string::npos) {
      bool limit = name.size() > 6 && name.compare(name.size() - 6, 6, "_limit") == 0;
      for (const char* v : {"0", "1", "2", "3", "4"}) {
        if (!(limit && v[0] == '0')) {
          values.push_back(v);
        }
      }
      if (std::find(values.begin(), values.end(), fallback) == values.end()) {
        values.push_back(fallback);
      }
    }
    if (!values.empty() && name.rfind("fmb_", 0) == 0) {
      c.builder.push_back({name, values});
    } else if (!values.empty() && section == "Preprocessing" && name.rfind("sine_", 0) != 0) {
      c.preprocessing.push_back({name, values});
    }
    name.clear();
  };
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("--", 0) == 0) {
      finish();
      name = line.substr(2, line.find(' ') - 2);
      fallback.clear();
      values.clear();
    } else if (line.rfind("\tdefault: ", 0) == 0) {
      fallback = line.substr(10);
    } else if (line.rfind("\tvalues: ", 0) == 0) {
      std::istringstream listed(line.substr(9));
      for (std::string v; std::getline(listed, v, ',');) {
        values.push_back(v);
      }
    } else if (line.rfind("**", 0) == 0 && line.find_first_not_of("* ") != std::string::npos) {
      finish();
      size_t a = line.find_first_not_of("* "), b = line.find_last_not_of("* ");
      section = line.substr(a, b - a + 1);
    }
  }
  finish();
  return c;
}

// One zelmarn configuration: options, and whether it reads the SMT-LIB form.
struct Config {
  std::vector<std::string> options;
  bool smtForm = false;
  bool random = false; // a --random_strategy draw, replayed by --decode
  std::string label() const
  {
    return (smtForm ? std::string("[smt2] ") : std::string()) + join(options, " ");
  }
};

class ConfigDraw {
public:
  ConfigDraw(uint64_t seed, const Catalogue& catalogue) : _rng(seed), _catalogue(catalogue) {}

  // The builder without theory axioms, on the SMT-LIB form.
  Config arrayBuilder()
  {
    Config c;
    c.smtForm = true;
    builder(c.options);
    withoutTheoryAxioms(c.options);
    c.options.insert(c.options.end(), {"-t", std::to_string(1 + below(3))});
    return c;
  }

  Config draw(const Problem& p)
  {
    Config c;
    bool smtOnly = p.family == Family::Smt;
    c.smtForm = smtOnly || (!hasArithmetic(p) || p.family == Family::Arith) ? (smtOnly || chance(15)) : false;
    auto& o = c.options;
    std::string cores = chance(50) ? "1" : "2";
    unsigned roll = below(100);
    if (roll < 10) {
      // default
    } else if (roll < 22) {
      o = {"--mode", "casc", "--cores", cores};
    } else if (roll < 34) {
      o = {"--mode", "casc_sat", "--cores", cores};
    } else if (roll < 42) {
      // the smtcomp schedule picks its slices by the SMT-LIB logic
      c.smtForm = true;
      if (chance(50)) {
        o = {"--mode", "smtcomp", "--cores", cores};
      } else {
        o = {"--mode", "portfolio", "--schedule", "smtcomp_2018", "--cores", cores};
      }
    } else if (roll < 66) {
      builder(o);
      if (hasSmallArray(p) && chance(50)) {
        withoutTheoryAxioms(o);
      }
    } else if (roll < 72) {
      o = {"-sa", "inst_gen", "-av", "off"};
    } else if (roll < 84) {
      o = {"--random_strategy", chance(70) ? "on" : "sat"};
      c.random = true;
    } else {
      static const std::vector<std::vector<std::string>> single = {
          {"-av", "off"},
          {"-av", "on"},
          {"--bfnt", "on"},
          {"--newcnf", "on"},
          {"--sine_selection", "axioms"},
          {"--sine_selection", "included"},
          {"--theory_axioms", "off"},
          {"--theory_axioms", "some"},
          {"-sa", "discount"},
          {"-sa", "otter"},
      };
      o = pick(single);
    }
    if (!c.random && roll >= 66) {
      static const std::vector<std::vector<std::string>> extras = {
          {"--equality_proxy", "RSTC"},
          {"--function_definition_elimination", "none"},
          {"--unused_predicate_definition_removal", "off"},
          {"--blocked_clause_elimination", "on"},
          {"--inequality_splitting", "3"},
          {"--general_splitting", "on"},
          {"--naming", "0"},
          {"--equality_resolution_with_deletion", "on"},
          {"--newcnf", "on"},
          {"--theory_axioms", "off"},
          {"--selection", "11"},
      };
      for (unsigned i = 0, n = below(3); i < n; i++) {
        const auto& e = pick(extras);
        if (std::find(o.begin(), o.end(), e[0]) == o.end()) {
          o.insert(o.end(), e.begin(), e.end());
        }
      }
    }
    // most often where there is a question to answer: an existential conjecture
    bool question = p.conjecture && p.formulas.back().op == Op::Exists;
    if (!c.random && (roll < 10 || roll >= 42) && !c.smtForm && p.conjecture && chance(question ? 60 : 10)) {
      addQuestionAnswering(o);
    }
    o.insert(o.end(), {"-t", std::to_string(1 + below(3))});
    return c;
  }

private:
  std::mt19937_64 _rng;
  const Catalogue& _catalogue;

  // The model builder under a draw of its options and of the preprocessing
  // before it. The equality proxy (whose models the printer must give
  // through the proxy's classes) and --newcnf (which clausifies $o
  // arguments its own way) come most often.
  void builder(std::vector<std::string>& o)
  {
    o = {"-sa", "fmb"};
    std::string adjusted;
    for (const CatalogueOption& b : _catalogue.builder) {
      bool start = b.name == "fmb_start_size";
      if (chance(start ? 75 : 50)) {
        std::string v = pick(b.values);
        // a start size beyond 1 most often: where a model's elements may
        // be more than the problem needs, and the proxy's classes merge them
        for (int again = 0; start && again < 3 && std::atoi(v.c_str()) < 2 && chance(70); again++) {
          v = pick(b.values);
        }
        // the constraints the options keep: expand takes sbeam alone, and
        // sort bounds are detected with neither sort predicates nor functions
        if (b.name == "fmb_enumeration_strategy" && adjusted == "expand") {
          v = "sbeam";
        }
        if (b.name == "fmb_detect_sort_bounds" && (adjusted == "predicate" || adjusted == "function")) {
          v = "off";
        }
        adjusted = b.name == "fmb_adjust_sorts" ? v : adjusted;
        o.insert(o.end(), {"--" + b.name, v});
      }
    }
    for (const CatalogueOption& pre : _catalogue.preprocessing) {
      bool proxy = pre.name == "equality_proxy";
      if (chance(proxy ? 80 : pre.name == "newcnf" ? 25 : 6)) {
        // the proxy's complete value most often: under the others the
        // builder calls most problems inappropriate
        bool complete = proxy && std::find(pre.values.begin(), pre.values.end(), "RSTC") != pre.values.end();
        o.insert(o.end(), {"--" + pre.name, complete && chance(55) ? "RSTC" : pick(pre.values)});
      }
    }
  }

  // Without theory axioms nothing but the builder's own refusal keeps it
  // from counting the elements of an array sort freely, which the
  // extensionality axiom would otherwise refute.
  void withoutTheoryAxioms(std::vector<std::string>& o)
  {
    auto drawn = std::find(o.begin(), o.end(), "--theory_axioms");
    if (drawn == o.end()) {
      o.insert(o.end(), {"--theory_axioms", "off"});
    } else {
      drawn[1] = "off";
    }
  }

  // Question answering, which AVATAR does not take. Answer literals are
  // refused by instance generation and the model builder, so those loops
  // get the answer from the proof.
  void addQuestionAnswering(std::vector<std::string>& o)
  {
    bool literalsRefused = false;
    for (size_t i = 0; i + 1 < o.size(); i++) {
      literalsRefused |= o[i] == "-sa" && (o[i + 1] == "fmb" || o[i + 1] == "inst_gen");
    }
    o.insert(o.end(), {"-qa", literalsRefused || chance(30) ? "from_proof" : "answer_literal"});
    auto avatar = std::find(o.begin(), o.end(), "-av");
    if (avatar == o.end()) {
      o.insert(o.end(), {"-av", "off"});
    } else {
      avatar[1] = "off";
    }
  }

  unsigned below(unsigned n) { return static_cast<unsigned>(_rng() % n); }
  bool chance(unsigned percent) { return below(100) < percent; }
  template <class T> const T& pick(const std::vector<T>& v) { return v[below(static_cast<unsigned>(v.size()))]; }
};

// The time limit a configuration asks for, from its -t.
double limitOf(const Config& c)
{
  for (size_t i = 0; i + 1 < c.options.size(); i++) {
    if (c.options[i] == "-t") {
      return std::atof(c.options[i + 1].c_str());
    }
  }
  return 3;
}

struct Tools {
  std::string zelmarn;
  std::string eprover = "eprover";
  std::string z3 = "z3";
  std::string cvc5 = "cvc5";
};

// The files of one problem: the TPTP form (zelmarn), the E form, the SMT-LIB form.
struct Files {
  std::string tptp, e, smt;
};

Files writeForms(const Problem& p, const std::string& base)
{
  Files f;
  if (p.family != Family::Smt) {
    f.tptp = base + ".p";
    std::ofstream(f.tptp) << TptpPrinter(p, false).print();
    if (eReads(p)) {
      f.e = base + ".e.p";
      std::ofstream(f.e) << TptpPrinter(p, true).print();
    }
  }
  f.smt = base + ".smt2";
  std::ofstream(f.smt) << SmtPrinter(p).print();
  return f;
}

ProcessJob zelmarnJob(const Tools& t, const Config& c, const Files& f, const std::string& out)
{
  ProcessJob j;
  j.argv = TestSupport::zelmarnArgv(t.zelmarn, c.options, c.smtForm, c.smtForm ? f.smt : f.tptp, out);
  j.outFile = out;
  j.errFile = out + ".err";
  double limit = limitOf(c);
  j.cpuLimit = limit * 2 + 2; // two workers
  j.wallLimit = limit + 8;
  return j;
}

// Where zelmarn's i-th run of a problem writes: a name no peer's output
// takes (".z3.out" was z3's and run 3's at once, so that z3's answer was
// read as zelmarn's, or zelmarn's as z3's).
std::string runOut(const std::string& base, size_t i) { return base + ".run" + std::to_string(i) + ".out"; }

struct PeerRun {
  std::string name;
  ProcessJob job;
};

std::vector<PeerRun> peerJobs(const Tools& t, const Problem& p, const Files& f, const std::string& base)
{
  std::vector<PeerRun> peers;
  if (!f.e.empty()) {
    ProcessJob j;
    j.argv = {t.eprover, "--auto", "-s", "--cpu-limit=3", f.e};
    j.outFile = base + ".eprover.out";
    j.cpuLimit = 5;
    j.wallLimit = 10;
    peers.push_back({"E", j});
  }
  ProcessJob z;
  z.argv = {t.z3, "-T:3", f.smt};
  z.outFile = base + ".z3.out";
  z.cpuLimit = 5;
  z.wallLimit = 10;
  peers.push_back({"z3", z});
  ProcessJob c;
  c.argv = {t.cvc5, "--tlimit=3000", f.smt};
  if (!hasArithmetic(p)) {
    // without it cvc5 seldom finds a model of a quantified problem
    c.argv.insert(c.argv.begin() + 1, "--finite-model-find");
  }
  c.outFile = base + ".cvc5.out";
  c.cpuLimit = 5;
  c.wallLimit = 10;
  peers.push_back({"cvc5", c});
  return peers;
}

// The strategy a random draw printed, as --decode takes it.
std::string drawnStrategy(const std::string& out)
{
  const std::string key = "Random strategy: ";
  size_t at = out.find(key);
  if (at == std::string::npos) {
    return "";
  }
  at += key.size();
  return out.substr(at, out.find('\n', at) - at);
}

Config replayable(const Config& c, const std::string& out)
{
  if (!c.random) {
    return c;
  }
  std::string strategy = drawnStrategy(out);
  Config r = c;
  r.random = false;
  r.options = {"--decode", strategy, "-t", std::to_string(static_cast<int>(limitOf(c)))};
  return r;
}

// The text of the finite model a run printed, "" when it printed none.
std::string printedModel(const std::string& out)
{
  size_t a = out.find("% SZS output start FiniteModel");
  size_t b = out.find("% SZS output end FiniteModel");
  if (a == std::string::npos || b == std::string::npos || b < a) {
    return "";
  }
  a = out.find('\n', a) + 1;
  return out.substr(a, b - a);
}

// The input of --mode model_check for a finite model over $i alone of a
// problem over $i alone, "" for any other.
std::string modelCheckInput(const Problem& p, const Files& f, const std::string& model)
{
  if (p.family != Family::Fof && p.family != Family::Cnf) {
    return "";
  }
  // the conversion takes an element named fmb_... for one the builder made
  // up, not for a constant of the problem (cvc5 checks those models)
  for (const Symbol& s : p.symbols) {
    if (s.name.rfind("fmb_", 0) == 0) {
      return "";
    }
  }
  std::string error;
  bool single = true;
  std::string fof = SingleSortedModel::convert(model, error, single);
  if (!single || fof.empty()) {
    return "";
  }
  return readFile(f.tptp) + "\nzelmarn(model_check, model_start).\n" + fof + "zelmarn(model_check, model_end).\n";
}

// What --mode model_check said: "" when every unit holds, else which does
// not; `decided` false when it judged none.
std::string modelCheckFault(const std::string& result, bool& decided)
{
  std::istringstream lines(result);
  std::string line, checking;
  decided = false;
  while (std::getline(lines, line)) {
    if (line.rfind("Checking ", 0) == 0) {
      checking = line.substr(9);
    } else if (line == "Evaluates to False") {
      decided = true;
      return "model_check: " + checking + " evaluates to False";
    } else if (line == "Evaluates to True") {
      decided = true;
    }
  }
  return "";
}

// The index and value sorts of an array sort of a model, $array(I,V).
bool modelArraySort(const std::string& sort, std::string& index, std::string& value)
{
  if (sort.rfind("$array(", 0) != 0) {
    return false;
  }
  for (size_t i = 7, depth = 0; i < sort.size(); i++) {
    depth += sort[i] == '(' ? 1 : 0;
    depth -= sort[i] == ')' ? 1 : 0;
    if (sort[i] == ',' && depth == 0) {
      index = sort.substr(7, i - 7);
      value = sort.substr(i + 1, sort.size() - i - 2);
      return true;
    }
  }
  return false;
}

// The SMT-LIB script in which cvc5 judges a printed finite model: the
// problem's SMT-LIB form (the conjecture negated) with each sort's elements
// as pairwise distinct constants that are all there is, each symbol defined
// by its table and each constructor, selector and tester held to its
// entries. Unsatisfiable means the model is no model. "" with the reason in
// `skip` where the model has what the script cannot say. A run that read
// the SMT-LIB form names a sort S of it S() and has an $i of its own.
std::string cvc5ModelScript(const Problem& p, bool smtForm, const std::string& model, std::string& skip)
{
  ModelEvaluator reader;
  if (!reader.readModel(model)) {
    skip = "a model it cannot read (" + reader.error().substr(0, 60) + ")";
    return "";
  }
  ModelEvaluator::Tables t = reader.tables();
  std::set<std::string> used = SmtPrinter(p).used();
  std::map<std::string, const Symbol*> symbols; // by SMT name
  for (const Symbol& s : p.symbols) {
    if (s.kind != SymKind::Plain && s.kind != SymKind::DistinctObject) {
      symbols[s.kind == SymKind::Tester ? "$" + s.name.substr(0, 2) + s.name.substr(3) : s.name] = &s;
    } else if (used.count(s.name)) {
      symbols[plain(s.name)] = &s;
    }
  }
  std::set<std::string> sorts; // the script's sorts that take elements
  for (const std::string& s : p.sorts) {
    if ((s == "$i" || s[0] == 's' || isSmallArray(s)) && used.count(s)) {
      sorts.insert(smtSort(s));
    }
  }
  for (const Datatype& d : p.datatypes) {
    sorts.insert(d.name);
  }
  // an array sort's elements are arrays: cvc5 knows how many there are
  std::function<std::string(const std::string&)> sortOf = [&](const std::string& m) -> std::string {
    if (m == "$o") {
      return "Bool";
    }
    if (std::string index, value; modelArraySort(m, index, value)) {
      index = sortOf(index);
      value = sortOf(value);
      return !index.empty() && !value.empty() ? "(Array " + index + " " + value + ")" : "";
    }
    if (smtForm) {
      return m.size() > 2 && m.compare(m.size() - 2, 2, "()") == 0 ? m.substr(0, m.size() - 2) : "";
    }
    return smtSort(m);
  };
  SmtModel out;
  std::map<std::string, std::string> element; // model element -> SMT term
  element["$true"] = "true";
  element["$false"] = "false";
  unsigned domain = 0;
  for (const auto& [msort, elements] : t.domains) {
    std::string sort = sortOf(msort);
    if (!sorts.count(sort)) {
      if (sort == "Int" || sort == "Real") {
        skip = "an arithmetic sort";
        return "";
      }
      continue; // a sort the problem does not use
    }
    domain++;
    std::vector<std::string> names, cases;
    for (size_t i = 0; i < elements.size(); i++) {
      std::string e = "el_" + std::to_string(domain) + "_" + std::to_string(i + 1);
      element[elements[i]] = e;
      names.push_back(e);
      cases.push_back("(= x " + e + ")");
      out.elements += "(declare-fun " + e + " () " + sort + ")\n";
    }
    if (names.size() > 1) {
      out.elements += "(assert (distinct " + join(names, " ") + "))\n";
    }
    out.elements += "(assert (forall ((x " + sort + ")) " +
                    (cases.size() > 1 ? "(or " + join(cases, " ") + ")" : cases[0]) + "))\n";
  }
  // an element named after a constant is its value
  for (const auto& [msort, elements] : t.domains) {
    for (const std::string& e : elements) {
      auto s = symbols.find(plain(e));
      if (s == symbols.end() || !element.count(e) || !s->second->args.empty()) {
        continue;
      }
      if (s->second->kind == SymKind::Ctor) {
        out.facts.push_back("(= " + smtSymbol(s->first) + " " + element[e] + ")");
      } else {
        out.definitions[s->first] =
            "(define-fun " + smtSymbol(s->first) + " () " + smtSort(s->second->result) + " " + element[e] + ")\n";
      }
    }
  }
  std::map<std::string, std::vector<const ModelEvaluator::Entry*>> tables;
  for (const ModelEvaluator::Entry& e : t.entries) {
    tables[plain(e.symbol)].push_back(&e);
  }
  for (const auto& [name, entries] : tables) {
    auto s = symbols.find(name);
    if (s == symbols.end()) {
      continue; // a symbol of the model the problem does not have
    }
    const Symbol& sym = *s->second;
    std::vector<std::vector<std::string>> rows;
    for (const ModelEvaluator::Entry* e : entries) {
      std::vector<std::string> row;
      for (const std::string& a : e->args) {
        row.push_back(element.count(a) ? element[a] : "");
      }
      row.push_back(element.count(e->value) ? element[e->value] : "");
      if (row.size() != sym.args.size() + 1 || std::find(row.begin(), row.end(), "") != row.end()) {
        skip = "a table of " + name + " that does not fit its symbol";
        return "";
      }
      rows.push_back(row);
    }
    if (sym.kind != SymKind::Plain && sym.kind != SymKind::DistinctObject) {
      std::string head = sym.kind == SymKind::Tester ? "(_ is " + sym.name.substr(3) + ")" : sym.name;
      if (sym.kind == SymKind::Select || sym.kind == SymKind::Store) {
        skip = "an array";
        return "";
      }
      for (const auto& row : rows) {
        std::vector<std::string> args(row.begin(), row.end() - 1);
        std::string app = args.empty() ? head : "(" + head + " " + join(args, " ") + ")";
        out.facts.push_back("(= " + app + " " + row.back() + ")");
      }
      continue;
    }
    std::vector<std::string> params;
    for (size_t i = 0; i < sym.args.size(); i++) {
      params.push_back("(x" + std::to_string(i) + " " + smtSort(sym.args[i]) + ")");
    }
    // the last entry is the case left when no other matches
    std::string body = rows.back().back();
    for (size_t r = rows.size() - 1; r-- > 0;) {
      std::vector<std::string> conds;
      for (size_t i = 0; i < sym.args.size(); i++) {
        conds.push_back("(= x" + std::to_string(i) + " " + rows[r][i] + ")");
      }
      std::string cond = conds.size() == 1 ? conds[0] : "(and " + join(conds, " ") + ")";
      body = "(ite " + cond + " " + rows[r].back() + " " + body + ")";
    }
    out.definitions[name] =
        "(define-fun " + smtSymbol(name) + " (" + join(params, " ") + ") " + smtSort(sym.result) + " " + body + ")\n";
  }
  return SmtPrinter(p, &out).print();
}

// ---------------------------------------------------------------- findings

// The terms of the answer tuple a run printed ("% SZS answers Tuple
// [[t1,...,tn]|_] for ..."), none when it printed no answer.
std::vector<std::string> printedAnswer(const std::string& out) { return TestSupport::tupleTerms(out); }

void substitute(Node& n, const std::string& var, const Node& value)
{
  if (n.op == Op::Var && n.name == var) {
    n = value;
    return;
  }
  for (Node& k : n.kids) {
    substitute(k, var, value);
  }
}

// The term an answer prints, over the problem's symbols: f2(c0) is f2
// applied to c0, not a constant of that name. False on any other text
// (variables, distinct objects, numerals, symbols of the prover's own).
bool witnessTerm(const Problem& p, const std::string& t, size_t& k, Node& out)
{
  size_t e = k;
  while (e < t.size() && (std::isalnum(static_cast<unsigned char>(t[e])) || t[e] == '_')) {
    e++;
  }
  std::string name = t.substr(k, e - k);
  const Symbol* sym = nullptr;
  for (const Symbol& s : p.symbols) {
    sym = s.name == name ? &s : sym;
  }
  if (e == k || std::isupper(static_cast<unsigned char>(t[k])) || !sym) {
    return false;
  }
  out.op = Op::Sym;
  out.name = name;
  out.sort = sym->result;
  k = e;
  if (k < t.size() && t[k] == '(') {
    do {
      k++;
      Node arg;
      if (!witnessTerm(p, t, k, arg)) {
        return false;
      }
      out.kids.push_back(arg);
    } while (k < t.size() && t[k] == ',');
    if (k >= t.size() || t[k] != ')') {
      return false;
    }
    k++;
  }
  return out.kids.size() == sym->args.size();
}

// The problem with its conjecture's leading existential variables replaced
// by the answer's terms, for E to prove; empty formulas, with why in skip,
// when the answer cannot be put in (another arity, symbols the problem
// lacks, variables, distinct objects).
Problem withWitnesses(const Problem& p, const std::vector<std::string>& answer, std::string& skip)
{
  Problem q = p;
  std::vector<const Node*> chain;
  const Node* body = &p.formulas.back();
  // ?[X0]: ?[X1]: G is answered for X0 alone, X1 left to the instance
  while (body->op == Op::Exists && chain.size() < answer.size()) {
    chain.push_back(body);
    body = &body->kids[0];
  }
  if (chain.size() != answer.size()) {
    skip = "answer arity";
    q.formulas.clear();
    return q;
  }
  Node instance = *body;
  for (size_t i = 0; i < answer.size(); i++) {
    size_t k = 0;
    Node value;
    if (!witnessTerm(p, answer[i], k, value) || k != answer[i].size()) {
      skip = "answer with variables, distinct objects or symbols of its own";
      q.formulas.clear();
      return q;
    }
    value.sort = chain[i]->bound;
    substitute(instance, chain[i]->name, value);
  }
  q.formulas.back() = instance;
  return q;
}

// ---------------------------------------------------------------- questions

// Questions: small fof problems whose conjecture asks for terms, ?[X0,...]:
// G, with G a conjunction of disequalities and equations over the answer
// variables and of literals, beside ground facts, functions that map one
// constant to another and existential axioms (whose answers would need a
// Skolem function). They are run under question answering, with answer
// literals and from the proof, under every literal selection and
// saturation algorithm: a model claimed of a theorem (an answer literal
// keeping the search from an inference) is a wrong answer, and a printed
// tuple must name the problem's own symbols and make the conjecture's
// instance hold.
class QuestionGenerator {
public:
  explicit QuestionGenerator(uint64_t seed) : _rng(seed) {}

  Problem make()
  {
    Problem p;
    p.family = Family::Fof;
    p.sorts = {"$i"};
    unsigned constants = 2 + below(3);
    for (unsigned i = 0; i < constants; i++) {
      p.symbols.push_back({"c" + std::to_string(i), {}, "$i"});
    }
    p.symbols.push_back({"f", {"$i"}, "$i"});
    p.symbols.push_back({"g", {"$i", "$i"}, "$i"});
    p.symbols.push_back({"p", {"$i"}, "$o"});
    p.symbols.push_back({"q", {"$i", "$i"}, "$o"});
    _constants = constants;
    // now and then the plainest shape: two constants differ, and the goal
    // asks for a term unlike one of them, or for two unlike terms
    bool plain = chance(20);
    if (plain) {
      p.formulas.push_back(distinct());
    }
    for (unsigned i = 0, n = (plain ? 0 : 1) + below(4); i < n; i++) {
      p.formulas.push_back(axiom());
    }
    std::vector<std::string> vars;
    for (unsigned i = 0, n = 1 + below(chance(15) ? 3 : 2); i < n; i++) {
      vars.push_back("X" + std::to_string(i));
    }
    Node body;
    body.op = Op::And;
    body.sort = "$o";
    // one part most often: the clause of a lone disequality X0 != t is
    // X0 = t beside the answer literal alone
    for (unsigned i = 0, n = plain || chance(50) ? 1 : 2 + below(2); i < n; i++) {
      body.kids.push_back(plain ? disequality(vars) : goalPart(vars));
    }
    if (body.kids.size() == 1) {
      body = body.kids[0];
    }
    p.formulas.push_back(exists(vars, body));
    p.conjecture = true;
    return p;
  }

private:
  std::mt19937_64 _rng;
  unsigned _constants = 0;
  // the bodies of the existential axioms, over Y0 (and Z0): a goal that
  // asks for their witness has an answer only in a Skolem function
  std::vector<Node> _mirrors;

  unsigned below(unsigned n) { return static_cast<unsigned>(_rng() % n); }
  bool chance(unsigned percent) { return below(100) < percent; }

  static Node var(const std::string& name)
  {
    Node n;
    n.op = Op::Var;
    n.name = name;
    n.sort = "$i";
    return n;
  }
  static Node app(const std::string& f, std::vector<Node> args, const std::string& sort = "$i")
  {
    Node n;
    n.op = Op::Sym;
    n.name = f;
    n.sort = sort;
    n.kids = std::move(args);
    return n;
  }
  static Node eq(Node a, Node b, bool positive)
  {
    Node n;
    n.op = Op::Eq;
    n.sort = "$o";
    n.kids = {std::move(a), std::move(b)};
    if (positive) {
      return n;
    }
    Node neg;
    neg.op = Op::Not;
    neg.sort = "$o";
    neg.kids = {n};
    return neg;
  }
  static Node negated(Node a)
  {
    Node n;
    n.op = Op::Not;
    n.sort = "$o";
    n.kids = {std::move(a)};
    return n;
  }
  static Node junction(Op op, std::vector<Node> kids)
  {
    Node n;
    n.op = op;
    n.sort = "$o";
    n.kids = std::move(kids);
    return n;
  }
  static Node quantified(Op op, const std::vector<std::string>& vars, Node body)
  {
    for (size_t i = vars.size(); i-- > 0;) {
      Node q;
      q.op = op;
      q.sort = "$o";
      q.name = vars[i];
      q.bound = "$i";
      q.kids.push_back(std::move(body));
      body = std::move(q);
    }
    return body;
  }
  static Node exists(const std::vector<std::string>& vars, Node body)
  {
    return quantified(Op::Exists, vars, std::move(body));
  }

  Node constant() { return app("c" + std::to_string(below(_constants)), {}); }
  // a constant, a variable of vars, or f or g of those
  Node term(const std::vector<std::string>& vars, unsigned depth = 1)
  {
    unsigned roll = below(100);
    if (!vars.empty() && roll < 45) {
      return var(vars[below(static_cast<unsigned>(vars.size()))]);
    }
    if (depth > 0 && roll < 60) {
      return app("f", {term(vars, depth - 1)});
    }
    if (depth > 0 && roll < 68) {
      return app("g", {term(vars, depth - 1), term(vars, depth - 1)});
    }
    return constant();
  }
  Node literal(const std::vector<std::string>& vars)
  {
    unsigned roll = below(100);
    Node atom = roll < 60 ? app("p", {term(vars)}, "$o") : app("q", {term(vars), term(vars)}, "$o");
    return chance(25) ? negated(atom) : atom;
  }

  Node axiom()
  {
    std::vector<std::string> none, y = {"Y0"}, zy = {"Z0", "Y0"};
    unsigned roll = below(100);
    if (roll < 20) {
      return distinct();
    }
    if (roll < 35) {
      return eq(app("f", {constant()}), constant(), true);
    }
    if (roll < 45) {
      return literal(none);
    }
    if (roll < 55) {
      return junction(Op::Or, {literal(none), literal(none)});
    }
    // existential axioms: ?[Y0]: p(Y0), ?[Y0]: Y0 != c1, ![Z0]: ?[Y0]: q(Z0,Y0), ...
    if (roll < 70) {
      Node body = chance(50) ? literal(y) : eq(var("Y0"), term(none), chance(30));
      _mirrors.push_back(body);
      return exists(y, body);
    }
    if (roll < 80) {
      Node body = chance(60) ? literal(zy) : eq(app("f", {var("Y0")}), var("Z0"), true);
      _mirrors.push_back(body);
      return quantified(Op::Forall, {"Z0"}, exists(y, body));
    }
    if (roll < 90) {
      return quantified(Op::Forall, {"Z0"}, junction(Op::Or, {literal({"Z0"}), eq(var("Z0"), constant(), true)}));
    }
    return quantified(Op::Forall, {"Z0"}, eq(app("f", {app("f", {var("Z0")})}), var("Z0"), true));
  }

  Node distinct()
  {
    unsigned a = below(_constants), b = (a + 1 + below(_constants - 1)) % _constants;
    return eq(app("c" + std::to_string(a), {}), app("c" + std::to_string(b), {}), false);
  }

  // X0 != X1, or X0 != t for a term t other than X0
  Node disequality(const std::vector<std::string>& vars)
  {
    unsigned i = below(static_cast<unsigned>(vars.size()));
    Node x = var(vars[i]);
    if (vars.size() > 1 && chance(50)) {
      unsigned j = (i + 1 + below(static_cast<unsigned>(vars.size()) - 1)) % static_cast<unsigned>(vars.size());
      return eq(x, var(vars[j]), false);
    }
    Node t = term(vars);
    return eq(x, t.op == Op::Var && t.name == x.name ? constant() : t, false);
  }

  // a disequality or equation over the answer variables, or a literal
  Node goalPart(const std::vector<std::string>& vars)
  {
    unsigned roll = below(100);
    Node x = var(vars[below(static_cast<unsigned>(vars.size()))]);
    if (!_mirrors.empty() && chance(45)) {
      Node m = _mirrors[below(static_cast<unsigned>(_mirrors.size()))];
      substitute(m, "Y0", x);
      substitute(m, "Z0", chance(50) ? constant() : var(vars[below(static_cast<unsigned>(vars.size()))]));
      return m;
    }
    if (roll < 50) {
      return disequality(vars);
    }
    if (roll < 75) {
      return eq(chance(50) ? app("f", {x}) : x, term(vars), true);
    }
    return literal(vars);
  }
};

// A campaign's seeds are consecutive: mixed, so that questions spread among them.
bool isQuestionSeed(uint64_t seed) { return ((seed * 0x9e3779b97f4a7c15ULL) >> 40) % 100 < 40; }

// The problem a seed draws: a question for some seeds, else the general
// generator's problem.
Problem problemOf(uint64_t seed)
{
  if (isQuestionSeed(seed)) {
    return QuestionGenerator(seed).make();
  }
  Generator gen(seed);
  return gen.make();
}

// A run of a question: answer literals (with AVATAR off, which they need)
// or answers from the proof, under a literal selection and a saturation
// algorithm drawn from all there are, now and then beside a setting the
// answer literal met faults under.
Config questionRun(std::mt19937_64& rng)
{
  static const std::vector<std::string> selections = {"0",  "1",  "2",  "3",  "4",   "10",  "11",   "20",
                                                      "21", "22", "30", "31", "32", "33", "34",  "35",
                                                      "-10", "-11", "1002", "1003", "1004", "1010", "1011"};
  static const std::vector<std::vector<std::string>> extras = {
      {"--newcnf", "on"}, {"-gs", "on"},       {"-spb", "goal"}, {"--mode", "casc", "--cores", "1"},
      {"-ep", "RSTC"},   {"-updr", "off"},     {"-fde", "none"}, {"-bce", "on"}};
  auto below = [&](size_t n) { return static_cast<size_t>(rng() % n); };
  Config c;
  bool literals = below(100) < 65;
  c.options = {"-qa", literals ? "answer_literal" : "from_proof", "-av", "off"};
  size_t algorithm = below(literals ? 4 : 6);
  static const char* const algorithms[] = {"", "lrs", "discount", "otter", "inst_gen", "fmb"};
  if (algorithm > 0) {
    c.options.insert(c.options.end(), {"-sa", algorithms[algorithm]});
  }
  if (algorithm < 4 && below(100) < 85) {
    c.options.insert(c.options.end(), {"-s", selections[below(selections.size())]});
  }
  if (algorithm < 4 && below(100) < 20) {
    const std::vector<std::string>& e = extras[below(extras.size())];
    c.options.insert(c.options.end(), e.begin(), e.end());
  }
  c.options.insert(c.options.end(), {"-t", "1"});
  return c;
}

// The names of the problem's symbols as a TPTP answer prints them.
std::set<std::string> symbolNames(const Problem& p)
{
  std::set<std::string> names;
  for (const Symbol& s : p.symbols) {
    names.insert(tptpName(s.name));
  }
  return names;
}

// The answer with each of its variables (which stand for any term) as a
// constant of its own, added to the problem: withWitnesses then puts it in.
// A variable below a function symbol takes the only sort of a problem over
// $i; in another problem the answer is left as it is.
std::vector<std::string> withAnyTerms(Problem& p, const std::vector<std::string>& answer)
{
  std::vector<const Node*> chain;
  for (const Node* body = &p.formulas.back(); body->op == Op::Exists; body = &body->kids[0]) {
    chain.push_back(body);
  }
  bool onlyIndividuals = p.sorts == std::vector<std::string>{"$i"};
  std::vector<std::string> out;
  std::set<std::string> added;
  for (size_t i = 0; i < answer.size(); i++) {
    const std::string& t = answer[i];
    bool whole = !t.empty() && std::isupper(static_cast<unsigned char>(t[0])) &&
                 t.find('(') == std::string::npos;
    std::string sort = whole && i < chain.size() ? chain[i]->bound : "$i";
    if (!whole && !onlyIndividuals) {
      out.push_back(t);
      continue;
    }
    std::string replaced;
    for (size_t k = 0; k < t.size();) {
      if (std::isupper(static_cast<unsigned char>(t[k])) && (k == 0 || !std::isalnum(static_cast<unsigned char>(t[k - 1])))) {
        size_t e = k;
        while (e < t.size() && (std::isalnum(static_cast<unsigned char>(t[e])) || t[e] == '_')) {
          e++;
        }
        std::string name = "any_term_" + t.substr(k, e - k) + "_" + (sort[0] == '$' ? sort.substr(1) : sort);
        if (added.insert(name).second) {
          p.symbols.push_back({name, {}, sort});
        }
        replaced += name;
        k = e;
      } else {
        replaced += t[k++];
      }
    }
    out.push_back(replaced);
  }
  return out;
}

// A question's runs are question-answering draws but the first (a draw of
// the general kind); another problem whose TPTP conjecture asks for terms
// gets one now and then.
void addQuestionRuns(const Problem& p, uint64_t seed, std::vector<Config>& configs)
{
  std::mt19937_64 rng(seed ^ 0x51ed270b2d4a3c1fULL);
  bool asks = p.conjecture && p.family != Family::Smt && p.formulas.back().op == Op::Exists;
  if (isQuestionSeed(seed)) {
    for (size_t i = 1; i < configs.size(); i++) {
      configs[i] = questionRun(rng);
    }
  } else if (asks && !configs.empty() && rng() % 100 < 30) {
    configs.back() = questionRun(rng);
  }
}

struct Finding {
  std::string kind; // "wrong", "contradiction", "model" (model_check), "cvc5-model", "answer" (E)
  Problem problem;
  Config wrong;            // the run that is wrong (or one side of a contradiction)
  Verdict wrongVerdict = Verdict::None;
  Verdict truth = Verdict::None;  // the peers' answer, None for a contradiction of two runs
  std::vector<std::string> peers; // the peers that gave the truth
  Config other;            // the other side of a contradiction
  std::string note;
  uint64_t seed = 0;
  std::string coloured = ""; // a coloured problem's text, saved as it is
};

class Judge {
public:
  Judge(Tools tools, std::string work) : _t(std::move(tools)), _work(std::move(work)) {}

  // Runs zelmarn under `wrong` and the reference (the peers that gave the
  // truth, or the other configuration) on the problem: whether the
  // finding still stands.
  bool stillDisagrees(const Finding& f, const Problem& p)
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
    } else {
      refs.push_back({base + ".other.out", pool.add(zelmarnJob(_t, f.other, files, base + ".other.out"))});
    }
    pool.run();
    (void)wrongJob;
    if (verdictOf(readFile(base + ".wrong.out")) != f.wrongVerdict) {
      return false;
    }
    Verdict right = f.truth != Verdict::None ? f.truth
                                             : (f.wrongVerdict == Verdict::Refutation ? Verdict::Model : Verdict::Refutation);
    bool confirmed = false;
    for (const auto& [out, id] : refs) {
      Verdict v = verdictOf(readFile(out));
      if (v == f.wrongVerdict) {
        return false;
      }
      confirmed = confirmed || v == right;
    }
    return confirmed;
  }

private:
  Tools _t;
  std::string _work;
  unsigned _tries = 0;
};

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

// Shrinks the finding's problem while it still disagrees, within the budget.
Problem shrink(const Finding& f, Judge& judge, double seconds)
{
  auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  Problem best = f.problem;
  auto inTime = [&] { return Clock::now() < deadline; };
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

std::string hex(uint64_t v)
{
  char b[20];
  std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(v));
  return b;
}

// Writes the regression case: the problem in the form the wrong run read,
// with the runs and the expected answer in its opening comment lines.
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
  } else if (f.truth == Verdict::None) {
    // on the other form when the two runs read different ones
    out << c << (f.other.smtForm == f.wrong.smtForm ? "run: " : "other form run: ") << join(f.other.options, " ")
        << "\n";
  } else {
    out << c << "expected: " << verdictName(f.truth) << " (" << join(f.peers, ", ") << ")\n";
  }
  out << text;
  return dir + "/" + name;
}

// ---------------------------------------------------------------- campaign

struct Tally {
  unsigned problems = 0;
  unsigned zelmarnRuns = 0;
  unsigned peerRuns = 0;
  std::map<std::string, unsigned> answered;       // configuration family -> definite answers
  std::map<std::string, unsigned> userErrors;     // message -> count
  std::map<std::string, unsigned> crashes;        // message -> count
  std::map<std::string, unsigned> peerConflicts;  // which peers
  std::map<Family, unsigned> families;
  std::map<std::string, unsigned> settledByPeers;
  std::map<std::string, unsigned> models; // how printed models were checked
  // the same by the builder's proxy and start size: key -> how -> count
  std::map<std::string, std::map<std::string, unsigned>> builderModels;
  std::map<std::string, unsigned> answers; // how printed answers were checked
  std::map<std::string, unsigned> interpolants; // how coloured problems' refutations were judged
  unsigned arraySizes = 0; // problems cut to their array sorts' sizes
  unsigned questions = 0;  // problems of the question generator
  unsigned datatypesOnly = 0;
};

std::string modeKey(const Config& c)
{
  std::string k = c.smtForm ? "smt2 " : "";
  if (c.random) {
    return k + "random_strategy";
  }
  if (c.options.size() >= 2 && c.options[0] == "--mode") {
    return k + c.options[1];
  }
  if (std::string printer = TestSupport::printedByOf(c.options); !printer.empty()) {
    return k + "printed by " + printer;
  }
  if (c.options.size() >= 2 && c.options[0] == "-sa") {
    return k + c.options[1];
  }
  if (c.options.size() > 2) {
    return k + c.options[0];
  }
  return k + "default";
}

struct Slot {
  uint64_t seed = 0;
  Problem problem;
  Files files;
  std::string base;
  std::vector<Config> configs;
  std::vector<std::string> peerNames;
  std::vector<std::string> peerOuts;
  std::vector<size_t> zelmarnJobs;
  unsigned pending = 0;
  std::optional<ColouredProblem> coloured; // an interpolation problem instead of `problem`
};

class Campaign : public FuzzCampaignBase<Slot, Finding, Tally> {
public:
  Campaign(Tools t, std::string work, unsigned jobs, uint64_t seed, double seconds)
      : FuzzCampaignBase(std::move(work), jobs, seed, seconds), _t(std::move(t)), _catalogue(readCatalogue(_t.zelmarn))
  {
  }

  std::vector<Finding> run()
  {
    std::printf("answer fuzz: the builder's draws take %zu of its options and %zu of the preprocessing's\n",
                _catalogue.builder.size(), _catalogue.preprocessing.size());
    return runFrom(_jobs);
  }

private:
  Tools _t;
  Catalogue _catalogue;
  std::set<std::string> _kinds; // one finding kept per configuration and answer

  void next() override
  {
    std::optional<uint64_t> slot = newSlot([this] {
      std::printf("answer fuzz: %.0f s, %u problems, %u zelmarn runs, %zu findings\n", elapsed(), _tally.problems,
                  _tally.zelmarnRuns, _seen);
    });
    if (!slot) {
      return;
    }
    uint64_t id = *slot;
    Slot& s = _slots[id];
    s.seed = _seed * 1000003 + id;
    if (startInterpolation(id)) {
      return;
    }
    s.problem = problemOf(s.seed);
    // a question keeps its runs for the question's options
    bool sizes = !isQuestionSeed(s.seed) && arraySizes(s);
    _tally.problems++;
    _tally.questions += isQuestionSeed(s.seed);
    _tally.datatypesOnly += s.problem.datatypesOnly;
    _tally.families[s.problem.family]++;
    s.base = _work + "/p" + std::to_string(id % 4096);
    s.files = writeForms(s.problem, s.base);
    ConfigDraw draw(s.seed ^ 0x9e3779b97f4a7c15ULL, _catalogue);
    unsigned runs = 4 + static_cast<unsigned>(s.seed % 3);
    for (unsigned i = 0; i < runs; i++) {
      s.configs.push_back(sizes && i < 2 ? draw.arrayBuilder() : draw.draw(s.problem));
    }
    Config printed; // a share of the problems go through a printed text too
    printed.options = TestSupport::drawPrintedRoundTrip(s.seed, !s.problem.datatypes.empty());
    if (s.problem.datatypesOnly) {
      // the mode that must print what the datatypes mean, and the search
      // that finds the models of a text that lost it
      printed.options = {TestSupport::printedByOption(), "output", "-t", "3", "-sa", "fmb"};
    }
    if (!printed.options.empty()) {
      printed.smtForm = s.problem.family == Family::Smt || s.files.tptp.empty();
      s.configs.push_back(printed);
    }
    addQuestionRuns(s.problem, s.seed, s.configs);
    for (PeerRun& r : peerJobs(_t, s.problem, s.files, s.base)) {
      s.peerNames.push_back(r.name);
      s.peerOuts.push_back(r.job.outFile);
      s.pending++;
      _pool->add(r.job, 1, [this, id](size_t) { done(id); });
    }
    for (size_t i = 0; i < s.configs.size(); i++) {
      s.pending++;
      s.zelmarnJobs.push_back(_pool->add(
          zelmarnJob(_t, s.configs[i], s.files, runOut(s.base, i)), 0,
          [this, id](size_t) { done(id); }));
    }
  }

  void done(uint64_t id)
  {
    Slot& s = _slots[id];
    if (--s.pending > 0) {
      return;
    }
    if (s.coloured) {
      judgeInterpolants(s);
    } else {
      judge(s);
    }
    _slots.erase(id);
    next();
  }

  void judge(Slot& s)
  {
    std::vector<Verdict> peer;
    std::vector<std::string> refuters, modellers;
    for (size_t i = 0; i < s.peerOuts.size(); i++) {
      _tally.peerRuns++;
      Verdict v = verdictOf(readFile(s.peerOuts[i]));
      if (v == Verdict::Refutation) {
        refuters.push_back(s.peerNames[i]);
      } else if (v == Verdict::Model) {
        modellers.push_back(s.peerNames[i]);
      }
    }
    Verdict truth = Verdict::None;
    std::vector<std::string> truthPeers;
    if (!refuters.empty() && !modellers.empty()) {
      std::string who = join(refuters, "+") + " refute, " + join(modellers, "+") + " model";
      _tally.peerConflicts[who]++;
      keepPeerConflict(s, who);
    } else if (!refuters.empty()) {
      truth = Verdict::Refutation;
      truthPeers = refuters;
    } else if (!modellers.empty()) {
      truth = Verdict::Model;
      truthPeers = modellers;
    }
    if (truth != Verdict::None) {
      _tally.settledByPeers[familyName(s.problem.family)]++;
    }
    // the input reads where no ordinary run met a reading error
    bool inputRead = true;
    for (size_t i = 0; i < s.configs.size(); i++) {
      std::string outFile = runOut(s.base, i);
      if (TestSupport::printedByOf(s.configs[i].options).empty() &&
          userErrorOf(readFile(outFile), readFile(outFile + ".err")).find(" line ") != std::string::npos) {
        inputRead = false;
      }
    }
    std::vector<std::pair<Config, Verdict>> runs;
    for (size_t i = 0; i < s.configs.size(); i++) {
      _tally.zelmarnRuns++;
      std::string outFile = runOut(s.base, i);
      std::string out = readFile(outFile);
      std::string err = readFile(outFile + ".err");
      Config replay = replayable(s.configs[i], out);
      if (std::string crash = crashOf(_pool->outcome(s.zelmarnJobs[i]), out, err); !crash.empty()) {
        _tally.crashes[crash]++;
      }
      if (std::string ue = userErrorOf(out, err); !ue.empty()) {
        _tally.userErrors[ue]++;
        // a script both peers read and answer is valid: refusing it (a
        // reading error names its line, a broken constraint does not) is a fault
        if (s.configs[i].smtForm && truth != Verdict::None && truthPeers.size() >= 2 && !peerError(s) &&
            ue.find(" line ") != std::string::npos) {
          Finding f{"refused", s.problem, replay, Verdict::None, truth, truthPeers, {}, ue, s.seed};
          record(f, "refused " + modeKey(s.configs[i]) + " " + familyName(s.problem.family));
        } else if (!TestSupport::printedByOf(s.configs[i].options).empty() && inputRead &&
                   ue.find(" line ") != std::string::npos) {
          // zelmarn's own text of an input it reads must read back, whatever the peers say
          Finding f{"refused", s.problem, replay, Verdict::None, truth, truthPeers, {}, "printed text: " + ue, s.seed};
          record(f, "refused " + modeKey(s.configs[i]) + " " + familyName(s.problem.family));
        }
      }
      Verdict v = verdictOf(out);
      if (v != Verdict::None) {
        _tally.answered[modeKey(s.configs[i])]++;
      }
      runs.push_back({replay, v});
      if (v == Verdict::Model && (truth != Verdict::Refutation)) {
        checkModel(s, s.configs[i], replay, out, outFile);
      }
      if (v == Verdict::Refutation) {
        checkAnswer(s, s.configs[i], replay, out, outFile);
      }
      if (truth != Verdict::None && v != Verdict::None && v != truth) {
        Finding f{"wrong", s.problem, replay, v, truth, truthPeers, {}, "", s.seed};
        record(f, std::string("wrong ") + verdictName(v) + " " + modeKey(s.configs[i]) + " " +
                      familyName(s.problem.family));
      }
    }
    if (truth == Verdict::None) {
      for (size_t i = 0; i < runs.size(); i++) {
        for (size_t j = 0; j < runs.size(); j++) {
          if (runs[i].second == Verdict::Refutation && runs[j].second == Verdict::Model) {
            Finding f{"contradiction", s.problem, runs[j].first, Verdict::Model, Verdict::None, {}, runs[i].first,
                      "", s.seed};
            record(f, "contradiction " + modeKey(runs[j].first) + " vs " + modeKey(runs[i].first));
            i = runs.size();
            break;
          }
        }
      }
    }
  }

  bool peerError(const Slot& s) const
  {
    for (const std::string& out : s.peerOuts) {
      if (readFile(out).find("(error") != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  // The builder's equality proxy and start size in a run of it, "" for
  // another run.
  static std::string builderKey(const Config& c)
  {
    const std::vector<std::string>& o = c.options;
    bool fmb = false;
    for (size_t i = 0; i + 1 < o.size(); i++) {
      fmb = fmb || (o[i] == "-sa" && o[i + 1] == "fmb");
    }
    if (!fmb) {
      return "";
    }
    auto value = [&](const char* option, const char* fallback) {
      auto at = std::find(o.begin(), o.end(), option);
      return at != o.end() && at + 1 != o.end() ? at[1] : std::string(fallback);
    };
    return "equality_proxy " + value("--equality_proxy", "off") + ", start size " + value("--fmb_start_size", "1");
  }

  // An array sort has as many elements as there are functions from its
  // index to its value sort, which cvc5 seldom decides in a closed domain:
  // "" when each array sort of the model has them, else which has not.
  static std::string arrayCount(const ModelEvaluator& model)
  {
    ModelEvaluator::Tables t = model.tables();
    std::function<size_t(const std::string&)> size = [&](const std::string& sort) -> size_t {
      if (sort == "$o") {
        return 2;
      }
      auto d = t.domains.find(sort);
      return d == t.domains.end() ? 0 : d->second.size();
    };
    for (const auto& [sort, elements] : t.domains) {
      std::string indexSort, valueSort;
      if (!modelArraySort(sort, indexSort, valueSort)) {
        continue;
      }
      size_t index = size(indexSort), value = size(valueSort);
      size_t arrays = 1; // up to one more than the elements
      for (size_t i = 0; i < index && arrays <= elements.size(); i++) {
        arrays *= value;
      }
      if (index && value && arrays != elements.size()) {
        return "the array sort " + sort + " has " + std::to_string(elements.size()) + " elements, " +
               (arrays > elements.size() ? "fewer" : "more") + " than the functions from its index to its values";
      }
    }
    return "";
  }

  // Hands a printed finite model to --mode model_check (over $i alone)
  // and to cvc5, as jobs of the pool that judge it when they end.
  void checkModel(const Slot& s, const Config& run, const Config& replay, const std::string& out,
                  const std::string& base)
  {
    std::string model = printedModel(out);
    if (model.find("tff(") == std::string::npos) {
      size_t why = model.find("not given: ");
      std::string reason = why == std::string::npos ? "" : model.substr(why + 11, model.find('\n', why) - why - 11);
      _tally.models[reason.empty() ? "not printed" : "not given (" + reason + ")"]++;
      return;
    }
    // how the model was checked, also by the builder's options
    auto count = [this, builder = builderKey(run)](const std::string& how) {
      _tally.models[how]++;
      if (!builder.empty()) {
        _tally.builderModels[builder][how]++;
      }
    };
    count("printed");
    auto finding = [this, problem = s.problem, replay, seed = s.seed, key = modeKey(run)](
                       const std::string& kind, const std::string& note) {
      Finding f{kind, problem, replay, Verdict::Model, Verdict::None, {}, {}, note, seed};
      record(f, kind + " " + key);
    };
    // the model's own shapes are the printer's: one it cannot be read by
    // (an element or symbol declared twice, a table without entries) is false
    ModelEvaluator reader;
    if (!reader.readModel(model)) {
      count("unreadable");
      finding("model", "a model that does not read: " + reader.error().substr(0, 100));
      return;
    }
    if (std::string wrong = arrayCount(reader); !wrong.empty()) {
      count("refuted by the size of an array sort");
      finding("model", wrong);
      return;
    }
    for (const char* numbers : {"$int", "$rat", "$real"}) {
      if (model.find("[X:" + std::string(numbers) + "]") != std::string::npos) {
        count("with finitely many numbers");
        finding("model", std::string("a finite domain of ") + numbers);
        return;
      }
    }
    if (std::string input = modelCheckInput(s.problem, s.files, model); !input.empty()) {
      std::ofstream(base + ".model_check.p") << input;
      ProcessJob j;
      j.argv = {_t.zelmarn, "--mode", "model_check", base + ".model_check.p"};
      j.outFile = base + ".model_check.out";
      j.cpuLimit = 10;
      j.wallLimit = 20;
      _pool->add(j, 2, [finding, count, result = j.outFile](size_t) {
        bool decided = false;
        std::string fault = modelCheckFault(readFile(result), decided);
        count(!fault.empty() ? "refuted by model_check"
              : decided      ? "checked by model_check"
                             : "model_check undecided");
        if (!fault.empty()) {
          finding("model", fault);
        }
      });
    }
    std::string skip;
    std::string script = cvc5ModelScript(s.problem, run.smtForm, model, skip);
    if (script.empty()) {
      count("not checked by cvc5: " + skip);
      return;
    }
    std::ofstream(base + ".model.smt2") << script;
    ProcessJob j;
    // a table is a ground fact; a closed domain makes every quantifier finite
    j.argv = {_t.cvc5, "--finite-model-find", "--tlimit=2000", base + ".model.smt2"};
    j.outFile = base + ".model.cvc5.out";
    j.errFile = j.outFile + ".err";
    j.cpuLimit = 4;
    j.wallLimit = 8;
    _pool->add(j, 2, [finding, count, result = j.outFile](size_t) {
      std::string answer = readFile(result);
      answer = answer.substr(0, answer.find('\n'));
      if (answer == "unsat") {
        count("refuted by cvc5");
        finding("cvc5-model", "model refuted by cvc5");
      } else {
        count(answer == "sat"                   ? "checked by cvc5"
              : answer.rfind("(error", 0) == 0 ? "cvc5 error"
                                               : "cvc5 undecided");
      }
    });
  }

  // Hands a printed answer to E, as the conjecture with the answer's terms
  // for its existential variables: E must not find it false.
  void checkAnswer(const Slot& s, const Config& run, const Config& replay, const std::string& out,
                   const std::string& base)
  {
    std::vector<std::string> answer = printedAnswer(out);
    if (answer.empty()) {
      return;
    }
    if (std::string foreign = TestSupport::foreignTupleSymbol(answer, symbolNames(s.problem)); !foreign.empty()) {
      _tally.answers["with a symbol the problem lacks"]++;
      Finding f{"answer", s.problem, replay, Verdict::Refutation, Verdict::None, {}, {},
                "answer " + join(answer, ",") + " holds " + foreign + ", no symbol of the problem", s.seed};
      record(f, "answer symbol " + modeKey(run));
      return;
    }
    std::string skip;
    Problem named = s.problem;
    std::vector<std::string> terms = s.problem.conjecture ? withAnyTerms(named, answer) : answer;
    Problem witnessed = s.problem.conjecture && !s.files.e.empty() ? withWitnesses(named, terms, skip) : Problem{};
    if (!s.problem.conjecture || s.files.e.empty()) {
      skip = s.problem.conjecture ? "E does not read the problem" : "no conjecture";
    }
    if (witnessed.formulas.empty()) {
      _tally.answers["not checked: " + skip]++;
      return;
    }
    std::ofstream(base + ".answer.p") << TptpPrinter(witnessed, true).print();
    ProcessJob j;
    j.argv = {_t.eprover, "--auto", "-s", "--cpu-limit=3", base + ".answer.p"};
    j.outFile = base + ".answer.out";
    j.cpuLimit = 5;
    j.wallLimit = 10;
    std::string printed = join(answer, ",");
    _pool->add(j, 2, [this, problem = s.problem, replay, seed = s.seed, key = modeKey(run), printed,
                      result = j.outFile](size_t) {
      Verdict v = verdictOf(readFile(result));
      _tally.answers[v == Verdict::Refutation ? "confirmed by E" : v == Verdict::Model ? "refuted by E" : "E undecided"]++;
      if (v == Verdict::Model) {
        Finding f{"answer", problem, replay, Verdict::Refutation, Verdict::None, {}, {},
                  "answer " + printed + " refuted by E", seed};
        record(f, "answer " + key);
      }
    });
  }

  // ---- the builder on array sizes

  // One problem in twelve is the sizes of an array problem: the first
  // problem drawn on from the slot's seed that has an array over small
  // sorts and no datatype, cut to the axioms that its array sorts' sizes
  // decide (the arrays' distinctness, the bound of the sort), which
  // smallSortAxioms put first. Its first two runs are the builder's without
  // theory axioms. False when the slot's problem is not such.
  bool arraySizes(Slot& s)
  {
    if (s.seed % 12 != 1) {
      return false;
    }
    for (uint64_t k = 1; k < 5000; k++) {
      Problem p = Generator(s.seed * 7919 + k).make();
      if (!p.datatypes.empty() || !hasSmallArray(p) || p.formulas.empty() || p.formulas[0].op != Op::Distinct) {
        continue;
      }
      size_t keep = 0;
      while (keep < p.formulas.size() && (p.formulas[keep].op == Op::Distinct ||
                                          (p.formulas[keep].op == Op::Forall && p.formulas[keep].bound == "sB"))) {
        keep++;
      }
      p.formulas.resize(keep);
      p.conjecture = false;
      s.problem = p;
      _tally.arraySizes++;
      return true;
    }
    return false;
  }

  // ---- interpolants

  // One problem in six is a coloured one, run under --show_interpolant by
  // a search and an algorithm drawn for each run, the builder and the
  // satisfiable schedule (which reaches it) most often, since their
  // refutations are the ones no interpolant is read from; false when the
  // slot's problem is not.
  bool startInterpolation(uint64_t id)
  {
    Slot& s = _slots[id];
    if (s.seed % 6 != 0) {
      return false;
    }
    s.coloured = randomColouredProblem(s.seed);
    _tally.problems++;
    _tally.interpolants["problems"]++;
    s.base = _work + "/p" + std::to_string(id % 4096);
    s.files.tptp = s.base + ".p";
    std::ofstream(s.files.tptp) << colouredProblemText(*s.coloured);
    std::mt19937_64 rng(s.seed ^ 0x5851f42d4c957f2dULL);
    static const std::vector<std::vector<std::string>> searches = {
        {},
        {"-sa", "discount"},
        {"-sa", "otter"},
        {"-sa", "inst_gen", "-av", "off"},
        {"-sa", "fmb", "-av", "off"},
        {"-sa", "fmb", "-av", "off"},
        {"-sa", "fmb", "-av", "off"},
        {"--mode", "casc", "--cores", "1"},
        {"--mode", "casc_sat", "--cores", "1"},
        {"--mode", "casc_sat", "--cores", "1"},
    };
    static const char* const algorithms[] = {"old", "new_heur", "old_opt"};
    // a second is plenty for problems this small
    for (unsigned i = 0; i < 6; i++) {
      Config c;
      c.options = searches[rng() % searches.size()];
      c.options.insert(c.options.end(), {"--show_interpolant", algorithms[rng() % 3], "-t", "1"});
      s.configs.push_back(c);
      s.pending++;
      s.zelmarnJobs.push_back(
          _pool->add(zelmarnJob(_t, c, s.files, runOut(s.base, i)), 0, [this, id](size_t) { done(id); }));
    }
    return true;
  }

  // Every refutation of a coloured problem prints an interpolant or says
  // why none could be computed; a printed one holds no coloured or
  // introduced symbol, and E must not find that A and T do not imply it
  // or that it does not refute B with T.
  void judgeInterpolants(Slot& s)
  {
    for (size_t i = 0; i < s.configs.size(); i++) {
      _tally.zelmarnRuns++;
      std::string outFile = runOut(s.base, i);
      std::string out = readFile(outFile);
      if (std::string crash = crashOf(_pool->outcome(s.zelmarnJobs[i]), out, readFile(outFile + ".err"));
          !crash.empty()) {
        _tally.crashes[crash]++;
      }
      if (verdictOf(out) != Verdict::Refutation) {
        _tally.interpolants["runs without a refutation"]++;
        continue;
      }
      const std::vector<std::string>& o = s.configs[i].options;
      std::string key = (o[0] == "--mode" || o[0] == "-sa" ? o[1] : "default") + " " + o[o.size() - 3];
      std::string interpolant = printedInterpolant(out);
      if (interpolant.empty()) {
        bool none = saysNoInterpolant(out);
        _tally.interpolants[none ? "none computed" : "neither printed nor refused"]++;
        if (!none) {
          interpolantFinding(*s.coloured, s.seed, s.configs[i], key,
                             "a refutation without an interpolant or why there is none");
        }
        continue;
      }
      if (std::string fault = interpolantSymbolFault(*s.coloured, interpolant); !fault.empty()) {
        _tally.interpolants["with a foreign symbol"]++;
        interpolantFinding(*s.coloured, s.seed, s.configs[i], key, interpolant + ": " + fault);
        continue;
      }
      _tally.interpolants["printed"]++;
      for (bool left : {true, false}) {
        std::string file = outFile + (left ? ".left.p" : ".right.p");
        std::ofstream(file) << (left ? leftImpliesProblem(*s.coloured, interpolant)
                                     : rightRefutedProblem(*s.coloured, interpolant));
        ProcessJob j;
        j.argv = {_t.eprover, "--auto", "-s", "--cpu-limit=3", file};
        j.outFile = file + ".out";
        j.cpuLimit = 5;
        j.wallLimit = 10;
        _pool->add(j, 2, [this, problem = *s.coloured, seed = s.seed, config = s.configs[i], key, interpolant, left,
                          result = j.outFile](size_t) {
          std::string fault = interpolantPropertyFault(readFile(result), left);
          _tally.interpolants[fault.empty()             ? (left ? "implied, by E" : "refuting, by E")
                              : fault == "undecided" ? "E undecided"
                                                     : "refuted by E"]++;
          if (!fault.empty() && fault != "undecided") {
            interpolantFinding(problem, seed, config, key, interpolant + ": " + fault);
          }
        });
      }
    }
  }

  void interpolantFinding(const ColouredProblem& p, uint64_t seed, const Config& run, const std::string& key,
                          const std::string& note)
  {
    Finding f{"interpolant", {}, run, Verdict::Refutation, Verdict::None, {}, {}, note, seed, colouredProblemText(p)};
    record(f, "interpolant " + key);
  }

  // The SMT-LIB form, headed by who said what, so that the conflict can be
  // judged without running the peers again (E read the TPTP form --show prints).
  void keepPeerConflict(const Slot& s, const std::string& answers)
  {
    std::string dir = _work + "/peer-conflicts";
    fs::create_directories(dir);
    std::ofstream(dir + "/" + std::to_string(s.seed) + ".smt2") << "; peer conflict: " << answers << "\n"
                                                                  << readFile(s.files.smt);
  }

  void record(const Finding& f, const std::string& key)
  {
    _seen++;
    std::printf("FINDING %s (seed %llu, %.0f s): %s\n", key.c_str(), static_cast<unsigned long long>(f.seed),
                elapsed(), f.note.c_str());
    std::fflush(stdout);
    // kept whole at once: the shrinker comes only after the campaign
    saveCase(f, f.problem, _work + "/found");
    if (_kinds.insert(key).second) {
      _findings.push_back(f);
    }
  }
};

// ---------------------------------------------------------------- replay

// The regression cases of a folder, each run as its "run:" lines say; the
// answers must not contradict the expected one nor each other. A case
// named in the folder's `pending` file (a fault whose mend is not in yet)
// is reported but does not fail.
int replay(const Tools& t, const std::string& dir, const std::string& work)
{
  std::set<std::string> pending;
  {
    std::istringstream in(readFile(dir + "/pending"));
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line[0] != '#') {
        pending.insert(line.substr(0, line.find(' ')));
      }
    }
  }
  std::vector<std::string> cases = regressionCases(dir);
  struct Run {
    std::string file;
    std::string options;
    std::string out;
  };
  std::vector<Run> runs;
  std::map<std::string, Verdict> expected;
  JobPool pool(std::min(8u, availableCores()));
  for (const std::string& file : cases) {
    std::istringstream in(readFile(file));
    std::string line;
    bool smt = file.size() > 5 && file.substr(file.size() - 5) == ".smt2";
    std::string lead = smt ? "; " : "% ";
    while (std::getline(in, line) && line.rfind(lead, 0) == 0) {
      std::string rest = line.substr(2);
      if (rest.rfind("run: ", 0) == 0) {
        Run r{file, rest.substr(5), work + "/replay" + std::to_string(runs.size()) + ".out"};
        ProcessJob j;
        std::vector<std::string> options;
        std::istringstream words(r.options);
        for (std::string w; words >> w;) {
          options.push_back(w);
        }
        j.argv = TestSupport::zelmarnArgv(t.zelmarn, options, smt, file, r.out);
        j.outFile = r.out;
        j.cpuLimit = 10;
        j.wallLimit = 20;
        pool.add(j);
        runs.push_back(r);
      } else if (rest.rfind("expected: ", 0) == 0) {
        std::string v = rest.substr(10, rest.find(' ', 10) - 10);
        expected[file] = v == "refutation" ? Verdict::Refutation : Verdict::Model;
      }
    }
  }
  pool.run();
  unsigned passed = 0, failed = 0, waiting = 0;
  std::map<std::string, std::vector<std::pair<std::string, Verdict>>> byCase;
  for (const Run& r : runs) {
    byCase[r.file].push_back({r.options, verdictOf(readFile(r.out))});
  }
  for (const auto& [file, answers] : byCase) {
    std::string fault;
    Verdict seen = expected.count(file) ? expected[file] : Verdict::None;
    std::string seenBy = "expected";
    for (const auto& [options, v] : answers) {
      if (v == Verdict::None) {
        continue;
      }
      if (seen != Verdict::None && v != seen) {
        fault = std::string(verdictName(v)) + " from " + options + " against " + verdictName(seen) + " (" + seenBy +
                ")";
        break;
      }
      if (seen == Verdict::None) {
        seen = v;
        seenBy = options;
      }
    }
    std::string name = fs::path(file).filename().string();
    bool isPending = pending.count(name) > 0;
    if (fault.empty()) {
      passed++;
      if (isPending) {
        std::printf("answer regression %s: passes now; take it off the pending list\n", name.c_str());
      }
    } else if (isPending) {
      waiting++;
      std::printf("answer regression %s: pending, still %s\n", name.c_str(), fault.c_str());
    } else {
      failed++;
      std::printf("answer regression %s FAILED: %s\n", name.c_str(), fault.c_str());
    }
  }
  std::printf("answer regressions: %u passed, %u failed, %u pending\n", passed, failed, waiting);
  return failed ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
  FuzzOptions o;
  o.zelmarn = std::string(ZELMARN_SOURCE_DIR) + "/build/zelmarn";
  auto own = [](const std::string& a, const FuzzOptionValue& value) -> std::optional<int> {
    if (a == "--show") {
      // the forms of one problem, by the seed a finding names
      uint64_t shown = std::strtoull(value().c_str(), nullptr, 0);
      Problem p = problemOf(shown);
      std::printf("%s%s", p.family == Family::Smt ? "" : TptpPrinter(p, false).print().c_str(),
                  SmtPrinter(p).print().c_str());
      return 0;
    }
    if (a == "--write") {
      // the files of one problem beside a base path, for the read fuzzer
      uint64_t written = std::strtoull(value().c_str(), nullptr, 0);
      Problem p = problemOf(written);
      writeForms(p, value());
      std::printf("%s\n", familyName(p.family));
      return 0;
    }
    std::fprintf(stderr,
                 "usage: AnswerFuzz [--seconds S] [--jobs N] [--seed N] [--zelmarn Z] [--work DIR]\n"
                 "                  [--shrink-seconds S] [--save DIR]\n"
                 "       AnswerFuzz --replay DIR [--zelmarn Z]\n");
    return 2;
  };
  if (std::optional<int> status = readFuzzOptions(argc, argv, "zelmarn-answers", o, own)) {
    return *status;
  }
  Tools tools;
  tools.zelmarn = o.zelmarn;
  if (!o.replayDir.empty()) {
    return replay(tools, o.replayDir, o.work);
  }
  startCampaign("answer fuzz", o);
  Campaign campaign(tools, o.work, o.jobs, o.seed, o.seconds);
  std::vector<Finding> findings = campaign.run();
  const Tally& t = campaign.tally();
  std::printf("answer fuzz: %u problems, %u zelmarn runs, %u peer runs, %zu findings (%zu kinds)\n", t.problems,
              t.zelmarnRuns, t.peerRuns, campaign.seen(), findings.size());
  std::printf("  questions: %u\n", t.questions);
  std::printf("  problems over datatypes alone: %u\n", t.datatypesOnly);
  for (const auto& [f, n] : t.families) {
    std::printf("  %s problems: %u, settled by a peer: %u\n", familyName(f), n,
                t.settledByPeers.count(familyName(f)) ? t.settledByPeers.at(familyName(f)) : 0);
  }
  printCounts(t.answered, "answers from ");
  printCounts(t.models, "models ");
  for (const auto& [builder, hows] : t.builderModels) {
    std::vector<std::string> counts;
    for (const auto& [how, n] : hows) {
      counts.push_back(std::to_string(n) + " " + how);
    }
    std::printf("  builder models, %s: %s\n", builder.c_str(), join(counts, ", ").c_str());
  }
  printCounts(t.answers, "answers ");
  printCounts(t.interpolants, "interpolants: ");
  std::printf("  problems of array sizes alone: %u\n", t.arraySizes);
  printCounts(t.peerConflicts, "peer conflict (", ")");
  printCounts(t.crashes, "crash (", ")");
  printCounts(t.userErrors, "user error (", ")");
  Judge judge(tools, o.work);
  ShrinkBudget budget(o.shrinkSeconds);
  for (const Finding& f : findings) {
    double left = budget.left();
    // a share of what is left, so that every finding gets some
    bool model = f.kind == "model" || f.kind == "cvc5-model" || f.kind == "answer" || f.kind == "refused" ||
                 f.kind == "interpolant";
    Problem small = model || left < 5 ? f.problem : shrink(f, judge, std::min(left, 90.0));
    std::string file = saveCase(f, small, o.save);
    std::printf("finding %s: %s\n  run: %s\n", f.kind.c_str(), file.c_str(), f.wrong.label().c_str());
    if (!f.coloured.empty()) {
      std::printf("  interpolant %s\n", f.note.c_str());
    } else if (f.truth == Verdict::None) {
      std::printf("  against: %s\n", f.other.label().c_str());
    } else {
      std::printf("  answer %s, peers (%s) %s\n", verdictName(f.wrongVerdict), join(f.peers, ", ").c_str(),
                  verdictName(f.truth));
    }
    std::printf("%s", readFile(file).c_str());
  }
  return findings.empty() ? 0 : 1;
}
