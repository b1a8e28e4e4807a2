/*
 * LaTeXFile: the file that option latex_output names, and the problem
 * documents written into it. A file the user asked for and cannot get is a
 * user error naming it, never a quiet success: the problem modes open it
 * before they print anything, and a proof attempt checks it before the
 * search, without touching what the file holds.
 *
 * The problem documents number the units of a problem in one two-column
 * array, a rendering longer than 80 characters continued on further rows.
 */
#ifndef SHELL_LATEXFILE_HPP
#define SHELL_LATEXFILE_HPP

#include <memory>
#include <ostream>

#include "Runtime/DescriptorOutBuf.hpp"
#include "Runtime/VString.hpp"

namespace Inferences {
class CompositeISE;
}

namespace Kernel {
class Problem;
class Unit;
} // namespace Kernel

namespace Shell {

class LaTeX;

class LaTeXFile {
public:
  // Opens name for writing, replacing its contents.
  explicit LaTeXFile(const vstring& name);
  ~LaTeXFile();
  LaTeXFile(const LaTeXFile&) = delete;
  LaTeXFile& operator=(const LaTeXFile&) = delete;
  std::ostream& stream() { return _out; }
  // A user error, with the reason, when any write failed.
  void close();

  // A user error when name could not be written. Neither truncates an
  // existing file nor leaves a new one behind.
  static void checkWritable(const vstring& name);

private:
  vstring _name;
  int _fd;        // -1 once closed
  int _openErrno; // why the file did not open
  std::unique_ptr<char[]> _chars;
  Lib::DescriptorOutBuf _buf;
  std::ostream _out;
};

// The proof document of the refutation, in the file fileName.
void outputRefutationToLaTeX(const vstring& fileName, Kernel::Unit* refutation);

// What the clausify mode does to each clause before it shows it: repeated
// literals removed, then tautologies (equational ones too) deleted, then
// trivial inequalities removed.
void addClausifySimplifications(Inferences::CompositeISE& simplifier);

// The document of every unit of the problem, numbered from 0.
void outputProblemToLaTeX(std::ostream& out, Kernel::Problem& problem);
// The document of the problem's clauses as clausify shows them, numbered
// from 0 over the clauses that survive the simplifications.
void outputClausesToLaTeX(std::ostream& out, Kernel::Problem& problem);
// One row: number, " & ", the rendering, broken at the first blank after
// every 80 characters.
void outputUnitToLaTeX(const LaTeX& latex, std::ostream& out, Kernel::Unit* unit, unsigned number);

} // namespace Shell

#endif
