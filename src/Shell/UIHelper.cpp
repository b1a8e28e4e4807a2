#include "Shell/UIHelper.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/QuotedNumerals.hpp"
#include "Kernel/TypeDeclarations.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/InputFile.hpp"
#include "Runtime/ScopedPtr.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/System.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Shell/Preprocessing/AnswerExtractor.hpp"
#include "Shell/InterpolantMinimizer.hpp"
#include "Shell/Interpolants.hpp"
#include "Shell/InterpolantsNew.hpp"
#include "Shell/Output/LaTeXFile.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Shell/Output/TPTPPrinter.hpp"

#include "Parsing/SMTLIB2.hpp"
#include "Parsing/TPTP.hpp"

using namespace Lib;
using namespace Kernel;

namespace Shell {

// ---------------------------------------------------------------- reading

namespace {

bool isReadableStandardInput()
{
  struct stat st;
  return ::fstat(STDIN_FILENO, &st) != 0 || !S_ISDIR(st.st_mode);
}

// Standard input, unlike a file (whose failed reads raise their own error),
// reports its read errors through stdio and the stream's state.
void checkReadCompletely(std::istream& in, const vstring& fileName)
{
  if (fileName.empty() && (in.bad() || std::ferror(stdin))) {
    throw UserErrorException("Cannot read the problem from standard input");
  }
}

} // namespace

Problem* UIHelper::getInputProblem(const Options& opts)
{
  TimeCounter counter(TC_PARSING);
  env.statistics->phase = Statistics::PARSING;

  vstring inputFile = opts.inputFile();
  ScopedPtr<InputFile> file;
  std::istream* input = &std::cin;
  if (!inputFile.empty()) {
    file = new InputFile(inputFile);
    if (!file->isOpen()) {
      throw UserErrorException("Cannot open problem file: ", inputFile, ": ", file->openFailure());
    }
    input = file.ptr();
  } else if (!isReadableStandardInput()) {
    throw UserErrorException("Cannot read the problem from standard input: ", std::strerror(EISDIR));
  }

  UnitList* units = nullptr;
  unsigned logic = Problem::NO_LOGIC;
  switch (opts.inputSyntax()) {
  case Options::InputSyntax::TPTP: {
    ScopedPtr<Parse::TPTP> parser(new Parse::TPTP(*input));
    parser->setInputFileName(inputFile);
    try {
      parser->parse();
    } catch (FileReadException&) {
      throw;
    } catch (UserErrorException& e) {
      // sort and typing errors found while terms are built read as parse
      // errors at the reader's line, in the file being read
      throw Parse::TPTP::ParseErrorException(e.msg(), parser->lineNumber(), parser->fileName());
    }
    checkReadCompletely(*input, inputFile);
    units = parser->units();
    s_haveConjecture = parser->containsConjecture();
    break;
  }
  case Options::InputSyntax::SMTLIB2: {
    ScopedPtr<Parse::SMTLIB2> parser(new Parse::SMTLIB2(opts));
    parser->parse(*input);
    checkReadCompletely(*input, inputFile);
    Unit::_lastParsingNumber = Unit::getLastNumber();
    s_haveConjecture = false;
    units = parser->getFormulas();
    logic = static_cast<unsigned>(parser->getLogic());
    break;
  }
  }
  file = nullptr;

  Problem* problem = new Problem(units);
  problem->setInputLogic(logic);
  env.statistics->phase = Statistics::UNKNOWN_PHASE;
  return problem;
}

// ---------------------------------------------------------------- the answer

namespace {

const vstring& problemName() { return env.options->problemName(); }

// The interpolant the mode's algorithm reads off the refutation, or null
// with the reason in failure.
Formula* computeInterpolant(Options::InterpolantMode mode, Unit* refutation, vstring& failure)
{
  Interpolants::removeConjectureNodesFromRefutation(refutation);
  failure = Interpolants::unreadableStep(refutation);
  if (!failure.empty()) {
    return nullptr;
  }
  Unit* prepared = Interpolants::formulifyRefutation(refutation);
  if (mode == Options::InterpolantMode::NEW_HEUR) {
    InterpolantsNew algorithm;
    algorithm.removeTheoryInferences(prepared);
    return algorithm.getInterpolant(prepared, InterpolantsNew::UnitWeight::WEIGHT);
  }
  if (mode == Options::InterpolantMode::OLD_OPT) {
    Interpolants::fakeNodesFromRightButGrayInputsRefutation(prepared);
    InterpolantMinimizer minimizer(InterpolantMinimizer::OPT_WEIGHT, false, true, "Minimized interpolant weight");
    Formula* interpolant = minimizer.getInterpolant(prepared);
    if (!interpolant) {
      failure = "the refutation holds a split level without its component clause";
    }
    return interpolant;
  }
  Interpolants algorithm;
  Formula* interpolant = algorithm.getInterpolant(prepared);
  failure = algorithm.failure();
  return interpolant;
}

// A formula is printed only when it is an interpolant: one read from a step
// it cannot be read from, or that holds a symbol of one side or of the
// prover's own, would not be.
void outputInterpolant(std::ostream& out, Options::InterpolantMode mode, Unit* refutation)
{
  vstring failure;
  Formula* interpolant = computeInterpolant(mode, refutation, failure);
  if (interpolant && failure.empty()) {
    vstring foreign = Interpolants::foreignSymbol(interpolant);
    if (!foreign.empty()) {
      failure = "the formula found holds the " + foreign;
    }
  }
  if (!interpolant || !failure.empty()) {
    out << "No interpolant could be computed: " << failure << std::endl;
    return;
  }
  out << "Symbol-weight minimized interpolant: " << TPTPPrinter::toString(interpolant) << "\n";
  out << "Actual weight: " << interpolant->weight() << "\n\n";
  out.flush();
}

void outputRefutation(std::ostream& out)
{
  const Options& opts = *env.options;
  Statistics& stats = *env.statistics;
  addCommentSignForSZS(out) << "Refutation found. Thanks to " << opts.thanks() << "!\n";
  if (szsOutputMode()) {
    const char* status = !UIHelper::s_haveConjecture   ? "Unsatisfiable"
                         : UIHelper::s_proofHasConjecture ? "Theorem"
                                                          : "ContradictoryAxioms";
    out << "% SZS status " << status << " for " << problemName() << "\n";
  }
  if (opts.questionAnswering() != Options::QuestionAnsweringMode::OFF) {
    AnswerExtractor::tryOutputAnswer(static_cast<Clause*>(stats.refutation));
  }
  if (opts.proof() != Options::Proof::OFF) {
    if (szsOutputMode()) {
      out << "% SZS output start Proof for " << problemName() << "\n";
    }
    // a TPTP proof quotes the numerals of fof and cnf input, as a printed
    // problem does, so that E and cvc5 read its steps as the input was
    // read; the native proof is no TPTP and keeps them as written
    std::optional<QuotedNumerals> quoted;
    if (opts.proof() == Options::Proof::TPTP || opts.proof() == Options::Proof::PROOFCHECK) {
      quoted.emplace();
    }
    InferenceStore::instance()->outputProof(out, stats.refutation);
    if (szsOutputMode()) {
      out << "% SZS output end Proof for " << problemName() << std::endl;
    }
    stats.maxInductionDepth = stats.refutation->inference().inductionDepth();
  }
  if (opts.latexOutput() != "off") {
    outputRefutationToLaTeX(opts.latexOutput(), stats.refutation);
  }
  if (opts.showInterpolant() != Options::InterpolantMode::OFF) {
    outputInterpolant(out, opts.showInterpolant(), stats.refutation);
  }
}

void outputWord(std::ostream& out, const char* word) { out << word << std::endl; }

} // namespace

// An interpolant mode without its algorithm must not look like success. A
// LaTeX file that cannot be written is
// found now rather than after the search.
void UIHelper::checkResultOutputAvailable(const Options& opts)
{
  if (opts.showInterpolant() == Options::InterpolantMode::NEW_OPT) {
    throw UserErrorException("option show_interpolant = new_opt has no algorithm in this system; use old or new_heur");
  }
  if (opts.showInterpolant() == Options::InterpolantMode::OLD_OPT) {
    // the minimiser's solver must be there before a search is spent
    vstring solver = Lib::System::programDirectory() + "/yices";
    if (!Lib::System::fileExists(solver)) {
      throw UserErrorException("Executable ", solver, " does not exist");
    }
  }
  if (opts.latexOutput() != "off") {
    LaTeXFile::checkWritable(opts.latexOutput());
  }
}

void UIHelper::outputResult(std::ostream& out)
{
  Statistics& stats = *env.statistics;
  bool smtcomp = env.options->outputMode() == Options::Output::SMTCOMP;
  switch (stats.terminationReason) {
  case Statistics::REFUTATION:
    if (smtcomp) {
      outputWord(out, "unsat");
      return;
    }
    outputRefutation(out);
    break;
  case Statistics::SATISFIABLE:
    if (smtcomp) {
      outputWord(out, "sat");
      return;
    }
    outputSatisfiableResult(out);
    break;
  case Statistics::SAT_SATISFIABLE:
    outputSatisfiableResult(out);
    break;
  case Statistics::SAT_UNSATISFIABLE:
    out << "good job\n";
    break;
  case Statistics::REFUTATION_NOT_FOUND:
    if (smtcomp) {
      outputWord(out, "unknown");
      return;
    }
    addCommentSignForSZS(out);
    stats.explainRefutationNotFound(out);
    out << "\n";
    break;
  case Statistics::INAPPROPRIATE:
  case Statistics::UNKNOWN:
  case Statistics::TIME_LIMIT:
  case Statistics::MEMORY_LIMIT:
    if (smtcomp) {
      outputWord(out, "unknown");
      return;
    }
    addCommentSignForSZS(out);
    switch (stats.terminationReason) {
    case Statistics::INAPPROPRIATE: out << "Terminated due to inappropriate strategy.\n"; break;
    case Statistics::TIME_LIMIT: out << "Time limit reached!\n"; break;
    case Statistics::MEMORY_LIMIT: out << "Memory limit exceeded!\n"; break;
    default: out << "Unknown reason of termination!\n"; break;
    }
    break;
  case Statistics::ACTIVATION_LIMIT:
    addCommentSignForSZS(out) << "Activation limit reached!\n";
    break;
  }
  stats.print(out);
}

void UIHelper::outputSatisfiableResult(std::ostream& out)
{
  Statistics& stats = *env.statistics;
  // a child process that found the model printed the whole result: an
  // empty set here would read as a second, different answer
  if (satisfiableStatusWasAlreadyOutput && stats.model.empty() && !stats.saturatedSet) {
    return;
  }
  if (szsOutputMode() && !satisfiableStatusWasAlreadyOutput) {
    out << "% SZS status " << (s_haveConjecture ? "CounterSatisfiable" : "Satisfiable") << " for " << problemName()
        << "\n";
  }
  if (!stats.model.empty()) {
    if (szsOutputMode()) {
      out << "% SZS output start FiniteModel for " << problemName() << "\n";
    }
    out << stats.model;
    if (szsOutputMode()) {
      out << "% SZS output end FiniteModel for " << problemName() << "\n";
    }
    return;
  }
  // with proof off a loop records neither a model nor a saturated set
  if (env.options->proof() == Options::Proof::OFF) {
    return;
  }
  outputSaturatedSet(out, pvi(UnitList::Iterator(stats.saturatedSet)));
}

void UIHelper::outputSaturatedSet(std::ostream& out, VirtualIterator<Unit*> units)
{
  // the block is a text of its own: it declares what its units use, a
  // typed block writes its clauses as tff, where variables keep their sorts,
  // and the numerals of fof and cnf input are quoted, as in a printed
  // problem, so that readers take them as constants of $i
  Stack<Unit*> set;
  TypeUses uses;
  while (units.hasNext()) {
    set.push(units.next());
    uses.add(set.top());
  }
  bool typed = uses.typed();
  QuotedNumerals quoted;
  addCommentSignForSZS(out) << "# SZS output start Saturation.\n";
  TypeDeclarations::outputSortDeclarations(out, &uses);
  TypeDeclarations::outputSymbolDeclarations(out, &uses);
  for (Unit* u : set) {
    out << TPTPPrinter::toString(u, typed);
  }
  addCommentSignForSZS(out) << "# SZS output end Saturation.\n";
}

void UIHelper::outputAllPremises(std::ostream&, UnitList* units, vstring)
{
  InferenceStore::instance()->outputProof(std::cerr, units);
}

// ---------------------------------------------------------------- declarations

void UIHelper::outputSortDeclarations(std::ostream& out) { TypeDeclarations::outputSortDeclarations(out); }

void UIHelper::outputSymbolDeclarations(std::ostream& out) { TypeDeclarations::outputSymbolDeclarations(out); }

void UIHelper::outputSymbolTypeDeclarationIfNeeded(std::ostream& out, bool function, unsigned number)
{
  TypeDeclarations::outputSymbolTypeDeclarationIfNeeded(out, function, number);
}

} // namespace Shell
