/*
 * The answer fuzzer's printed round trip: a problem printed by zelmarn in
 * a mode that prints a problem (output, tclausify or axiom_selection), and
 * the printed text solved by zelmarn again, in one job whose output is the
 * second run's. So
 * its answer is judged like any run's, against the peers and the other
 * runs: a printed text that is not the same problem (a datatype's meaning
 * left out, a numeral that reads back as another) shows as a wrong answer.
 *
 * A run is written as zelmarn options led by the pseudo-option
 * "--printed_by MODE", so that the findings' "run:" lines replay it.
 * Where the text says it is weaker than the input (a datatype whose values
 * nest its own, numerals read as constants), or is a selection of the
 * input's axioms, only a refutation of it counts: a model of a weaker text
 * need not be one of the input; where it says it is stronger (a variable
 * of a sort read as one of $i), only a model counts. clausify's clauses
 * hold no sorts: where the text is of a typed problem (it declares typed
 * symbols, or says what its clauses lose), a reader may refuse it (the
 * sorts clash with $i), and the run then answers nothing.
 * A finite model of the text is left out of
 * the output: it is the text's, in the text's names, not the input's.
 */
#ifndef TESTS_SUPPORT_PRINTEDROUNDTRIP_HPP
#define TESTS_SUPPORT_PRINTEDROUNDTRIP_HPP

#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport {

inline const char* printedByOption() { return "--printed_by"; }

// The options of a round trip drawn from a problem's seed, or none: about
// one problem in three gets one, printed by output, tclausify or
// axiom_selection alike, and clausify, whose untyped text must say where it
// differs from a typed input; every problem with datatypes, whose meaning
// output must spell out, two in three of them printed by output. The text is
// solved by the default loop or by the model builder, which finds the
// models of a text that lost what its sorts mean.
inline std::vector<std::string> drawPrintedRoundTrip(uint64_t seed, bool datatypes)
{
  // the seeds of consecutive problems differ in their last bits only
  uint64_t draw = (seed * 0x9e3779b97f4a7c15ULL) >> 33;
  if (!datatypes && draw % 3 != 0) {
    return {};
  }
  draw /= 3;
  const char* const modes[] = {"output", "tclausify", "axiom_selection", "clausify"};
  const char* mode = datatypes ? (draw % 6 < 4 ? "output" : modes[draw % 6 - 3]) : modes[draw % 4];
  draw /= 6;
  std::vector<std::string> options = {printedByOption(), mode, "-t", "3"};
  if (draw % (datatypes ? 2 : 4) == 0) {
    options.insert(options.end(), {"-sa", "fmb"});
  }
  return options;
}

// The printing mode of a run's options, "" for an ordinary run.
inline std::string printedByOf(const std::vector<std::string>& options)
{
  return options.size() >= 2 && options[0] == printedByOption() ? options[1] : "";
}

// A printing mode whose text may have fewer axioms than the input: only a
// refutation of it says something of the input.
inline bool printsASelection(const std::string& mode) { return mode == "axiom_selection"; }

// A printing mode whose clauses hold no sorts.
inline bool printsUntyped(const std::string& mode) { return mode == "clausify"; }

inline std::string shellQuoted(const std::string& s)
{
  std::string q = "'";
  for (char c : s) {
    q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return q + "'";
}

// The command line of a run of zelmarn on a file: zelmarn itself, or for a
// round trip a shell that prints the problem beside `scratch` and solves
// the printed text (a printing that fails leaves its own message as the
// output).
inline std::vector<std::string> zelmarnArgv(const std::string& zelmarn, const std::vector<std::string>& options,
                                           bool smtlib, const std::string& file, const std::string& scratch)
{
  std::string mode = printedByOf(options);
  if (mode.empty()) {
    std::vector<std::string> argv = {zelmarn};
    argv.insert(argv.end(), options.begin(), options.end());
    if (smtlib) {
      argv.insert(argv.end(), {"--input_syntax", "smtlib2"});
    }
    argv.push_back(file);
    return argv;
  }
  std::string z = shellQuoted(zelmarn);
  std::string printed = shellQuoted(scratch + ".printed.p");
  std::string solve;
  for (size_t i = 2; i < options.size(); i++) {
    solve += " " + shellQuoted(options[i]);
  }
  std::string solved = shellQuoted(scratch + ".solved");
  std::string solvedErr = shellQuoted(scratch + ".solved.err");
  std::string weaker = printsASelection(mode) ? "true" : "grep -q '^% This text is weaker than the input' " + printed;
  std::string stronger = "grep -q '^% This text is stronger than the input' " + printed;
  // a refusal of an untyped text of a typed problem (one that declares
  // typed symbols or says what it loses) says nothing
  std::string refusable =
      printsUntyped(mode) ? "grep -q -e '^tff(' -e '^% This text is .* its cnf clauses hold no sorts' " + printed
                          : "false";
  std::string script =
      z + " --mode " + shellQuoted(mode) + (smtlib ? " --input_syntax smtlib2 " : " ") + shellQuoted(file) + " > " +
      printed + " 2>/dev/null || { cat " + printed + "; exit 0; }; " + z + solve + " " + printed + " > " + solved +
      " 2> " + solvedErr + "; if [ $? = 4 ] && " + refusable + "; then exit 0; fi; cat " + solvedErr + " >&2; if " +
      weaker + "; then sed -i '/SZS status \\(Satisfiable\\|CounterSatisfiable\\)/d' " + solved + "; fi; if " +
      stronger + "; then sed -i '/SZS status \\(Unsatisfiable\\|Theorem\\|ContradictoryAxioms\\)/d' " + solved +
      "; fi; sed '/SZS output start FiniteModel/,/SZS output end FiniteModel/d' " + solved;
  return {"/bin/sh", "-c", script};
}

} // namespace TestSupport

#endif
