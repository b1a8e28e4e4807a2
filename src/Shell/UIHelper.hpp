/*
 * UIHelper: the two ends of a proof attempt. getInputProblem turns the input
 * (a file or standard input, TPTP or SMT-LIB 2) into a problem; outputResult
 * turns the outcome left in the statistics record into the program's answer
 * in the form option output_mode selects. Also here, under the names the
 * rest of the driver uses: the tff declarations the problem modes print
 * first (Kernel::TypeDeclarations prints them) and the process-wide flags of
 * the result (OutputFlags, which the proof loops set). The conventions of
 * output themselves are in Shell/Options/OutputConventions.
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
#include "Shell/Options/OutputConventions.hpp"

namespace Kernel {
class Problem;
class Unit;
} // namespace Kernel

namespace Shell {

class Options;

class UIHelper : public OutputFlags {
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

};

} // namespace Shell

#endif
