/*
 * OutputConventions: how every layer decides whether, and with which line
 * prefix, it may print, and the one-line status reports of the
 * benchmark-runner output mode. They read only the options object, so they
 * sit in the Config layer, where the kernel, the SAT solvers, the readers
 * and the proof loops can ask them.
 *
 * Also here the few process-wide flags of the result printer that the
 * proof loops and model builders set (UIHelper reads them and names them
 * as its own), and the version banner the statistics print.
 */
#ifndef SHELL_OPTIONS_OUTPUTCONVENTIONS_HPP
#define SHELL_OPTIONS_OUTPUTCONVENTIONS_HPP

#include <ostream>

namespace Shell {

// Ordinary progress text, warnings and diagnostics are printed only when true.
bool outputAllowed(bool debug = false);
bool szsOutputMode();
// SMT-COMP output: standard output holds the answer word and nothing else.
bool smtcompOutputMode();
// "% " in SZS output mode, with "(pid)" after it when cores is not 1.
std::ostream& addCommentSignForSZS(std::ostream& out);
// Whether a warning goes to standard error because standard output carries
// a problem that a reader takes again (clausify, tclausify, output, the
// preprocess modes, axiom_selection, grounding) or smtcomp's answer alone:
// always under grounding, whose DIMACS has no comment after its problem
// line, and smtcomp, and in the TPTP modes unless the line is a TPTP
// comment.
bool warningToStandardError(bool tptpComment);

// The one-line outcome report of the benchmark-runner output mode.
void reportBriselStatus(char status);
void reportBriselFail();

// "Zelmarn <release> (commit <hash> on <date>)".
const char* versionBanner();

// Process-wide flags of the result printer (a forked worker has its own copy).
struct OutputFlags {
  // the problem read has a conjecture
  static bool s_haveConjecture;
  // the refutation uses the conjecture; cleared by the proof loop otherwise
  static bool s_proofHasConjecture;
  // a model builder has printed the satisfiable status line itself
  static bool satisfiableStatusWasAlreadyOutput;
  // the parent of portfolio workers: its time-limit report prints the
  // timeout status instead of the statistics
  static bool portfolioParent;
  // a worker forked by a schedule: its failures are the parent's to sum up
  static bool portfolioWorker;
};

} // namespace Shell

#endif
