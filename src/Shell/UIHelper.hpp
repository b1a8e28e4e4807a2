/*
 * UIHelper: the two ends of a proof attempt. getInputProblem turns the input
 * (a file or standard input, TPTP or SMT-LIB 2) into a problem; outputResult
 * turns the outcome left in the statistics record into the program's answer
 * in the form option output_mode selects. Also here: the conventions through
 * which every other component decides whether, and with which line prefix,
 * it may print, and the tff declarations the problem modes print first.
 *
 * The printers write to the stream they are given; callers wrap them in the
 * environment's output bracket.
 */
#ifndef SHELL_UIHELPER_HPP
#define SHELL_UIHELPER_HPP

#include <ostream>

#include "Runtime/List.hpp"
#include "Runtime/VString.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Kernel {
class Problem;
class Unit;
} // namespace Kernel

namespace Shell {

class Options;

// Ordinary progress text, warnings and diagnostics are printed only when true.
bool outputAllowed(bool debug = false);
bool szsOutputMode();
// "% " in SZS output mode, with "(pid)" after it when cores is not 1.
std::ostream& addCommentSignForSZS(std::ostream& out);

// The one-line outcome report of the benchmark-runner output mode.
void reportBriselStatus(char status);
void reportBriselFail();

class UIHelper {
public:
  // ---- reading the input
  // A new problem owned by the caller; never null. Errors: a user error for
  // an input that cannot be opened or read, parse errors of the readers.
  static Kernel::Problem* getInputProblem(const Options& opts);

  // ---- the answer of a proof attempt
  // Refuses, with a user error, every output of the answer that this build
  // cannot print (proof formats, answer extraction, interpolants) and a
  // LaTeX file that cannot be written; called before the search, so that a
  // refused run prints no answer.
  static void checkResultOutputAvailable(const Options& opts);
  static void outputResult(std::ostream& out);
  static void outputSatisfiableResult(std::ostream& out);
  static void outputSaturatedSet(std::ostream& out, Lib::VirtualIterator<Kernel::Unit*> units);

  // ---- tff declarations of the signature
  static void outputSortDeclarations(std::ostream& out);
  static void outputSymbolDeclarations(std::ostream& out);
  static void outputSymbolTypeDeclarationIfNeeded(std::ostream& out, bool function, unsigned number);

  // The derivation of the units, always on standard error; the stream and
  // prefix are not used.
  static void outputAllPremises(std::ostream& out, Lib::List<Kernel::Unit*>* units, vstring prefix = "");

  // ---- process-wide flags (a forked worker has its own copy)
  // the problem read has a conjecture
  static bool s_haveConjecture;
  // the refutation uses the conjecture; cleared by the proof loop otherwise
  static bool s_proofHasConjecture;
  // a model builder has printed the satisfiable status line itself
  static bool satisfiableStatusWasAlreadyOutput;
  // the parent of portfolio workers: its time-limit report prints the
  // timeout status instead of the statistics
  static bool portfolioParent;
};

} // namespace Shell

#endif
