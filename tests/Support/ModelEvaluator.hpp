/*
 * ModelEvaluator: decides whether a printed finite model is a model of a
 * TPTP problem, with no code shared with the prover. It reads the problem's
 * fof, cnf and tff units (with their includes) and the model's tff text,
 * and evaluates every input formula under TPTP semantics by running each
 * quantifier over its sort's domain: every axiom, hypothesis and clause must
 * be true and the conjecture false.
 *
 * The model text is taken at its word only in the shapes a finite model
 * needs: a type declaration per sort (an array sort $array(I,V) needs
 * none), element and symbol; one domain axiom
 * per sort (! [X:S] : (X = e1 | ...)); the pairwise distinctness of the
 * elements; and ground definitions (c = e, f(e1,...) = e, p(e1,...),
 * ~p(...), q, ~q). Anything else, a symbol of the input without a value on
 * some tuple, an empty domain or a repeated formula name makes it fail.
 */
#ifndef TESTS_SUPPORT_MODELEVALUATOR_HPP
#define TESTS_SUPPORT_MODELEVALUATOR_HPP

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Support/TptpLexer.hpp"

namespace TestSupport {

// Parses TPTP units into formula trees, turns a model's units into numbered elements and value
// tables, and evaluates the input formulas over them. The problem and the model are read first, in
// either order, and check() comes last: it compares the input's symbols with the tables, then
// evaluates. Parsing throws SyntaxError, evaluation throws std::runtime_error, and both end up in
// _error, where the first reason stays and makes check() answer false. No call clears the stored
// units, tables or error, so one object serves one problem and one model.
class ModelEvaluator {
public:
  // ---- reading; false with the reason in error()
  // Includes are looked up under tptpRoot first, then beside the file.
  bool readProblemFile(const std::string& path, const std::string& tptpRoot)
  {
    // Must be set before reading starts, because readUnits consults _root whenever it meets an
    // include.
    _root = tptpRoot;
    return readFile(path, {}, _problem);
  }
  bool readProblemText(const std::string& text, const std::string& tptpRoot = "")
  {
    _root = tptpRoot;
    // With no file of its own, the text's includes fall back to the working directory.
    return readUnits(text, ".", {}, _problem);
  }
  bool readModel(const std::string& text)
  {
    std::vector<Unit> units;
    if (!readUnits(text, ".", {}, units)) {
      // Assigned directly, since fail() keeps the first reason and would drop the longer text.
      _error = "the model does not parse: " + _error;
      return false;
    }
    return interpret(units);
  }

  // ---- deciding
  // Every input formula has its value in the model; otherwise the first that
  // does not, or the symbol or sort the model leaves open, in error().
  bool check()
  {
    // An earlier failed read has left its reason here, so a half-read problem or model is never
    // evaluated.
    if (!_error.empty()) {
      return false;
    }
    try {
      // Runs before any evaluation, so a gap in the tables is reported even where short-circuiting
      // or an early quantifier exit would have passed over it.
      checkSymbols();
      std::vector<const Formula*> conjectures;
      for (const Unit& u : _problem) {
        if (u.role == "type") {
          continue;
        }
        if (u.role == "conjecture") {
          // Held back until the other units have been found true, so a false axiom is reported
          // before a true conjecture.
          conjectures.push_back(&u.formula);
          continue;
        }
        // Every unit starts with no variables bound; a variable that no quantifier binds makes
        // evalTerm throw.
        Env env;
        if (!eval(u.formula, env)) {
          return fail("the " + u.role + " " + u.name + " is false in the model");
        }
      }
      if (!conjectures.empty()) {
        bool all = true;
        for (const Formula* f : conjectures) {
          Env env;
          // Several conjectures count as their conjunction: with values true and false the model
          // still passes, since one false conjecture is enough. After the first false one the rest
          // are not evaluated.
          all = all && eval(*f, env);
        }
        if (all) {
          return fail("the conjecture is true in the model");
        }
      }
    } catch (const std::runtime_error& e) {
      // Gaps found by checkSymbols, domainOf and the evaluators arrive here as exceptions and
      // become an ordinary false answer.
      return fail(e.what());
    }
    return true;
  }

  const std::string& error() const { return _error; }
  size_t inputUnitCount() const { return _problem.size(); }

  // ---- the model read, by names: for a check by other means than eval
  struct Entry {
    // The definition f(e1) = e2 gives symbol f, args [e1] and value e2; ~p(e1) gives symbol p,
    // args [e1] and value $false.
    std::string symbol;
    std::vector<std::string> args; // elements; $true and $false for $o
    std::string value;             // an element, or $true / $false for a predicate
  };
  struct Tables {
    std::map<std::string, std::vector<std::string>> domains; // sort -> its elements in the model's order
    std::map<std::string, std::pair<std::vector<std::string>, std::string>> types; // argument sorts, result
    std::vector<Entry> entries;
  };
  Tables tables() const
  {
    Tables t;
    // The inverse of _elementIds. Ids are handed out as the current size of _elementSorts, so they
    // run from 0 without gaps and can index this vector.
    std::vector<std::string> names(_elementSorts.size());
    for (const auto& [name, id] : _elementIds) {
      names[static_cast<size_t>(id)] = name;
    }
    for (const auto& [sort, ids] : _domains) {
      // $o is built in rather than declared by the model, so it is left out of the domains, though
      // its two elements still have names for use as arguments.
      if (sort != "$o") {
        for (int id : ids) {
          t.domains[sort].push_back(names[static_cast<size_t>(id)]);
        }
      }
    }
    for (const auto& [name, s] : _modelTypes) {
      t.types[name] = {s.argSorts, s.resultSort};
    }
    for (const auto* table : {&_functions, &_predicates}) {
      for (const auto& [key, value] : *table) {
        Entry e{key.first, {}, ""};
        for (int a : key.second) {
          e.args.push_back(names[static_cast<size_t>(a)]);
        }
        // The stored int means different things in the two tables: an element id in _functions, a
        // truth flag in _predicates.
        e.value = table == &_functions ? names[static_cast<size_t>(value)] : value ? "$true" : "$false";
        t.entries.push_back(std::move(e));
      }
    }
    return t;
  }
  // The domain size of a sort of the model, 0 when it has no domain.
  size_t domainSize(const std::string& sort) const
  {
    auto it = _domains.find(sort);
    // Once a model has been interpreted, $o is listed too and has size 2.
    return it == _domains.end() ? 0 : it->second.size();
  }

private:
  // ---- syntax
  struct Term {
    std::string name; // unquoted symbol name; a distinct object keeps its "
    bool var = false;
    std::vector<Term> args;
  };
  struct Formula {
    // There is no kind for != or <=: the parser turns a != b into NOT over EQ, and a <= b into IMP
    // with its sides swapped, so later code need not handle them.
    enum Kind { ATOM, EQ, TRUE, FALSE, NOT, AND, OR, IMP, IFF, XOR, NOR, NAND, FORALL, EXISTS } kind = TRUE;
    Term atom;                                       // ATOM: predicate and arguments; EQ: args are the two sides
    std::vector<Formula> kids;                       // connectives and the quantified body
    std::vector<std::pair<std::string, std::string>> vars; // quantified variables with their sorts
  };
  struct Unit {
    std::string name;
    std::string role;
    std::string language;
    Formula formula;
    // type units: the declared symbol and its sorts, result last
    std::string typedName;
    // For f : A * B > R this holds A, B, R; for a constant only its sort. readType refuses an
    // empty list, so back() and end() - 1 are valid on it.
    std::vector<std::string> typeSorts;
  };
  using Lexer = TptpLexer;
  struct SyntaxError {
    std::string what;
  };

  // Always answers false, so callers can write return fail(...). Only the first reason is kept, as
  // later ones are often consequences of it.
  bool fail(const std::string& why)
  {
    if (_error.empty()) {
      _error = why;
    }
    return false;
  }

  static std::string unquote(const std::string& token) { return unquotedName(token); }
  static bool isVariableToken(const std::string& t)
  {
    // Has to see the raw token: a quoted 'X' begins with the quote and so is no variable, which
    // could not be told after unquoting.
    return !t.empty() && (std::isupper(static_cast<unsigned char>(t[0])) || t[0] == '_');
  }
  static bool isNameToken(const std::string& t)
  {
    // Digits count as well, so a number is read as a constant's name.
    return !t.empty() && (std::isalnum(static_cast<unsigned char>(t[0])) || t[0] == '\'' || t[0] == '"' ||
                          t[0] == '_' || t[0] == '$');
  }
  static void want(Lexer& lx, const std::string& token)
  {
    std::string got = lx.next();
    if (got != token) {
      throw SyntaxError{"expected " + token + ", got '" + got + "'"};
    }
  }

  bool readFile(const std::string& path, const std::set<std::string>& selection, std::vector<Unit>& into)
  {
    std::ifstream in(path);
    if (!in) {
      return fail("cannot read " + path);
    }
    std::stringstream text;
    text << in.rdbuf();
    size_t slash = path.rfind('/');
    // The file's own directory goes along as the fallback place for its includes; a path without a
    // slash gives the current directory.
    return readUnits(text.str(), slash == std::string::npos ? "." : path.substr(0, slash), selection, into);
  }

  // A non-empty selection keeps only the named units, as include lists do.
  bool readUnits(const std::string& text, const std::string& dir, const std::set<std::string>& selection,
                 std::vector<Unit>& into)
  {
    // Declared outside the try block so that the handler below can still name the token where
    // reading stopped.
    Lexer lx(text);
    try {
      while (!lx.atEnd()) {
        std::string word = lx.next();
        if (word == "include") {
          want(lx, "(");
          std::string file = unquote(lx.next());
          std::set<std::string> names;
          if (lx.peek() == ",") {
            lx.next();
            want(lx, "[");
            while (lx.peek() != "]") {
              std::string n = lx.next();
              if (n != ",") {
                names.insert(unquote(n));
              }
            }
            lx.next();
          }
          want(lx, ")");
          want(lx, ".");
          std::string path = _root.empty() ? dir + "/" + file : _root + "/" + file;
          // Opening the file is the test for its existence; if the path under the root cannot be
          // opened, the including file's directory is used.
          if (!std::ifstream(path)) {
            path = dir + "/" + file;
          }
          // The included units are appended at this point, so _problem keeps the order of the
          // text. readFile has already recorded the reason if it fails.
          if (!readFile(path, names, into)) {
            return false;
          }
          continue;
        }
        if (word != "fof" && word != "cnf" && word != "tff") {
          throw SyntaxError{"expected fof, cnf or tff, got '" + word + "'"};
        }
        Unit u;
        u.language = word;
        want(lx, "(");
        u.name = unquote(lx.next());
        want(lx, ",");
        u.role = lx.next();
        want(lx, ",");
        if (u.role == "type") {
          readType(lx, u);
        } else {
          u.formula = readFormula(lx, u.language == "tff");
          if (u.language == "cnf") {
            // Only cnf leaves its variables implicit; in fof and tff a variable without a
            // quantifier stays free and is refused when evaluated.
            closeClause(u.formula);
          }
        }
        if (lx.peek() == ",") {
          skipAnnotations(lx);
        }
        want(lx, ")");
        want(lx, ".");
        // The selection is applied after parsing, so a unit that is not selected must still be
        // well formed.
        if (selection.empty() || selection.count(u.name)) {
          into.push_back(std::move(u));
        }
      }
    } catch (const SyntaxError& e) {
      return fail(e.what + " before '" + lx.peek() + "'");
    }
    return true;
  }

  // Starts at the comma after the formula and stops in front of the bracket that closes the unit,
  // leaving it for the caller. In ", file(a,b), [c])" the inner brackets raise and lower depth,
  // and only the last ) is met at depth 0.
  static void skipAnnotations(Lexer& lx)
  {
    int depth = 0;
    while (!lx.atEnd()) {
      std::string t = lx.peek();
      if ((t == ")" || t == "]") && depth == 0) {
        return;
      }
      lx.next();
      depth += (t == "(" || t == "[") ? 1 : (t == ")" || t == "]") ? -1 : 0;
    }
  }

  // name : $tType, name : S, or name : A * B > R (the argument list may be
  // in parentheses, the whole declaration too)
  static void readType(Lexer& lx, Unit& u)
  {
    // Counts parentheses around the whole declaration, as in (f : A > B); the same number is
    // demanded again after the type.
    int open = 0;
    while (lx.peek() == "(") {
      lx.next();
      open++;
    }
    u.typedName = readSort(lx);
    want(lx, ":");
    int depth = 0;
    while (!lx.atEnd()) {
      std::string t = lx.peek();
      // A ) at depth 0 closes the declaration or the unit, not an argument list, so it is left
      // unread.
      if (t == ")" && depth == 0) {
        break;
      }
      // Checked before the token is consumed, because readSort must see $array itself to read the
      // parenthesised part as one sort rather than as separate argument sorts.
      if (t == "$array") {
        u.typeSorts.push_back(readSort(lx));
        continue;
      }
      lx.next();
      if (t == "(") {
        depth++;
      } else if (t == ")") {
        // Separators and parentheses are dropped, so (A * B) > R and A * B > R give the same list,
        // with the result last.
        depth--;
      } else if (t != "*" && t != ">") {
        if (!isNameToken(t)) {
          throw SyntaxError{"bad type of " + u.typedName};
        }
        u.typeSorts.push_back(unquote(t));
      }
    }
    for (; open > 0; open--) {
      want(lx, ")");
    }
    if (u.typeSorts.empty()) {
      throw SyntaxError{"no type for " + u.typedName};
    }
  }

  // A sort's name: a word, or an array sort read whole as "$array(I,V)".
  static std::string readSort(Lexer& lx)
  {
    std::string name = unquote(lx.next());
    if (name != "$array" || lx.peek() != "(") {
      return name;
    }
    lx.next();
    // Index and value may be array sorts themselves, hence the recursion. The name is put together
    // again with fixed punctuation, so sorts can be compared as plain strings however the source
    // spaced them.
    std::string index = readSort(lx);
    want(lx, ",");
    std::string value = readSort(lx);
    want(lx, ")");
    return "$array(" + index + "," + value + ")";
  }
  // rfind with start 0 can match only at the beginning, which makes this a prefix test.
  static bool isArraySort(const std::string& sort) { return sort.rfind("$array(", 0) == 0; }

  static Term readTerm(Lexer& lx)
  {
    std::string t = lx.next();
    if (!isNameToken(t)) {
      throw SyntaxError{"expected a term, got '" + t + "'"};
    }
    Term term;
    // Decided on the raw token, before unquoting. A variable takes no argument list, so a ( after
    // it is left for the caller to reject.
    term.var = isVariableToken(t);
    term.name = unquote(t);
    if (!term.var && lx.peek() == "(") {
      lx.next();
      for (;;) {
        term.args.push_back(readTerm(lx));
        std::string sep = lx.next();
        if (sep == ")") {
          break;
        }
        if (sep != ",") {
          throw SyntaxError{"expected , or ) in the arguments of " + term.name};
        }
      }
    }
    return term;
  }

  static Formula readUnitary(Lexer& lx, bool typed)
  {
    std::string t = lx.peek();
    Formula f;
    if (t == "~") {
      lx.next();
      f.kind = Formula::NOT;
      // The operand is a unitary formula, which takes in a following equality: ~ a = b is the
      // negation of a = b.
      f.kids.push_back(readUnitary(lx, typed));
      return f;
    }
    if (t == "!" || t == "?") {
      lx.next();
      f.kind = t == "!" ? Formula::FORALL : Formula::EXISTS;
      want(lx, "[");
      for (;;) {
        std::string v = lx.next();
        if (!isVariableToken(v)) {
          throw SyntaxError{"expected a variable, got '" + v + "'"};
        }
        // A variable without a sort annotation ranges over the individuals.
        std::string sort = "$i";
        if (lx.peek() == ":") {
          lx.next();
          sort = readSort(lx);
        }
        f.vars.emplace_back(v, sort);
        std::string sep = lx.next();
        if (sep == "]") {
          break;
        }
        if (sep != ",") {
          throw SyntaxError{"expected , or ] in a variable list"};
        }
      }
      want(lx, ":");
      // The body is one unitary formula, so the quantifier binds tighter than the connectives: !
      // [X] : p(X) & q is read as (! [X] : p(X)) & q.
      f.kids.push_back(readUnitary(lx, typed));
      return f;
    }
    if (t == "(") {
      lx.next();
      f = readFormula(lx, typed);
      want(lx, ")");
      return f;
    }
    Term left = readTerm(lx);
    std::string op = lx.peek();
    // Tested before the $true and $false case below, so that these two can also be a side of an
    // equality.
    if (op == "=" || op == "!=") {
      lx.next();
      f.kind = Formula::EQ;
      f.atom.args = {left, readTerm(lx)};
      if (op == "!=") {
        Formula n;
        n.kind = Formula::NOT;
        n.kids.push_back(std::move(f));
        return n;
      }
      return f;
    }
    if (left.var) {
      throw SyntaxError{"a variable used as a formula"};
    }
    if (left.name == "$true" || left.name == "$false") {
      f.kind = left.name == "$true" ? Formula::TRUE : Formula::FALSE;
      return f;
    }
    f.kind = Formula::ATOM;
    f.atom = std::move(left);
    return f;
  }

  // Reads one level of connectives: a chain of a single & or |, or one binary connective with two
  // operands. Mixing without parentheses, as in a & b | c, stops at the | and the caller's want()
  // then reports it.
  static Formula readFormula(Lexer& lx, bool typed)
  {
    Formula first = readUnitary(lx, typed);
    std::string op = lx.peek();
    if (op == "&" || op == "|") {
      Formula chain;
      chain.kind = op == "&" ? Formula::AND : Formula::OR;
      chain.kids.push_back(std::move(first));
      while (lx.peek() == op) {
        lx.next();
        chain.kids.push_back(readUnitary(lx, typed));
      }
      return chain;
    }
    static const std::map<std::string, Formula::Kind> binary = {{"=>", Formula::IMP}, {"<=", Formula::IMP},
                                                                 {"<=>", Formula::IFF}, {"<~>", Formula::XOR},
                                                                 {"~|", Formula::NOR}, {"~&", Formula::NAND}};
    auto b = binary.find(op);
    if (b == binary.end()) {
      return first;
    }
    lx.next();
    Formula f;
    f.kind = b->second;
    f.kids.push_back(std::move(first));
    f.kids.push_back(readUnitary(lx, typed));
    if (op == "<=") {
      // a <= b means b => a, so the sides change places and eval needs a single implication case.
      std::swap(f.kids[0], f.kids[1]);
    }
    return f;
  }

  // A clause's variables are universally closed.
  static void closeClause(Formula& f)
  {
    std::vector<std::string> vars;
    // Variables come in order of first occurrence, without repeats; a ground clause is left as it
    // is.
    collectVariables(f, vars);
    if (vars.empty()) {
      return;
    }
    Formula q;
    q.kind = Formula::FORALL;
    for (const std::string& v : vars) {
      q.vars.emplace_back(v, "$i");
    }
    // The clause has to be moved into the new quantifier before f is overwritten with it.
    q.kids.push_back(std::move(f));
    f = std::move(q);
  }
  static void collectVariables(const Term& t, std::vector<std::string>& vars)
  {
    if (t.var) {
      // A linear search keeps the order of first occurrence, which a set would lose.
      for (const std::string& v : vars) {
        if (v == t.name) {
          return;
        }
      }
      vars.push_back(t.name);
    }
    for (const Term& a : t.args) {
      collectVariables(a, vars);
    }
  }
  static void collectVariables(const Formula& f, std::vector<std::string>& vars)
  {
    // Safe for every kind: apart from ATOM and EQ the atom is an empty term that is no variable
    // and has no arguments, so it adds nothing.
    collectVariables(f.atom, vars);
    for (const Formula& k : f.kids) {
      collectVariables(k, vars);
    }
  }

  // ---- the model
  struct Symbol {
    std::vector<std::string> argSorts;
    std::string resultSort; // $o for a predicate
  };
  using Key = std::pair<std::string, std::vector<int>>;

  static bool isDistinctObject(const std::string& name) { return !name.empty() && name[0] == '"'; }

  int elementOf(const std::string& name) const
  {
    auto it = _elementIds.find(name);
    return it == _elementIds.end() ? -1 : it->second;
  }

  // Works in passes so that the order of the model's units does not matter: types first, then
  // domain axioms, which create the elements, then distinctness, and last the values, whose checks
  // need all of these.
  bool interpret(const std::vector<Unit>& units)
  {
    std::set<std::string> names;
    std::map<std::string, std::string> constantSorts;
    for (const Unit& u : units) {
      if (!names.insert(u.name).second) {
        return fail("the model repeats the formula name " + u.name);
      }
      if (u.language != "tff") {
        return fail("the model formula " + u.name + " is not tff");
      }
      if (u.role != "type") {
        continue;
      }
      if (u.typeSorts.size() == 1 && u.typeSorts[0] == "$tType") {
        _sorts.insert(u.typedName);
        continue;
      }
      Symbol s;
      // The last sort is the result and the ones before it the arguments; a constant has one sort
      // and so no arguments.
      s.argSorts.assign(u.typeSorts.begin(), u.typeSorts.end() - 1);
      s.resultSort = u.typeSorts.back();
      if (!_modelTypes.emplace(u.typedName, s).second) {
        return fail("the model declares " + u.typedName + " twice");
      }
    }
    // $true and $false are the elements of $o, as arguments of a FOOL model
    for (const char* b : {"$false", "$true"}) {
      // Ids are fixed by this order: $false is 0, $true is 1, and the first element of a domain
      // axiom gets 2.
      _elementIds[b] = static_cast<int>(_elementSorts.size());
      _domains["$o"].push_back(static_cast<int>(_elementSorts.size()));
      _elementSorts.push_back("$o");
    }
    std::vector<const Formula*> definitions;
    std::map<std::string, std::set<std::pair<int, int>>> distinctPairs;
    for (const Unit& u : units) {
      if (u.role == "type") {
        continue;
      }
      if (u.role != "axiom") {
        return fail("the model formula " + u.name + " has the role " + u.role);
      }
      const Formula& f = u.formula;
      // A quantified formula at the top of a unit is taken as a domain axiom. One inside a
      // conjunction reaches readValue instead and is refused there.
      if (f.kind == Formula::FORALL) {
        if (!readDomain(u)) {
          return false;
        }
      } else {
        definitions.push_back(&f);
      }
    }
    // distinctness and definitions once every element is known
    std::vector<const Formula*> facts;
    for (const Formula* f : definitions) {
      // A unit may join several facts with &; each conjunct is then handled on its own. The
      // pointers lead into units, which outlives them.
      flattenConjunction(*f, facts);
    }
    std::vector<const Formula*> values;
    for (const Formula* f : facts) {
      if (f->kind == Formula::NOT && f->kids[0].kind == Formula::EQ) {
        int a = elementOf(termName(f->kids[0].atom.args[0]));
        int b = elementOf(termName(f->kids[0].atom.args[1]));
        // The tests for -1 must come first, as the ids index _elementSorts.
        if (a < 0 || b < 0 || _elementSorts[a] != _elementSorts[b]) {
          return fail("a disequality of the model is not between two elements of one sort");
        }
        // Ordered by id, so that e1 != e2 and e2 != e1 are one entry and cannot fill the count
        // below twice.
        distinctPairs[_elementSorts[a]].insert({std::min(a, b), std::max(a, b)});
      } else {
        values.push_back(f);
      }
    }
    for (auto& d : _domains) {
      size_t n = d.second.size();
      // A domain of 3 elements needs 3 * 2 / 2 = 3 pairs. A single element needs none, and $o is
      // built in, so its elements need no statement.
      if (n > 1 && d.first != "$o" && distinctPairs[d.first].size() != n * (n - 1) / 2) {
        return fail("the elements of sort " + d.first + " are not said to be pairwise distinct");
      }
    }
    for (const Formula* f : values) {
      if (!readValue(*f)) {
        return false;
      }
    }
    return true;
  }

  // A compound term gives an empty name, so f(e1) is not mistaken for an element called f.
  static std::string termName(const Term& t) { return t.args.empty() ? t.name : ""; }

  static void flattenConjunction(const Formula& f, std::vector<const Formula*>& into)
  {
    if (f.kind == Formula::AND) {
      for (const Formula& k : f.kids) {
        flattenConjunction(k, into);
      }
    } else {
      into.push_back(&f);
    }
  }

  bool readDomain(const Unit& u)
  {
    const Formula& f = u.formula;
    if (f.vars.size() != 1) {
      return fail("the domain axiom " + u.name + " has not one variable");
    }
    const std::string& var = f.vars[0].first;
    const std::string& sort = f.vars[0].second;
    if (sort != "$i" && !_sorts.count(sort) && !isArraySort(sort)) {
      return fail("the domain axiom " + u.name + " is over the undeclared sort " + sort);
    }
    // Tested before _domains[sort] is touched below, since that access creates the entry.
    if (_domains.count(sort)) {
      return fail("the sort " + sort + " has two domain axioms");
    }
    std::vector<const Formula*> cases;
    const Formula& body = f.kids[0];
    if (body.kind == Formula::OR) {
      for (const Formula& k : body.kids) {
        cases.push_back(&k);
      }
    } else {
      cases.push_back(&body);
    }
    std::vector<int>& domain = _domains[sort];
    for (const Formula* c : cases) {
      // The kind is tested first because only an EQ is sure to have two sides. The variable must
      // stand on the left and a constant on the right; e1 = X is refused.
      if (c->kind != Formula::EQ || !c->atom.args[0].var || c->atom.args[0].name != var ||
          !c->atom.args[1].args.empty() || c->atom.args[1].var) {
        return fail("the domain axiom " + u.name + " is not a disjunction of X = element");
      }
      const std::string& e = c->atom.args[1].name;
      // A distinct object needs no type declaration and takes the sort of this axiom; any other
      // element must be declared a constant of exactly that sort.
      if (!isDistinctObject(e)) {
        auto t = _modelTypes.find(e);
        if (t == _modelTypes.end() || !t->second.argSorts.empty() || t->second.resultSort != sort) {
          return fail("the element " + e + " is not declared a constant of sort " + sort);
        }
      }
      // Covers the other sorts too: an element belongs to one domain only, so its id determines
      // its sort.
      if (_elementIds.count(e)) {
        return fail("the element " + e + " is listed twice");
      }
      int id = static_cast<int>(_elementSorts.size());
      _elementIds[e] = id;
      _elementSorts.push_back(sort);
      domain.push_back(id);
    }
    return true;
  }

  // c = e, f(e1,...) = e, p(e1,...), ~p(...)
  bool readValue(const Formula& f)
  {
    bool positive = true;
    const Formula* g = &f;
    if (g->kind == Formula::NOT) {
      // Only ~p(...) gets through as a negation: negated equalities were taken as distinctness
      // facts before, and a second ~ fails as not being a definition.
      positive = false;
      g = &g->kids[0];
    }
    Key key;
    const Term* head;
    int value;
    if (g->kind == Formula::EQ && positive) {
      head = &g->atom.args[0];
      value = elementOf(termName(g->atom.args[1]));
      if (value < 0 || head->var) {
        return fail("a definition of the model does not give an element as the value of " + head->name);
      }
    } else if (g->kind == Formula::ATOM) {
      head = &g->atom;
      // The sign of the literal is the value: p(e1) stores 1 for the tuple (e1), and ~p(e1) stores
      // 0.
      value = positive ? 1 : 0;
    } else {
      return fail("a formula of the model is not a definition");
    }
    key.first = head->name;
    for (const Term& a : head->args) {
      int e = elementOf(termName(a));
      if (e < 0) {
        return fail("an argument of " + head->name + " in the model is not an element");
      }
      key.second.push_back(e);
    }
    auto t = _modelTypes.find(head->name);
    if (t == _modelTypes.end()) {
      return fail("the model defines the undeclared symbol " + head->name);
    }
    bool predicate = g->kind == Formula::ATOM;
    // An atom must belong to a symbol with result $o and an equality to one with another result.
    // The count of arguments is settled here too, so the loop below can index argSorts.
    if (predicate != (t->second.resultSort == "$o") || t->second.argSorts.size() != head->args.size()) {
      return fail("the definition of " + head->name + " does not fit its declared type");
    }
    for (size_t i = 0; i < key.second.size(); i++) {
      if (_elementSorts[key.second[i]] != t->second.argSorts[i]) {
        return fail("an argument of " + head->name + " in the model has the wrong sort");
      }
    }
    if (!predicate && _elementSorts[value] != t->second.resultSort) {
      return fail("the value of " + head->name + " in the model has the wrong sort");
    }
    auto& table = predicate ? _predicates : _functions;
    auto old = table.find(key);
    // Repeating a definition with the same value is allowed; only a contradiction fails.
    if (old != table.end() && old->second != value) {
      return fail("the model gives " + head->name + " two values on one tuple");
    }
    table[key] = value;
    return true;
  }

  // ---- the input's symbols
  void collectSymbols(const Term& t, bool predicate, std::map<std::pair<std::string, size_t>, bool>& into) const
  {
    if (t.var) {
      return;
    }
    if (!isDistinctObject(t.name)) {
      // Arity is part of the key, so p/1 and p/2 are checked separately. Distinct objects are left
      // out, as they have no table entry and stand for themselves.
      into[{t.name, t.args.size()}] = predicate;
    }
    for (const Term& a : t.args) {
      collectSymbols(a, false, into);
    }
  }
  void collectSymbols(const Formula& f, std::map<std::pair<std::string, size_t>, bool>& into) const
  {
    if (f.kind == Formula::ATOM) {
      collectSymbols(f.atom, true, into);
    } else if (f.kind == Formula::EQ) {
      collectSymbols(f.atom.args[0], false, into);
      collectSymbols(f.atom.args[1], false, into);
    }
    for (const Formula& k : f.kids) {
      collectSymbols(k, into);
    }
  }

  // Every symbol of the input has a value on every tuple of its sorts, and
  // every sort it ranges over has elements.
  void checkSymbols()
  {
    std::map<std::string, std::vector<std::string>> inputTypes;
    for (const Unit& u : _problem) {
      if (u.role == "type" && !(u.typeSorts.size() == 1 && u.typeSorts[0] == "$tType")) {
        inputTypes[u.typedName] = u.typeSorts;
      }
    }
    std::map<std::pair<std::string, size_t>, bool> symbols;
    for (const Unit& u : _problem) {
      if (u.role != "type") {
        collectSymbols(u.formula, symbols);
      }
    }
    for (auto& s : symbols) {
      const std::string& name = s.first.first;
      size_t arity = s.first.second;
      bool predicate = s.second;
      std::vector<std::string> sorts(arity, "$i");
      sorts.push_back(predicate ? "$o" : "$i");
      auto declared = inputTypes.find(name);
      // A declared type replaces the default of all $i only if it fits the arity in use: f : A * B
      // > R lists 3 sorts and fits f with 2 arguments.
      if (declared != inputTypes.end() && declared->second.size() == arity + 1) {
        sorts = declared->second;
      }
      // A constant that is an element denotes itself, as in evalTerm, and needs no definition.
      if (arity == 0 && !predicate && elementOf(name) >= 0) {
        continue;
      }
      auto t = _modelTypes.find(name);
      if (t == _modelTypes.end()) {
        throw std::runtime_error("the input symbol " + name + " has no value in the model");
      }
      std::vector<std::string> modelSorts = t->second.argSorts;
      modelSorts.push_back(t->second.resultSort);
      if (modelSorts != sorts) {
        throw std::runtime_error("the model gives " + name + " another type than the input");
      }
      std::vector<const std::vector<int>*> domains;
      for (size_t i = 0; i < arity; i++) {
        // domainOf throws for a missing or empty domain, so index 0 below always exists.
        domains.push_back(&domainOf(sorts[i]));
      }
      if (!predicate) {
        // Called only for its exception: the result sort must have elements too.
        domainOf(sorts.back());
      }
      std::vector<size_t> idx(arity, 0);
      Key key{name, std::vector<int>(arity)};
      // Runs through all tuples like an odometer whose first digit turns fastest: with domain
      // sizes 2 and 3 the indices go (0,0), (1,0), (0,1) and so on, 6 in all. With arity 0 the
      // body runs once, on the empty tuple.
      for (;;) {
        for (size_t i = 0; i < arity; i++) {
          key.second[i] = (*domains[i])[idx[i]];
        }
        if (!(predicate ? _predicates : _functions).count(key)) {
          throw std::runtime_error("the model leaves " + name + " without a value on a tuple");
        }
        size_t k = 0;
        // Raises digit k and stops unless it has reached its domain's size; then it returns to 0
        // and the next digit moves. Running past the last digit means that every tuple has been
        // seen.
        while (k < arity && ++idx[k] == domains[k]->size()) {
          idx[k++] = 0;
        }
        if (k == arity) {
          break;
        }
      }
    }
  }

  const std::vector<int>& domainOf(const std::string& sort) const
  {
    auto it = _domains.find(sort);
    if (it == _domains.end() || it->second.empty()) {
      throw std::runtime_error("the sort " + sort + " has no elements in the model");
    }
    return it->second;
  }

  // ---- evaluation
  using Env = std::vector<std::pair<std::string, int>>;

  int evalTerm(const Term& t, const Env& env) const
  {
    if (t.var) {
      // Searched from the back so that the innermost binding wins: in ! [X] : ? [X] : p(X) the
      // atom sees the X of the existential.
      for (size_t i = env.size(); i > 0; i--) {
        if (env[i - 1].first == t.name) {
          return env[i - 1].second;
        }
      }
      throw std::runtime_error("the variable " + t.name + " is free");
    }
    if (t.args.empty()) {
      // Elements are looked up before the function table, since an element constant is its own
      // value and need not have an entry there.
      int e = elementOf(t.name);
      if (e >= 0) {
        return e;
      }
      if (isDistinctObject(t.name)) {
        throw std::runtime_error("the distinct object " + t.name + " is not an element of the model");
      }
    }
    Key key{t.name, {}};
    for (const Term& a : t.args) {
      key.second.push_back(evalTerm(a, env));
    }
    auto v = _functions.find(key);
    if (v == _functions.end()) {
      throw std::runtime_error("the model gives " + t.name + " no value on a tuple");
    }
    return v->second;
  }

  bool eval(const Formula& f, Env& env) const
  {
    switch (f.kind) {
    case Formula::TRUE:
      return true;
    case Formula::FALSE:
      return false;
    case Formula::EQ:
      // Comparing ids is enough, because interpret accepts a domain only with its elements'
      // distinctness stated.
      return evalTerm(f.atom.args[0], env) == evalTerm(f.atom.args[1], env);
    case Formula::ATOM: {
      Key key{f.atom.name, {}};
      for (const Term& a : f.atom.args) {
        key.second.push_back(evalTerm(a, env));
      }
      auto v = _predicates.find(key);
      if (v == _predicates.end()) {
        // A missing value is an error rather than false, so an incomplete model cannot make a
        // formula hold or fail by default.
        throw std::runtime_error("the model gives the predicate " + f.atom.name + " no value on a tuple");
      }
      return v->second != 0;
    }
    case Formula::NOT:
      return !eval(f.kids[0], env);
    case Formula::AND:
      for (const Formula& k : f.kids) {
        if (!eval(k, env)) {
          return false;
        }
      }
      return true;
    case Formula::OR:
      for (const Formula& k : f.kids) {
        if (eval(k, env)) {
          return true;
        }
      }
      return false;
    case Formula::IMP:
      return !eval(f.kids[0], env) || eval(f.kids[1], env);
    case Formula::IFF:
      return eval(f.kids[0], env) == eval(f.kids[1], env);
    case Formula::XOR:
      return eval(f.kids[0], env) != eval(f.kids[1], env);
    case Formula::NOR:
      return !(eval(f.kids[0], env) || eval(f.kids[1], env));
    case Formula::NAND:
      return !(eval(f.kids[0], env) && eval(f.kids[1], env));
    case Formula::FORALL:
    case Formula::EXISTS:
      return evalQuantifier(f, 0, env);
    }
    return false;
  }

  // Binds the variable at index var to each element of its sort and recurses for the next,
  // evaluating the body once all are bound. Two variables over 3 elements mean at most 9
  // evaluations of the body.
  bool evalQuantifier(const Formula& f, size_t var, Env& env) const
  {
    if (var == f.vars.size()) {
      return eval(f.kids[0], env);
    }
    bool universal = f.kind == Formula::FORALL;
    for (int e : domainOf(f.vars[var].second)) {
      env.emplace_back(f.vars[var].first, e);
      bool v = evalQuantifier(f, var + 1, env);
      // Restores env for the next element and for the caller, so bindings do not leak into sibling
      // formulas.
      env.pop_back();
      // One value settles the matter: a false instance for a universal, a true one for an
      // existential. If none turns up, the answer is true for the universal and false for the
      // existential.
      if (v != universal) {
        return v;
      }
    }
    return universal;
  }

  // ---- state
  std::string _root;
  std::vector<Unit> _problem;
  std::set<std::string> _sorts;
  std::map<std::string, Symbol> _modelTypes;
  std::map<std::string, std::vector<int>> _domains;
  std::map<std::string, int> _elementIds;
  // Indexed by element id; its size is the next free id, so it must grow together with _elementIds
  // and _domains.
  std::vector<std::string> _elementSorts;
  // Keyed by symbol name and argument ids, with the id of the value: f(e1) = e2 is stored under
  // (f, [id of e1]).
  std::map<Key, int> _functions;
  std::map<Key, int> _predicates; // 1 true, 0 false
  std::string _error;
};

} // namespace TestSupport

#endif
