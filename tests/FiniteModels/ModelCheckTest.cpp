// The model check against an evaluator that shares no code with it: on
// random single-sorted models and random closed formulas the verdicts must
// agree, and a model made wrong on purpose (an entry dropped, changed, out
// of range or given twice) must give a user error or the verdicts of the
// model it has become, never a crash. Also the domain literals and
// definitions that only the interface can build.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "FiniteModels/FiniteModel.hpp"
#include "FiniteModels/ModelCheck.hpp"
#include "Kernel/Problem.hpp"
#include "Runtime/Exception.hpp"
#include "Support/FreshTables.hpp"
#include "Support/ModelEvaluator.hpp"
#include "Support/ParsedUnits.hpp"
#include "Support/SingleSortedModel.hpp"

namespace {

using FMB::ModelCheck;
using Kernel::Literal;
using Kernel::TermList;

// What a check printed and how it ended.
struct CheckRun {
  // Collected by check() from printed lines. A run that ends in a user error keeps the verdicts
  // printed before it, so both fields can be filled at once.
  std::vector<bool> verdicts; // one per unit checked, in problem order
  std::string error;          // the user error that ended it, "" when none
  std::string out;
};

// Fixture for tests that run the check on a problem given as text and compare what it prints.
class ModelCheckTest : public TestSupport::ParsedUnits {
protected:
  void SetUp() override
  {
    ParsedUnits::SetUp();
    setOption("output_axiom_names", "on", "off");
  }

  // Parses the text, runs the check with std::cout diverted into a string, and reads the verdicts
  // back out of the printed lines. A user error is returned in the result and does not fail the
  // test here, since the broken-model tests expect one.
  static CheckRun check(const std::string& text)
  {
    CheckRun run;
    Kernel::Problem* problem;
    try {
      problem = new Kernel::Problem(parse(text));
    } catch (Lib::Exception& e) {
      // A text that does not parse is a mistake in the test itself. ADD_FAILURE records it without
      // returning, which a fatal ASSERT could not do in a function that returns a value. The empty
      // run that follows has no error text, so callers also compare the number of verdicts.
      ADD_FAILURE() << e.msg() << "\n" << text;
      return run;
    }
    std::ostringstream captured;
    // The old buffer is kept because it must be put back before `captured` is destroyed at the end
    // of this function; std::cout would otherwise write into a dead buffer.
    std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
    try {
      ModelCheck::doCheck(problem);
    } catch (Lib::UserErrorException& e) {
      run.error = e.msg().c_str();
    }
    std::cout.rdbuf(old);
    // The problem was allocated here and is released here, after a user error as well as after a
    // normal end.
    delete problem;
    run.out = captured.str();
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
      // The whole line has to match, so other output of the check, or a line that merely contains
      // one of these texts, adds no verdict.
      if (line == "Evaluates to True" || line == "Evaluates to False") {
        run.verdicts.push_back(line == "Evaluates to True");
      }
    }
    return run;
  }
};

// ---------------------------------------------------------------- random models

// A total model over the elements 1..n with its definitions as literal
// texts, one list per symbol, so that a test can break single entries.
struct RandomModel {
  struct Symbol {
    std::string name;
    unsigned arity;
    bool predicate;
    // A constant or proposition has one entry, under the empty tuple. The map sorts tuples
    // lexicographically and definitions() writes them in that order, so the distance of an entry
    // from begin() is also its index in the symbol's list of literals. The broken-model test
    // relies on this.
    std::map<std::vector<unsigned>, unsigned> values; // a function's element, or 0/1 for a predicate
  };
  unsigned size = 0;
  std::vector<Symbol> symbols;

  static std::string element(unsigned e) { return "c" + std::to_string(e); }

  // Arguments are element numbers: f2_0 with {1, 3} gives "f2_0(c1,c3)". A symbol without
  // arguments is written without parentheses.
  static std::string application(const Symbol& s, const std::vector<unsigned>& args)
  {
    if (args.empty()) {
      return s.name;
    }
    std::string t = s.name + "(";
    for (size_t i = 0; i < args.size(); i++) {
      t += (i ? "," : "") + element(args[i]);
    }
    return t + ")";
  }

  // A predicate value becomes the sign of the literal and a function value the right side of an
  // equation: p1_0 at {2} with value 0 gives "~p1_0(c2)", f1_0 at {2} with value 1 gives "f1_0(c2)
  // = c1".
  static std::string definition(const Symbol& s, const std::vector<unsigned>& args, unsigned value)
  {
    if (s.predicate) {
      return (value ? "" : "~") + application(s, args);
    }
    return application(s, args) + " = " + element(value);
  }

  // The definition literals of each symbol, in tuple order.
  std::vector<std::vector<std::string>> definitions() const
  {
    std::vector<std::vector<std::string>> all;
    for (const Symbol& s : symbols) {
      std::vector<std::string> lits;
      for (const auto& v : s.values) {
        lits.push_back(definition(s, v.first, v.second));
      }
      all.push_back(lits);
    }
    return all;
  }

  std::string domainDisjunction(const char* variable) const
  {
    std::string d;
    for (unsigned e = 1; e <= size; e++) {
      d += (e > 1 ? " | " : "") + std::string(variable) + " = " + element(e);
    }
    return d;
  }

  // Lists each unordered pair once, since j starts above i: size 3 gives "c1 != c2 & c1 != c3 & c2
  // != c3". Size 1 has no pair and gives the empty string, so callers must leave the axiom out
  // then.
  std::string distinctness() const
  {
    std::string d;
    for (unsigned i = 1; i <= size; i++) {
      for (unsigned j = i + 1; j <= size; j++) {
        d += (d.empty() ? "" : " & ") + element(i) + " != " + element(j);
      }
    }
    return d;
  }

  // The model section in the shape the mode reads; a domain of one element
  // as a cnf unit clause.
  std::string fofText(const std::vector<std::vector<std::string>>& defs) const
  {
    // The literals come in as a parameter and are not taken from the model, so that a test can
    // hand over lists it has broken while the model itself stays whole.
    std::string t = "zelmarn(model_check, model_start).\n";
    t += size == 1 ? "cnf(finite_domain, axiom, X = c1).\n"
                   : "fof(finite_domain, axiom, ! [X] : (" + domainDisjunction("X") + ")).\n";
    if (size > 1) {
      t += "fof(distinct_domain, axiom, " + distinctness() + ").\n";
    }
    for (size_t i = 0; i < defs.size(); i++) {
      // Dropping the one entry of a constant or proposition leaves its list empty. Writing it
      // would give an axiom without a formula, which does not parse, so the symbol gets no
      // definition at all.
      if (defs[i].empty()) {
        continue;
      }
      t += "fof(d" + std::to_string(i) + ", axiom, ";
      for (size_t j = 0; j < defs[i].size(); j++) {
        t += (j ? " & " : "") + defs[i][j];
      }
      t += ").\n";
    }
    return t + "zelmarn(model_check, model_end).\n";
  }

  // The same model as the evaluator reads it: typed, tff.
  std::string tffText() const
  {
    std::string t;
    for (unsigned e = 1; e <= size; e++) {
      t += "tff(e" + std::to_string(e) + "_type, type, " + element(e) + ": $i).\n";
    }
    t += "tff(finite_domain, axiom, ! [X:$i] : (" + domainDisjunction("X") + ")).\n";
    if (size > 1) {
      t += "tff(distinct_domain, axiom, " + distinctness() + ").\n";
    }
    // Taken from the stored values, not from lists a test may have changed. A break meant to reach
    // the evaluator as well must therefore be made in `values`.
    std::vector<std::vector<std::string>> defs = definitions();
    for (size_t i = 0; i < symbols.size(); i++) {
      const Symbol& s = symbols[i];
      std::string args;
      for (unsigned k = 0; k < s.arity; k++) {
        args += (k ? " * " : "") + std::string("$i");
      }
      // One argument is written bare and several are put in parentheses: arity 1 gives "$i > ",
      // arity 2 gives "($i * $i) > ", and arity 0 leaves just the result type.
      std::string type = s.arity == 0 ? "" : s.arity == 1 ? "$i > " : "(" + args + ") > ";
      t += "tff(s" + std::to_string(i) + "_type, type, " + s.name + ": " + type + (s.predicate ? "$o" : "$i") + ").\n";
      t += "tff(s" + std::to_string(i) + "_def, axiom, ";
      for (size_t j = 0; j < defs[i].size(); j++) {
        t += (j ? " & " : "") + defs[i][j];
      }
      t += ").\n";
    }
    return t;
  }
};

// Makes random models, formulas and clauses as text from one seeded engine. Each draw moves the
// engine on, so adding, removing or reordering draws changes what a seed produces from that point.
class Generator {
public:
  explicit Generator(unsigned seed) : _random(seed) {}

  // Gives a number from 0 to n - 1. n must be at least 1: for 0 the unsigned upper bound would
  // wrap round to the largest value.
  unsigned below(unsigned n) { return std::uniform_int_distribution<unsigned>(0, n - 1)(_random); }
  bool chance(double p) { return std::bernoulli_distribution(p)(_random); }

  // Sizes run from 1 to 5 and arities up to 3, so a table has at most 5 * 5 * 5 = 125 entries.
  // There is at least one constant and one predicate, which term() and atom() need to have
  // something to pick from.
  RandomModel model()
  {
    RandomModel m;
    m.size = 1 + below(5);
    unsigned constants = 1 + below(2);
    unsigned functions = below(3);
    unsigned predicates = 1 + below(3);
    for (unsigned i = 0; i < constants; i++) {
      m.symbols.push_back({"a" + std::to_string(i), 0, false, {}});
    }
    for (unsigned i = 0; i < functions; i++) {
      unsigned arity = 1 + below(3);
      // Arity and index are both part of the name, so two functions never share one, whatever
      // arities are drawn.
      m.symbols.push_back({"f" + std::to_string(arity) + "_" + std::to_string(i), arity, false, {}});
    }
    for (unsigned i = 0; i < predicates; i++) {
      unsigned arity = below(4);
      m.symbols.push_back({"p" + std::to_string(arity) + "_" + std::to_string(i), arity, true, {}});
    }
    for (RandomModel::Symbol& s : m.symbols) {
      // Counts through the tuples like an odometer with the first place turning fastest: for size
      // 2 and arity 2 it visits (1,1), (2,1), (1,2), (2,2). Places already at the top go back to 1
      // and the next one moves up; when all places have wrapped, the table is full. With arity 0
      // the loop stores one value and stops.
      std::vector<unsigned> args(s.arity, 1);
      while (true) {
        s.values[args] = s.predicate ? below(2) : 1 + below(m.size);
        size_t i = 0;
        while (i < args.size() && args[i] == m.size) {
          args[i++] = 1;
        }
        if (i == args.size()) {
          break;
        }
        args[i]++;
      }
    }
    _model = &m;
    return m;
  }

  // A closed formula over the symbols of the model: quantifiers nest at
  // most three deep, so an instance count stays at 125.
  std::string formula(const RandomModel& m)
  {
    _model = &m;
    // Numbering restarts for each formula but not inside one, so nested quantifiers never bind the
    // same name twice and no variable is shadowed.
    _nextVariable = 0;
    std::vector<std::string> scope;
    // Starting with an empty scope keeps the result closed, because term() picks variables from
    // the scope alone.
    return formula(4, scope);
  }

  // A clause whose variables are X and Y, read as universally closed.
  std::string clause(const RandomModel& m)
  {
    _model = &m;
    // The two names are in scope from the start with no quantifier written, as a cnf clause binds
    // its variables implicitly.
    std::vector<std::string> scope = {"X", "Y"};
    std::string c;
    unsigned n = 1 + below(3);
    for (unsigned i = 0; i < n; i++) {
      c += (i ? " | " : "") + std::string(chance(0.5) ? "~" : "") + atom(scope, false);
    }
    return c;
  }

private:
  // Builds one subformula. Each level passes on depth - 1, so at most four connectives or
  // quantifiers are nested before an atom is forced. Of the ten draws, 5 to 9 go to the default
  // case, which makes a quantifier likely as long as the scope has room.
  std::string formula(unsigned depth, std::vector<std::string>& scope)
  {
    if (depth == 0 || chance(0.2)) {
      return atom(scope);
    }
    switch (below(10)) {
    case 0:
      return "~ " + formula(depth - 1, scope);
    case 1:
    case 2: {
      static const char* const binary[] = {" & ", " | ", " => ", " <=> ", " <~> ", " ~| ", " ~& ", " <= "};
      // The bound 8 is the length of the array above and has to change with it.
      const char* op = binary[below(8)];
      // The left side gets its own statement so that its random draws come before those of the
      // right side; within one expression the order of the two calls would be up to the compiler.
      std::string left = formula(depth - 1, scope);
      return "(" + left + op + formula(depth - 1, scope) + ")";
    }
    case 3:
      return "(" + formula(depth - 1, scope) + " & " + formula(depth - 1, scope) + " & " +
             formula(depth - 1, scope) + ")";
    case 4:
      return "(" + formula(depth - 1, scope) + " | " + formula(depth - 1, scope) + ")";
    default: {
      // With three variables in scope no more may be bound, so the draw is spent on a disjunction.
      // This is what holds the instance count to 5 * 5 * 5 at the largest domain.
      if (scope.size() >= 3) {
        return "(" + formula(depth - 1, scope) + " | " + formula(depth - 1, scope) + ")";
      }
      // A pair is bound only while at most one variable is in scope: one plus two reaches the
      // limit of three, while two plus two would pass it.
      unsigned count = scope.size() < 2 && chance(0.3) ? 2 : 1;
      std::string vars;
      for (unsigned i = 0; i < count; i++) {
        std::string v = "X" + std::to_string(_nextVariable++);
        vars += (i ? ", " : "") + v;
        scope.push_back(v);
      }
      std::string body = formula(depth - 1, scope);
      // The variables bound here must leave the scope again. A sibling subformula generated later
      // could otherwise use them outside their quantifier, and the formula would no longer be
      // closed.
      scope.resize(scope.size() - count);
      // The body needs no parentheses of its own, since the binary and longer connectives above
      // already come wrapped in a pair.
      return std::string(chance(0.5) ? "! [" : "? [") + vars + "] : " + body;
    }
    }
  }

  // Truth constants only in formulas: the reader drops a clause that holds
  // $true.
  std::string atom(const std::vector<std::string>& scope, bool constants = true)
  {
    if (constants && chance(0.05)) {
      return chance(0.5) ? "$true" : "$false";
    }
    std::vector<const RandomModel::Symbol*> predicates;
    for (const RandomModel::Symbol& s : _model->symbols) {
      if (s.predicate) {
        predicates.push_back(&s);
      }
    }
    // About three atoms in ten are equations or disequations between terms; the rest apply a
    // predicate of the model.
    if (chance(0.3)) {
      std::string left = term(2, scope);
      return left + (chance(0.7) ? " = " : " != ") + term(2, scope);
    }
    // The list cannot be empty, as model() makes at least one predicate; below() must not be
    // called with 0.
    const RandomModel::Symbol& p = *predicates[below(static_cast<unsigned>(predicates.size()))];
    return application(p, scope, 2);
  }

  // `depth` limits how many functions may be nested: from 2, f(f(X)) can still come out, while at
  // 0 a variable or constant is forced. If neither a function nor a variable is chosen, a constant
  // is taken, and model() guarantees that one exists.
  std::string term(unsigned depth, const std::vector<std::string>& scope)
  {
    std::vector<const RandomModel::Symbol*> constants;
    std::vector<const RandomModel::Symbol*> functions;
    for (const RandomModel::Symbol& s : _model->symbols) {
      if (!s.predicate) {
        (s.arity ? functions : constants).push_back(&s);
      }
    }
    if (depth > 0 && !functions.empty() && chance(0.35)) {
      return application(*functions[below(static_cast<unsigned>(functions.size()))], scope, depth - 1);
    }
    if (!scope.empty() && chance(0.7)) {
      return scope[below(static_cast<unsigned>(scope.size()))];
    }
    return constants[below(static_cast<unsigned>(constants.size()))]->name;
  }

  // All arguments get the same depth. The caller has already taken one off for a function, while a
  // predicate passes on the full 2.
  std::string application(const RandomModel::Symbol& s, const std::vector<std::string>& scope, unsigned depth)
  {
    if (s.arity == 0) {
      return s.name;
    }
    std::string t = s.name + "(";
    for (unsigned i = 0; i < s.arity; i++) {
      t += (i ? ", " : "") + term(depth, scope);
    }
    return t + ")";
  }

  std::mt19937 _random;
  // Not owned. formula() and clause() set it on entry, before atom() and term() read the symbols
  // through it, so the model passed to them must outlive the call.
  const RandomModel* _model = nullptr;
  unsigned _nextVariable = 0;
};

// The units to check after a model: a few formulas, a clause, sometimes a
// conjecture (at most one per problem).
struct Checked {
  std::vector<std::string> units; // "fof(g0, axiom, ...)." and the like
};

// Makes four to seven units named g0, g1 and so on. Only the second can become a conjecture, which
// keeps a problem to at most one, and only the first can become a clause.
Checked randomUnits(Generator& gen, const RandomModel& m)
{
  Checked c;
  unsigned n = 4 + gen.below(4);
  for (unsigned i = 0; i < n; i++) {
    std::string name = "g" + std::to_string(i);
    if (i == 0 && gen.chance(0.5)) {
      c.units.push_back("cnf(" + name + ", axiom, " + gen.clause(m) + ").");
    } else if (i == 1 && gen.chance(0.5)) {
      c.units.push_back("fof(" + name + ", conjecture, " + gen.formula(m) + ").");
    } else {
      c.units.push_back("fof(" + name + ", axiom, " + gen.formula(m) + ").");
    }
  }
  return c;
}

std::string problemText(const std::string& model, const Checked& c)
{
  std::string t = model;
  for (const std::string& u : c.units) {
    t += u + "\n";
  }
  return t;
}

// The evaluator's verdict in the program's terms: true when the axiom or
// clause holds, or when the conjecture (which the program checks negated)
// fails.
bool reference(const RandomModel& m, const std::string& unit)
{
  // A new evaluator reads this one unit and the model, so its answer belongs to the unit alone and
  // a false neighbour cannot change it.
  TestSupport::ModelEvaluator ev;
  // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
  EXPECT_TRUE(ev.readProblemText(unit)) << ev.error() << "\n" << unit;
  EXPECT_TRUE(ev.readModel(m.tffText())) << ev.error() << "\n" << m.tffText();
  bool holds = ev.check();
  if (!holds) {
    // check() also returns false when it rejects the model itself. Accepting that as a verdict
    // could agree by chance with a false from the program, so the error text must say that the
    // unit was evaluated and failed.
    bool decided = ev.error().find("is false in the model") != std::string::npos ||
                   ev.error().find("the conjecture is true in the model") != std::string::npos;
    EXPECT_TRUE(decided) << ev.error() << "\n" << unit;
  }
  return holds;
}

TEST_F(ModelCheckTest, VerdictsAgreeWithAnIndependentEvaluator)
{
  unsigned compared = 0;
  for (unsigned seed = 1; seed <= 120; seed++) {
    // Built in place as the first object of the round, so it is destroyed after the round's other
    // locals and a new one is made for the next seed.
    std::optional<TestSupport::FreshTables> tables(std::in_place);
    Generator gen(seed);
    RandomModel m = gen.model();
    Checked units = randomUnits(gen, m);
    std::string text = problemText(m.fofText(m.definitions()), units);
    CheckRun run = check(text);
    ASSERT_EQ("", run.error) << "seed " << seed << "\n" << text;
    // The count has to be settled before the loop, which indexes the verdicts by unit.
    ASSERT_EQ(units.units.size(), run.verdicts.size()) << "seed " << seed << "\n" << text << run.out;
    for (size_t i = 0; i < units.units.size(); i++) {
      EXPECT_EQ(reference(m, units.units[i]), run.verdicts[i])
          << "seed " << seed << ", unit " << units.units[i] << "\n"
          << m.tffText();
      compared++;
    }
  }
  // 120 seeds with at least four units each give 480 comparisons or more, so a lower count would
  // show that rounds were lost.
  EXPECT_GT(compared, 400u);
}

// ---------------------------------------------------------------- broken models

TEST_F(ModelCheckTest, BrokenModelsGiveAUserErrorOrTheVerdictsOfWhatTheySay)
{
  for (unsigned seed = 1; seed <= 100; seed++) {
    std::optional<TestSupport::FreshTables> tables(std::in_place);
    // Seeds 1001 to 1100 lie apart from the 1 to 120 of the test above, so the generator is not
    // started from the same seeds again.
    Generator gen(1000 + seed);
    RandomModel m = gen.model();
    Checked units = randomUnits(gen, m);
    std::vector<std::vector<std::string>> defs = m.definitions();
    // The unbroken model is checked first. Its verdicts are what the dropped and the repeated
    // entry are measured against.
    CheckRun whole = check(problemText(m.fofText(defs), units));
    ASSERT_EQ("", whole.error) << "seed " << seed;

    size_t s = gen.below(static_cast<unsigned>(m.symbols.size()));
    RandomModel::Symbol& sym = m.symbols[s];
    auto entry = sym.values.begin();
    std::advance(entry, gen.below(static_cast<unsigned>(sym.values.size())));
    // The index of the same entry in defs[s], valid because the literals were written in map
    // order.
    size_t position = static_cast<size_t>(std::distance(sym.values.begin(), entry));
    // Built before anything is broken, so a failure message names the entry as it was originally.
    std::string context = "seed " + std::to_string(seed) + ", " + RandomModel::definition(sym, entry->first, entry->second);

    // The remainder spreads the hundred seeds evenly, twenty to each kind of damage.
    switch (seed % 5) {
    case 0: {
      // dropped: the model is partial there, so the check either needs the
      // entry and says so, or does without it and keeps its verdicts
      defs[s].erase(defs[s].begin() + static_cast<long>(position));
      CheckRun run = check(problemText(m.fofText(defs), units));
      if (run.error.empty()) {
        EXPECT_EQ(whole.verdicts, run.verdicts) << context;
      } else {
        // Position 0 means that the error starts with this text, not merely that it contains it.
        EXPECT_EQ(0u, run.error.find("Could not evaluate ")) << context << ": " << run.error;
      }
      break;
    }
    case 1: {
      // changed: still a model, of which the evaluator must agree
      unsigned other = sym.predicate ? 1 - entry->second : entry->second % m.size + 1;
      // Written into the model and not just into the literals, so that definitions() below and the
      // evaluator's tffText() both see the change. An element moves on cyclically: with size 3, 2
      // becomes 3 and 3 becomes 1. With size 1 it stays 1 and the model is unchanged.
      entry->second = other;
      CheckRun run = check(problemText(m.fofText(m.definitions()), units));
      ASSERT_EQ("", run.error) << context;
      ASSERT_EQ(units.units.size(), run.verdicts.size()) << context;
      for (size_t i = 0; i < units.units.size(); i++) {
        EXPECT_EQ(reference(m, units.units[i]), run.verdicts[i]) << context << ", unit " << units.units[i];
      }
      break;
    }
    case 2: {
      // out of range: an element the domain does not list
      std::vector<unsigned> args = entry->first;
      unsigned value = entry->second;
      // A predicate has no element as its value, so its damage goes into an argument; a constant
      // has no argument, so it goes into the value. A function with arguments can take either.
      bool onValue = !sym.predicate && (args.empty() || gen.chance(0.5));
      if (onValue) {
        // One past the last element: with size 3 this writes c4, which parses as an ordinary
        // constant but does not occur in the finite_domain axiom.
        value = m.size + 1;
      } else if (!args.empty()) {
        args[gen.below(static_cast<unsigned>(args.size()))] = m.size + 1;
      }
      defs[s][position] = RandomModel::definition(sym, args, value);
      CheckRun run = check(problemText(m.fofText(defs), units));
      if (sym.predicate && args.empty()) {
        // a proposition has no element to put out of range
        EXPECT_EQ("", run.error) << context;
      } else {
        EXPECT_EQ(onValue ? "Expect domain constant on right of definition"
                          : "Expect term on left of definition to be grounded with domain constants",
                  run.error)
            << context;
      }
      // An error in the model must come before any verdict is printed.
      EXPECT_TRUE(run.verdicts.empty() || run.error.empty()) << context;
      break;
    }
    case 3: {
      // defined twice, differently: no model at all
      unsigned other = sym.predicate ? 1 - entry->second : entry->second % m.size + 1;
      // The second definition joins the same conjunction, after the entries already there.
      defs[s].push_back(RandomModel::definition(sym, entry->first, other));
      CheckRun run = check(problemText(m.fofText(defs), units));
      // With one element the cyclic step gives 1 % 1 + 1 = 1, so the second definition of a
      // function repeats the first and there is no conflict. A predicate can still be given both
      // signs.
      if (!sym.predicate && m.size == 1) {
        EXPECT_EQ("", run.error) << context;
      } else {
        std::vector<unsigned> args = entry->first;
        std::string atom = RandomModel::application(sym, args);
        EXPECT_EQ("Conflicting definitions of " + atom + " in model", run.error) << context;
        EXPECT_TRUE(run.verdicts.empty()) << context;
      }
      break;
    }
    case 4: {
      // defined twice the same way: the same model
      defs[s].push_back(defs[s][position]);
      CheckRun run = check(problemText(m.fofText(defs), units));
      EXPECT_EQ("", run.error) << context;
      EXPECT_EQ(whole.verdicts, run.verdicts) << context;
      break;
    }
    }
  }
}

// ---------------------------------------------------------------- the text of a model

TEST_F(ModelCheckTest, APrintedModelReadsBackAsTheSameModel)
{
  std::vector<std::string> formulas = {"! [X] : (p(X) | f(X) = a)", "? [X, Y] : (f(X) = Y & ~ p(Y))",
                                       "! [X] : ? [Y] : g(X, Y) = X", "q => p(a)"};
  std::string symbols = "fof(s, axiom, p(a) | q | f(a) = a | g(a, a) = a).\n";
  // Parsed for its side effect: a, f, g, p and q enter the signature, so that their numbers can be
  // looked up below.
  parse(symbols);
  FMB::FiniteModel model(3);
  Kernel::Signature& sig = *Lib::env.signature;
  model.addConstantDefinition(sig.getFunctionNumber("a", 0), 2);
  unsigned f = sig.getFunctionNumber("f", 1);
  unsigned g = sig.getFunctionNumber("g", 2);
  unsigned p = sig.getPredicateNumber("p", 1);
  for (unsigned x = 1; x <= 3; x++) {
    Lib::DArray<unsigned> one(1);
    one[0] = x;
    // f maps 1 to 2, 2 to 3 and 3 to 1. With p false at 2 only, and a being 2, these tables decide
    // the formulas above.
    model.addFunctionDefinition(f, one, x % 3 + 1);
    model.addPredicateDefinition(p, one, x != 2);
    for (unsigned y = 1; y <= 3; y++) {
      Lib::DArray<unsigned> two(2);
      two[0] = x;
      two[1] = y;
      // g(x, x) is x and any other pair gives 1, so Y = X is a witness for the third formula at
      // each X.
      model.addFunctionDefinition(g, two, x == y ? x : 1);
    }
  }
  model.addPropositionalDefinition(sig.getPredicateNumber("q", 0), false);
  std::vector<bool> direct;
  std::string checked;
  for (size_t i = 0; i < formulas.size(); i++) {
    // The verdicts of the model object itself, to be compared with those reached after printing
    // and parsing it.
    direct.push_back(model.evaluate(fof(formulas[i])));
    checked += "fof(h" + std::to_string(i) + ", axiom, " + formulas[i] + ").\n";
  }
  std::string text = "zelmarn(model_check, model_start).\n" + std::string(model.toString().c_str()) +
                     "zelmarn(model_check, model_end).\n" + checked;
  CheckRun run = check(text);
  EXPECT_EQ("", run.error) << text;
  EXPECT_EQ(direct, run.verdicts) << text;
  // Worked out by hand, so that a mistake shared by both routes still shows. The first formula
  // fails at X = 2, where p is false and f(2) = 3 while a = 2. The second holds with X = 1, Y = 2,
  // and the last because q is false.
  EXPECT_EQ((std::vector<bool>{false, true, true, true}), direct);
}

// ---------------------------------------------------------------- parts of a model

TEST_F(ModelCheckTest, DomainLiterals)
{
  auto eq = [](bool positive, TermList a, TermList b) { return Literal::createEquality(positive, a, b, 0); };
  TermList c1 = c("c1");
  struct Case {
    const char* what;
    Literal* literal;
    bool accepted;
  } cases[] = {
      {"X0 = c1", eq(true, X(0), c1), true},
      {"c2 = X0", eq(true, c("c2"), X(0)), true},
      {"X0 != c3", eq(false, X(0), c("c3")), false},
      {"X0 = X1", Literal::createVariableEquality(true, X(0), X(1), 0), false},
      {"c4 = c5", eq(true, c("c4"), c("c5")), false},
      {"X1 = c6, a second variable", eq(true, X(1), c("c6")), false},
      {"X0 = c1 again", eq(true, X(0), c1), false},
      {"X0 = f(c7)", eq(true, X(0), f1("f", c("c7"))), false},
  };
  ModelCheck::DomainConstants constants;
  // The variable and the set of constants carry over from case to case, so the order of the table
  // matters: X1 is refused because X0 was seen before, and the second X0 = c1 because c1 is
  // already in the set.
  int variable = -1;
  for (const Case& c : cases) {
    bool accepted = true;
    try {
      ModelCheck::checkIsDomainLiteral(c.literal, variable, constants);
    } catch (Lib::UserErrorException& e) {
      EXPECT_EQ("finite_domain is not a domain axiom", std::string(e.msg().c_str()));
      accepted = false;
    }
    EXPECT_EQ(c.accepted, accepted) << c.what;
  }
  EXPECT_EQ(0, variable);
  // Just c1 and c2 are in the set, so the refused literals left no constant behind.
  EXPECT_EQ(2, constants.size());
}

TEST_F(ModelCheckTest, ADefinitionOfAVariableIsRefused)
{
  // the mode closes every unit it reads, so only the interface can hand
  // over a definition literal with a variable
  ModelCheck::DomainConstants constants;
  Kernel::Term* c1 = Kernel::Term::createConstant("c1");
  // c1 is a listed element with a number, which leaves the variable as the reason for the refusal.
  constants.insert(c1);
  Lib::DHMap<Kernel::Term*, unsigned> numbers;
  numbers.insert(c1, 1);
  FMB::FiniteModel model(1);
  Literal* l = Literal::createEquality(true, TermList(c1), X(0), 0);
  // Stays empty if nothing is thrown, and the comparison at the end then fails.
  std::string message;
  try {
    ModelCheck::addDefinition(model, l, false, constants, numbers);
  } catch (Lib::UserErrorException& e) {
    message = e.msg().c_str();
  }
  EXPECT_EQ("Expect term on left of definition", message);
}

} // namespace

// ---------------------------------------------------------------- the builder's models

namespace {

// The builder's text of a model over $i: a names element 1, element 2 has
// a made-up name, b = a, f(2) is left undefined.
const char* const builderModel = "tff(declare_$i,type,$i:$tType).\n"
                                 "tff(declare_$i1,type,a:$i).\n"
                                 "tff(declare_$i2,type,fmb_$i_2:$i).\n"
                                 "tff(finite_domain,axiom,\n"
                                 "      ! [X:$i] : (\n"
                                 "         X = a | X = fmb_$i_2\n"
                                 "      ) ).\n\n"
                                 "tff(distinct_domain,axiom,\n"
                                 "         a != fmb_$i_2\n"
                                 ").\n\n"
                                 "tff(declare_b,type,b:$i).\n"
                                 "tff(b_definition,axiom,b = a).\n"
                                 "tff(declare_f,type,f: $i > $i).\n"
                                 "tff(function_f,axiom,\n"
                                 "           f(a) = fmb_$i_2\n"
                                 "%         f(fmb_$i_2) undefined in model\n\n"
                                 ").\n\n"
                                 "tff(declare_g,type,g: $i > $i).\n"
                                 "tff(function_g,axiom,\n"
                                 "%         g(a) undefined in model\n"
                                 "%         g(fmb_$i_2) undefined in model\n\n"
                                 ").\n\n"
                                 "tff(declare_q,type,q: $o).tff(q_definition,axiom,q).\n"
                                 "tff(declare_p,type,p: $i > $o ).\n"
                                 "tff(predicate_p,axiom,\n"
                                 "           p(a)\n"
                                 "         & ~p(fmb_$i_2)\n\n"
                                 ").\n\n";

} // namespace

// Converts the builder's typed text to untyped axioms, compares them literally, and then runs the
// check on the result.
TEST_F(ModelCheckTest, TheBuildersTextOfAModelOverOneSortIsChecked)
{
  std::string error;
  bool singleSorted = false;
  std::string fof = TestSupport::SingleSortedModel::convert(builderModel, error, singleSorted);
  ASSERT_EQ("", error);
  EXPECT_TRUE(singleSorted);
  // Elements get neutral names, and the problem's own name a comes back as an equation at the end,
  // while the made-up fmb_$i_2 gets none. Type declarations and the notes on undefined entries are
  // gone, and so is function_g, which had no defined entry left.
  EXPECT_EQ("fof(finite_domain,axiom,! [X] : (X = model_check_element_1 | X = model_check_element_2)).\n"
            "fof(distinct_domain,axiom,\n"
            "         model_check_element_1 != model_check_element_2\n).\n"
            "fof(b_definition,axiom,b = model_check_element_1).\n"
            "fof(function_f,axiom,\n"
            "           f(model_check_element_1) = model_check_element_2\n).\n"
            "fof(q_definition,axiom,q).\n"
            "fof(predicate_p,axiom,\n"
            "           p(model_check_element_1)\n"
            "         & ~p(model_check_element_2)\n).\n"
            "fof(element_1_name,axiom,a = model_check_element_1).\n",
            fof);
  // Each unit evaluates to true without the undefined f(2). f(a) is element 2, where p is false;
  // the clause holds because a and f(a) are the two elements; the conjecture fails at element 2,
  // so its negation holds.
  std::string problem = "fof(p_a, axiom, p(a) & ~p(f(a))).\n"
                        "fof(b_a, axiom, b = a & q).\n"
                        "cnf(two, axiom, X = a | X = f(a)).\n"
                        "fof(all_p, conjecture, ! [X] : p(X)).\n";
  // Here the units stand before the model section, the opposite order to problemText().
  CheckRun run = check(problem + "zelmarn(model_check, model_start).\n" + fof + "zelmarn(model_check, model_end).\n");
  EXPECT_EQ("", run.error) << run.out;
  EXPECT_EQ(std::vector<bool>(4, true), run.verdicts) << run.out;
}

// A model of one element must come out as a cnf domain clause with no distinctness axiom.
// Declaring a second sort must give empty text and clear the flag, which the first call left true.
TEST_F(ModelCheckTest, OnlyModelsOverOneSortAreConverted)
{
  std::string error;
  bool singleSorted = true;
  std::string one = TestSupport::SingleSortedModel::convert("tff(declare_$i,type,$i:$tType).\n"
                                                            "tff(declare_$i1,type,fmb_$i_1:$i).\n"
                                                            "tff(finite_domain,axiom,\n"
                                                            "      ! [X:$i] : (\n"
                                                            "         X = fmb_$i_1\n"
                                                            "      ) ).\n\n"
                                                            "tff(declare_q,type,q: $o).tff(q_definition,axiom,~q).\n",
                                                            error, singleSorted);
  EXPECT_EQ("cnf(finite_domain,axiom,X = model_check_element_1).\nfof(q_definition,axiom,~q).\n", one);
  EXPECT_TRUE(singleSorted);
  std::string two = TestSupport::SingleSortedModel::convert("tff(declare_$i,type,$i:$tType).\n"
                                                            "tff(declare_$i1,type,fmb_$i_1:$i).\n"
                                                            "tff(declare_s,type,s:$tType).\n",
                                                            error, singleSorted);
  EXPECT_EQ("", two);
  EXPECT_FALSE(singleSorted);
}

// Quoted and plain element names are both replaced, in the domain axiom and in the predicate's
// entries. The plain c also gets a naming equation at the end; the quoted made-up name does not.
TEST_F(ModelCheckTest, QuotedElementNamesAreRenamedToo)
{
  std::string error;
  bool singleSorted = false;
  std::string fof = TestSupport::SingleSortedModel::convert("tff('declare_$i1',type,c:$i).\n"
                                                            "tff('declare_$i2',type,'fmb_$i_2':$i).\n"
                                                            "tff(finite_domain,axiom,\n"
                                                            "      ! [X:$i] : (\n"
                                                            "         X = c | X = 'fmb_$i_2'\n"
                                                            "      ) ).\n\n"
                                                            "tff(declare_p,type,p: $i > $o ).\n"
                                                            "tff(predicate_p,axiom,\n"
                                                            "           p(c)\n"
                                                            "         & ~p('fmb_$i_2')\n\n"
                                                            ").\n",
                                                            error, singleSorted);
  EXPECT_EQ("", error);
  EXPECT_EQ("fof(finite_domain,axiom,! [X] : (X = model_check_element_1 | X = model_check_element_2)).\n"
            "fof(predicate_p,axiom,\n"
            "           p(model_check_element_1)\n"
            "         & ~p(model_check_element_2)\n).\n"
            "fof(element_1_name,axiom,c = model_check_element_1).\n",
            fof);
}
