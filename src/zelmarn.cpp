/*
 * The program's entry: start-up, the command line, the memory limit and the
 * mode dispatch, with the one place where errors end the run with status 4.
 * The mode functions live here too; each reads its problem itself, prints
 * inside the output bracket and sets the exit status on its own success.
 *
 * A mode whose machinery is not part of this build says so with a user
 * error (status 4) instead of ending quietly.
 */
#include <cstdlib>
#include <iostream>
#include <new>
#include <optional>
#include <sstream>

#include "FiniteModels/ModelCheck.hpp"
#include "Inferences/InferenceEngine.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/QuotedNumerals.hpp"
#include "Parsing/TPTP.hpp"
#include "Portfolio/CLTBMode.hpp"
#include "Portfolio/CLTBModeLearning.hpp"
#include "Portfolio/PortfolioMode.hpp"
#include "Shell/Interpolants.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/TermAlgebra.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Random.hpp"
#include "Runtime/ScopedPtr.hpp"
#include "Runtime/System.hpp"
#include "Runtime/TimeCounter.hpp"
#include "SAT/DIMACS.hpp"
#include "SAT/MinisatInterfacingNewSimp.hpp"
#include "SAT/Preprocess.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/TWLSolver.hpp"
#include "Shell/ProvingHelper.hpp"
#include "Shell/BatchRun.hpp"
#include "Shell/CommandLine.hpp"
#include "Shell/Preprocessing/FOOLElimination.hpp"
#include "Shell/Preprocessing/Grounding.hpp"
#include "Shell/Output/LaTeXFile.hpp"
#include "Shell/Preprocessing/Normalisation.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/Preprocess.hpp"
#include "Shell/Preprocessing/Property.hpp"
#include "Shell/Preprocessing/SineSelector.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Shell/Output/TPTPPrinter.hpp"
#include "Shell/Preprocessing/TheoryAxioms.hpp"
#include "Shell/Preprocessing/TheoryFinder.hpp"
#include "Shell/UIHelper.hpp"

using namespace Lib;
using namespace Kernel;
using Shell::Options;
using Shell::UIHelper;

// The exit status of every run that does not end through a signal or an
// explicit exit.
int zelmarnReturnValue = 1;

namespace {

void explainException(Exception& e)
{
  env.beginOutput();
  e.cry(env.out());
  env.endOutput();
}

// ---------------------------------------------------------------- modes

// The file of option latex_output, opened before anything is printed so
// that a path that cannot be written fails the run at once; null when off.
Shell::LaTeXFile* openLaTeXFile()
{
  const vstring& name = env.options->latexOutput();
  return name == "off" ? nullptr : new Shell::LaTeXFile(name);
}

// The datatype axioms in a printed problem are first order: for a datatype
// whose values nest values of its own sort they cannot say that the values
// are exactly the constructor terms, and the text says so.
void outputDatatypeCaveats(std::ostream& out)
{
  for (VirtualIterator<Shell::TermAlgebra*> tas = env.signature->termAlgebrasIterator(); tas.hasNext();) {
    Shell::TermAlgebra* ta = tas.next();
    if (ta->reachesItself()) {
      out << "% This text is weaker than the input: no first-order axioms say that the values of datatype "
          << env.sorts->sortName(ta->sort()) << " are exactly those its constructors build.\n";
    }
  }
}

// What every printed problem opens with, so that its text reads on its
// own: the caveats, then the declarations of the sorts and symbols. A
// numeral past the number types is a constant in the text, with at most
// its order to the other numerals: a model of the text (one where a
// clause that held it was dropped, say) need not be one of the input, as
// the solver itself never claims one for such a problem. Clauses printed
// as cnf are read without their sorts (`untyped`, where some are).
void outputProblemPreamble(std::ostream& out, const Shell::TPTPPrinter::UntypedReading* untyped = nullptr)
{
  outputDatatypeCaveats(out);
  if (env.signature->hasOverflownConstants()) {
    out << "% This text is weaker than the input: numerals past the range of the number types keep at most their "
           "order in it, not their values.\n";
  }
  if (untyped && untyped->meaningLost) {
    out << "% This text is weaker than the input: its cnf clauses hold no sorts, and a reader takes the numbers, "
           "booleans and interpreted symbols in them as uninterpreted ones.\n";
  }
  if (untyped && untyped->sortedVariables) {
    out << "% This text is stronger than the input: its cnf clauses hold no sorts, so that a variable of another "
           "sort ranges over $i there.\n";
  } else if (untyped && untyped->mergedSorts()) {
    out << "% This text is stronger than the input: its cnf clauses hold no sorts, so that a variable of $i ranges "
           "over the numbers and booleans in them too.\n";
  }
  UIHelper::outputSortDeclarations(out);
  UIHelper::outputSymbolDeclarations(out);
}

// A printed problem of units as read (after axiom selection, those
// selected). TPTP has no datatypes: their meaning goes into the text as the
// axioms that hold of them, closed formulas ahead of the units. Where those
// cannot say all of it (a datatype whose values nest values of its own
// sort), a comment says that the text is weaker than the input.
void outputReadProblem(Problem& problem)
{
  UnitList* read = problem.units();
  Shell::TheoryAxioms(problem).addTermAlgebraAxioms(true);
  Kernel::QuotedNumerals quoted;
  env.beginOutput();
  std::ostream& out = env.out();
  outputProblemPreamble(out);
  for (UnitList* cell = problem.units(); cell != read; cell = cell->tail()) {
    Unit* axiom = cell->head();
    if (!axiom->isClause()) {
      out << Shell::TPTPPrinter::toString(axiom) << "\n";
      continue;
    }
    // typed variables: a cnf clause would read them as $i
    FormulaUnit closed(Formula::fromClause(axiom->asClause()), axiom->inference());
    out << Shell::TPTPPrinter::toString(&closed) << "\n";
  }
  for (UnitList* cell = read; cell; cell = cell->tail()) {
    out << Shell::TPTPPrinter::toString(cell->head()) << "\n";
  }
  env.endOutput();
}

void outputMode()
{
  ScopedPtr<Problem> problem(UIHelper::getInputProblem(*env.options));
  ScopedPtr<Shell::LaTeXFile> latex(openLaTeXFile());
  outputReadProblem(*problem);
  if (latex) {
    Shell::outputProblemToLaTeX(latex->stream(), *problem);
    latex->close();
  }
  zelmarnReturnValue = 0;
}

// The clauses of the preprocessed problem, as clauses or (typed) as closed
// formulas, each first rid of repeated literals and trivial inequalities,
// and tautologies left out. A conjecture that preprocessing removed
// altogether still shows as a tautology typed as the negated conjecture.
void clausifyMode(bool typed)
{
  Inferences::CompositeISE simplifier;
  Shell::addClausifySimplifications(simplifier);

  ScopedPtr<Problem> problem(UIHelper::getInputProblem(*env.options));
  {
    TimeCounter tc(TC_PREPROCESSING);
    Shell::Preprocess(*env.options).preprocess(*problem);
  }
  ScopedPtr<Shell::LaTeXFile> latex(openLaTeXFile());
  // the clauses are written after the preamble, whose caveats they decide
  std::ostringstream body;
  std::optional<Kernel::QuotedNumerals> quoted(std::in_place);
  Shell::TPTPPrinter::UntypedReading untyped;
  bool printedConjecture = false;
  VirtualIterator<Clause*> clauses = problem->clauseIterator();
  while (clauses.hasNext()) {
    Clause* c = simplifier.simplify(clauses.next());
    if (!c) {
      continue;
    }
    UnitInputType type = c->inputType();
    printedConjecture |= type == UnitInputType::CONJECTURE || type == UnitInputType::NEGATED_CONJECTURE;
    if (!typed) {
      Shell::TPTPPrinter::noteUntypedReading(c, untyped);
      body << Shell::TPTPPrinter::toString(c) << "\n";
      continue;
    }
    if (type == UnitInputType::CONJECTURE) {
      c->setInputType(UnitInputType::NEGATED_CONJECTURE);
    }
    FormulaUnit fu(Formula::fromClause(c), c->inference());
    body << Shell::TPTPPrinter::toString(&fu) << "\n";
  }
  env.beginOutput();
  std::ostream& out = env.out();
  outputProblemPreamble(out, typed ? nullptr : &untyped);
  out << body.str();
  if (!printedConjecture && UIHelper::s_haveConjecture) {
    unsigned p = env.signature->addFreshPredicate(0, "p");
    Stack<Literal*> lits;
    lits.push(Literal::create(p, 0, true, false, nullptr));
    lits.push(Literal::create(p, 0, false, false, nullptr));
    Clause* taut = Clause::fromStack(lits, FromInput(UnitInputType::NEGATED_CONJECTURE));
    out << Shell::TPTPPrinter::toString(taut) << "\n";
  }
  env.endOutput();
  quoted.reset();
  if (latex) {
    Shell::outputClausesToLaTeX(latex->stream(), *problem);
    latex->close();
  }
  zelmarnReturnValue = 0;
}

// The units after the simplifying steps, formulas left as formulas; the
// FOOL axioms only when asked for.
void preprocessMode(bool typed)
{
  ScopedPtr<Problem> problem(UIHelper::getInputProblem(*env.options));
  TimeCounter tc(TC_PREPROCESSING);
  Shell::Preprocess(*env.options, false, env.options->mode() == Options::Mode::PREPROCESS2).preprocess(*problem);
  ScopedPtr<Shell::LaTeXFile> latex(openLaTeXFile());
  bool showFool = env.options->showEverything() || env.options->showFool();
  auto shown = [showFool](Unit* u) {
    InferenceRule rule = u->inference().rule();
    return showFool ||
           (rule != InferenceRule::FOOL_AXIOM_TRUE_NEQ_FALSE && rule != InferenceRule::FOOL_AXIOM_ALL_TRUE_OR_FALSE);
  };
  std::optional<Kernel::QuotedNumerals> quoted(std::in_place);
  Shell::TPTPPrinter::UntypedReading untyped;
  for (UnitList* cell = typed ? nullptr : problem->units(); cell; cell = cell->tail()) {
    if (cell->head()->isClause() && shown(cell->head())) {
      Shell::TPTPPrinter::noteUntypedReading(cell->head()->asClause(), untyped);
    }
  }
  env.beginOutput();
  std::ostream& out = env.out();
  outputProblemPreamble(out, typed ? nullptr : &untyped);
  for (UnitList* cell = problem->units(); cell; cell = cell->tail()) {
    Unit* u = cell->head();
    if (!shown(u)) {
      continue;
    }
    if (!typed) {
      out << Shell::TPTPPrinter::toString(u) << "\n";
      continue;
    }
    if (u->inputType() == UnitInputType::CONJECTURE) {
      u->setInputType(UnitInputType::NEGATED_CONJECTURE);
    }
    FormulaUnit fu(u->getFormula(), u->inference());
    out << Shell::TPTPPrinter::toString(&fu) << "\n";
  }
  env.endOutput();
  quoted.reset();
  if (latex) {
    Shell::outputProblemToLaTeX(latex->stream(), *problem);
    latex->close();
  }
  zelmarnReturnValue = 0;
}

// The units that SInE selection keeps of the problem as read, FOOL
// eliminated and, when asked, normalised, printed as output prints a
// problem. Fewer axioms: a refutation of the text is one of the input, a
// model of it need not be.
void axiomSelectionMode()
{
  env.options->set("sine_selection", "axioms");
  ScopedPtr<Problem> problem(UIHelper::getInputProblem(*env.options));
  if (problem->hasFOOL()) {
    FOOLElimination().apply(*problem);
    // the definitions drawn from the conjecture have its type: only in
    // refutation form, beside the negated conjecture, do they read as the
    // definitions they are (as several conjectures they do not read at all)
    for (UnitList* cell = problem->units(); cell; cell = cell->tail()) {
      if (cell->head()->inputType() == UnitInputType::CONJECTURE) {
        cell->head()->setInputType(UnitInputType::NEGATED_CONJECTURE);
      }
    }
  }
  if (env.options->normalize()) {
    env.statistics->phase = Shell::Statistics::NORMALIZATION;
    Shell::Normalisation().normalise(*problem);
  }
  env.statistics->phase = Shell::Statistics::SINE_SELECTION;
  Shell::SineSelector(*env.options).perform(*problem);
  env.statistics->phase = Shell::Statistics::FINALIZATION;
  outputReadProblem(*problem);
  zelmarnReturnValue = 0;
}

// Draws a random strategy against the problem and prints it; the status
// stays 1 even then.
void getRandomStrategy()
{
  Options& opts = *env.options;
  if (opts.randomStrategy() == Options::RandomStrategy::OFF) {
    opts.set("random_strategy", "on");
  }
  opts.randomizeStrategy(nullptr);
  ScopedPtr<Problem> problem(UIHelper::getInputProblem(opts));
  {
    TimeCounter tc(TC_PREPROCESSING);
    Shell::Preprocess(opts).preprocess(*problem);
  }
  Shell::Property* property = problem->getProperty();
  opts.randomizeStrategy(property);
  opts.checkProblemOptionConstraints(property, false);
}

// One line: the category, the feature bits and the atom count of the
// problem as read, with the known axiom shapes found in it.
void profileMode()
{
  ScopedPtr<Problem> problem(UIHelper::getInputProblem(*env.options));
  Shell::Property* property = problem->getProperty();
  Shell::Normalisation().normalise(*problem);
  Shell::TheoryFinder(problem->units(), property).search();
  env.beginOutput();
  env.out() << property->categoryString() << " " << property->features() << " " << property->atomCount() << "\n";
  env.endOutput();
  zelmarnReturnValue = 0;
}

// Writes the ground instances of the clausified problem over its constants
// as DIMACS. Nothing is printed until every clause is grounded, so a
// refused problem and a limit reached leave no partial output (and exit
// with 1); a printed problem exits with 0.
void groundingMode()
{
  try {
    ScopedPtr<Problem> problem(UIHelper::getInputProblem(*env.options));
    Shell::Preprocess(*env.options).preprocess(*problem);

    // scanned first: the fact on equality may predate steps that wrote
    // equalities, and their axioms must be grounded too
    const Shell::Property* property = problem->getProperty();
    List<Clause*>* toGround = nullptr;
    if (problem->hasEquality()) {
      toGround = Shell::Grounding::getEqualityAxioms(property->positiveEqualityAtomCount() != 0);
    }
    List<Clause*>* problemClauses = nullptr;
    for (VirtualIterator<Clause*> cit = problem->clauseIterator(); cit.hasNext();) {
      List<Clause*>::push(cit.next(), problemClauses);
    }
    toGround = List<Clause*>::concat(toGround, List<Clause*>::reverse(problemClauses));

    Shell::Grounding grounding;
    SAT::SATClause::NamingContext naming;
    SAT::DIMACS::GroundedClauses instances;
    for (List<Clause*>* cl = toGround; cl; cl = cl->tail()) {
      List<Clause*>* ground = grounding.ground(cl->head());
      for (List<Clause*>* g = ground; g; g = g->tail()) {
        instances.pushToKey(cl->head(), SAT::SATClause::fromFOClause(naming, g->head()));
      }
      List<Clause*>::destroy(ground);
    }
    List<Clause*>::destroy(toGround);

    env.beginOutput();
    SAT::DIMACS::outputGroundedProblem(instances, naming, env.out());
    env.endOutput();
    zelmarnReturnValue = 0;
  } catch (MemoryLimitExceededException&) {
    env.beginOutput();
    env.out() << "Memory limit exceeded" << std::endl;
    env.endOutput();
  } catch (TimeLimitExceededException&) {
    env.beginOutput();
    env.out() << "Time limit exceeded" << std::endl;
    env.endOutput();
  }
}

// Decides a DIMACS problem. The reader's errors are user errors, which
// main reports with status 4.
void satSolverMode()
{
  TimeCounter tc(TC_SAT_SOLVER);
  ScopedPtr<SAT::SATSolver> solver;
  if (env.options->satSolver() == Options::SatSolver::ZELMARN) {
    solver = new SAT::TWLSolver(*env.options, false);
  } else {
    solver = new SAT::MinisatInterfacingNewSimp(*env.options, false);
  }

  unsigned varCnt = 0;
  SAT::SATClauseList* clauses;
  {
    TimeCounter ptc(TC_PARSING);
    vstring file = env.options->inputFile();
    clauses = SAT::DIMACS::parse(file.c_str(), varCnt);
  }
  solver->ensureVarCount(varCnt);
  {
    TimeCounter ptc(TC_PREPROCESSING);
    SAT::SATClauseIterator cls =
        SAT::Preprocess::removeDuplicateLiterals(pvi(SAT::SATClauseList::DestructiveIterator(clauses)));
    while (cls.hasNext()) {
      solver->addClause(cls.next());
    }
  }

  SAT::SATSolver::Status res = solver->solve(0xFFFFFFFFu);
  env.statistics->phase = Shell::Statistics::FINALIZATION;
  switch (res) {
  case SAT::SATSolver::UNSATISFIABLE:
    std::cout << "UNSATISFIABLE" << std::endl;
    env.statistics->terminationReason = Shell::Statistics::SAT_UNSATISFIABLE;
    break;
  case SAT::SATSolver::SATISFIABLE:
    std::cout << "SATISFIABLE" << std::endl;
    env.statistics->terminationReason = Shell::Statistics::SAT_SATISFIABLE;
    break;
  case SAT::SATSolver::UNKNOWN:
    std::cout << "Unknown" << std::endl;
    break;
  }
  env.beginOutput();
  UIHelper::outputResult(env.out());
  env.endOutput();
  if (env.statistics->terminationReason == Shell::Statistics::SAT_SATISFIABLE ||
      env.statistics->terminationReason == Shell::Statistics::SAT_UNSATISFIABLE) {
    zelmarnReturnValue = 0;
  }
}

// Reads, preprocesses and proves the problem; the outcome is left in the
// statistics. Output the answer cannot have is refused once the input is
// known to be good, before any search.
void doProving()
{
  Options& opts = *env.options;
  opts.randomizeStrategy(nullptr);
  ScopedPtr<Problem> problem(UIHelper::getInputProblem(opts));
  UIHelper::checkResultOutputAvailable(opts);
  if (opts.showInterpolant() != Options::InterpolantMode::OFF) {
    Shell::Interpolants::checkSections(problem->units());
  }
  {
    TimeCounter tc(TC_PREPROCESSING);
    Shell::Preprocess(opts).preprocess(*problem);
  }
  opts.randomizeStrategy(problem->getProperty());
  if (opts.showInterpolant() != Options::InterpolantMode::OFF) {
    Shell::Interpolants::switchOffSatCombinedSteps(opts);
  }
  Saturation::ProvingHelper::runZelmarnSaturation(*problem, opts);
}

void zelmarnMode()
{
  Options& opts = *env.options;
  if (opts.mode() == Options::Mode::CONSEQUENCE_ELIMINATION) {
    opts.set("unused_predicate_definition_removal", "off");
  }
  {
    // a search may write nothing for long: a reader gone meanwhile ends it
    System::ReaderWatch watch;
    doProving();
  }
  bool answered = Shell::Statistics::answered(env.statistics->terminationReason);
  if (!answered) {
    // the run ends without an answer, at its limit or as a limited-resource
    // strategy gives up before it: the report waits for no reader
    System::s_ending = 1;
  }
  env.beginOutput();
  UIHelper::outputResult(env.out());
  env.endOutput();
  if (answered) {
    zelmarnReturnValue = 0;
  }
}

// Proves the problem and reports its outcome as the one benchmark-runner
// line, without the answer block or the statistics; a LaTeX proof asked for
// is still written. A limit that ends the process reports on its own; every
// other end reports here.
void briselMode()
{
  Options& opts = *env.options;
  opts.setBadOption(Options::BadOption::HARD);
  opts.setOutputMode(Options::Output::BRISEL);
  try {
    doProving();
    if (env.statistics->terminationReason == Shell::Statistics::REFUTATION && opts.latexOutput() != "off") {
      Shell::outputRefutationToLaTeX(opts.latexOutput(), env.statistics->refutation);
    }
  } catch (Exception& e) {
    env.beginOutput();
    Shell::reportBriselFail();
    explainException(e);
    env.endOutput();
    zelmarnReturnValue = 4;
    return;
  } catch (std::bad_alloc&) {
    env.beginOutput();
    Shell::reportBriselFail();
    env.out() << "Insufficient system memory" << std::endl;
    env.endOutput();
    zelmarnReturnValue = 4;
    return;
  }
  env.beginOutput();
  switch (env.statistics->terminationReason) {
  case Shell::Statistics::REFUTATION:
  case Shell::Statistics::SAT_UNSATISFIABLE:
    Shell::reportBriselStatus('+');
    zelmarnReturnValue = 0;
    break;
  case Shell::Statistics::SATISFIABLE:
  case Shell::Statistics::SAT_SATISFIABLE:
    Shell::reportBriselStatus('-');
    zelmarnReturnValue = 0;
    break;
  case Shell::Statistics::TIME_LIMIT: Shell::reportBriselStatus('t'); break;
  case Shell::Statistics::MEMORY_LIMIT: Shell::reportBriselStatus('m'); break;
  case Shell::Statistics::REFUTATION_NOT_FOUND:
    Shell::reportBriselStatus(env.statistics->discardedNonRedundantClauses ? 'n' : 'i');
    break;
  case Shell::Statistics::UNKNOWN:
  case Shell::Statistics::INAPPROPRIATE:
  case Shell::Statistics::ACTIVATION_LIMIT: Shell::reportBriselStatus('u'); break;
  }
  env.endOutput();
}

// The verdicts are only printed: a completed check ends with status 1
// whatever they are.
void modelCheckMode()
{
  env.options->set("output_axiom_names", "on");
  Problem* problem = UIHelper::getInputProblem(*env.options);
  ScopedPtr<Problem> owner(problem);
  FMB::ModelCheck::doCheck(problem);
  zelmarnReturnValue = 1;
}

// ---------------------------------------------------------------- portfolio

// The competition presets' memory limit, within the machine's bound that
// every slice checks it against. A limit the user gave stays: it bounds
// every process of the run.
unsigned presetMemoryLimit(const Options& opts)
{
  if (opts.memoryLimitGiven()) {
    return opts.memoryLimit();
  }
  unsigned bound = Options::memoryLimitBound(System::getSystemMemory());
  return bound < 128000 ? bound : 128000;
}

void portfolioPresets(Options::Mode mode)
{
  Options& opts = *env.options;
  switch (mode) {
  case Options::Mode::CASC:
  case Options::Mode::CASC_SAT:
    opts.setIgnoreMissing(Options::IgnoreMissing::WARN);
    opts.setSchedule(mode == Options::Mode::CASC ? Options::Schedule::CASC : Options::Schedule::CASC_SAT);
    opts.set("output_axiom_names", "on");
    opts.setOutputMode(Options::Output::SZS);
    opts.setProof(Options::Proof::TPTP);
    opts.setMemoryLimit(presetMemoryLimit(opts));
    break;
  case Options::Mode::PORTFOLIO:
    opts.setIgnoreMissing(Options::IgnoreMissing::WARN);
    break;
  case Options::Mode::SMTCOMP:
    opts.setIgnoreMissing(Options::IgnoreMissing::ON);
    opts.setInputSyntax(Options::InputSyntax::SMTLIB2);
    opts.setOutputMode(Options::Output::SMTCOMP);
    opts.setSchedule(Options::Schedule::SMTCOMP);
    opts.setProof(Options::Proof::OFF);
    opts.setCores(0);
    opts.setMemoryLimit(presetMemoryLimit(opts));
    opts.setStatistics(Options::Statistics::NONE);
    opts.setTimeLimitInDeciseconds(1000000);
    break;
  default:
    break;
  }
}

void portfolioMode(Options::Mode mode)
{
  if (CASC::PortfolioMode::perform(mode == Options::Mode::PORTFOLIO ? 1.0f : 1.3f)) {
    zelmarnReturnValue = 0;
  } else if (mode == Options::Mode::SMTCOMP) {
    // the competition reads an answer from every run, even one without a result
    std::cout << "unknown" << std::endl;
  }
}

// ---------------------------------------------------------------- dispatch

void dispatch()
{
  Options::Mode mode = env.options->mode();
  if (static_cast<unsigned>(mode) > static_cast<unsigned>(Options::Mode::ZELMARN)) {
    throw UserErrorException("Unsupported mode");
  }
  switch (mode) {
  case Options::Mode::AXIOM_SELECTION:
    axiomSelectionMode();
    break;
  case Options::Mode::CASC:
  case Options::Mode::CASC_SAT:
  case Options::Mode::PORTFOLIO:
  case Options::Mode::SMTCOMP:
    portfolioPresets(mode);
    portfolioMode(mode);
    break;
  case Options::Mode::CASC_LTB:
    // on and biased run the same mode: nothing in it reads the difference
    if (env.options->ltbLearning() != Options::LTBLearning::OFF) {
      zelmarnReturnValue = Shell::runBatchMode([] { CASC::CLTBModeLearning::perform(); });
    } else {
      zelmarnReturnValue = Shell::runBatchMode([] { CASC::CLTBMode::perform(); });
    }
    break;
  case Options::Mode::CLAUSIFY:
  case Options::Mode::TCLAUSIFY:
    clausifyMode(mode == Options::Mode::TCLAUSIFY);
    break;
  case Options::Mode::PREPROCESS:
  case Options::Mode::PREPROCESS2:
  case Options::Mode::TPREPROCESS:
    preprocessMode(mode == Options::Mode::TPREPROCESS);
    break;
  case Options::Mode::CONSEQUENCE_ELIMINATION:
  case Options::Mode::ZELMARN:
    zelmarnMode();
    break;
  case Options::Mode::GROUNDING:
    groundingMode();
    break;
  case Options::Mode::MODEL_CHECK:
    modelCheckMode();
    break;
  case Options::Mode::OUTPUT:
    outputMode();
    break;
  case Options::Mode::PROFILE:
    profileMode();
    break;
  case Options::Mode::RANDOM_STRATEGY:
    getRandomStrategy();
    break;
  case Options::Mode::SAT_SOLVER:
    satSolverMode();
    break;
  case Options::Mode::BRISEL:
    briselMode();
    break;
  }
}

void run(int argc, char** argv)
{
  Shell::CommandLine commandLine(argc, argv);
  Options& options = *env.options;
  commandLine.interpret(options);

  // the help options answer before anything is limited or run
  if (options.help() || options.showOptions() || options.showExperimentalOptions() ||
      !options.explainOption().empty() || options.printTheoryAxioms()) {
    env.beginOutput();
    bool known = options.output(env.out());
    env.endOutput();
    // an unknown option to explain is a bad option
    std::exit(known ? 0 : 4);
  }

  Allocator::setMemoryLimit(static_cast<size_t>(options.memoryLimit()) * 1048576);
  Random::setSeed(options.randomSeed());
  dispatch();
}

} // namespace

int main(int argc, char* argv[])
{
  System::s_argv0 = argv[0];
  System::setSignalHandlers();
  System::takeStandardOutput();
  Random::setSeed(123456);

  try {
    run(argc, argv);
  } catch (UserErrorException& e) {
    zelmarnReturnValue = 4;
    Shell::reportBriselFail();
    explainException(e);
  } catch (Parse::TPTP::ParseErrorException& e) {
    zelmarnReturnValue = 4;
    Shell::reportBriselFail();
    explainException(e);
  } catch (Exception& e) {
    zelmarnReturnValue = 4;
    Shell::reportBriselFail();
    env.beginOutput();
    explainException(e);
    env.endOutput();
  } catch (std::bad_alloc&) {
    zelmarnReturnValue = 4;
    Shell::reportBriselFail();
    env.beginOutput();
    env.out() << "Insufficient system memory" << std::endl;
    env.endOutput();
  }
  return zelmarnReturnValue;
}
