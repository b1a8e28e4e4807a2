/*
 * Produces LaTeX documents: the proof of a refutation in a file of its own, and a problem's units
 * or simplified clauses on a stream. The LaTeX class renders the text; the code here adds the
 * heading and an array with one numbered row per unit. LaTeXFile owns the descriptor and buffers
 * what is streamed into it, so a caller has to reach close() to learn of a failed write; the
 * destructor reports nothing.
 */
#include "Shell/Output/LaTeXFile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Inferences/DuplicateLiteralRemovalISE.hpp"
#include "Inferences/InferenceEngine.hpp"
#include "Inferences/TautologyDeletionISE.hpp"
#include "Inferences/TrivialInequalitiesRemovalISE.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Shell/Output/LaTeX.hpp"
#include "Shell/Options/Options.hpp"

using namespace Kernel;

namespace Shell {

// ---------------------------------------------------------------- the file

namespace {
constexpr size_t LATEX_BUFFER = 1 << 16;
} // namespace

// The initialisers rely on the member order: errno is saved straight after open, before the
// allocation can change it, and _buf needs both _chars and _fd. The destructor does not run when
// the body throws, but then there is no descriptor to close.
LaTeXFile::LaTeXFile(const vstring& name)
    : _name(name), _fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)),
      _openErrno(_fd < 0 ? errno : 0), _chars(new char[LATEX_BUFFER]), _buf(_chars.get(), LATEX_BUFFER, _fd), _out(&_buf)
{
  if (_fd < 0) {
    throw Lib::UserErrorException("Cannot open the LaTeX output file: ", name, ": ", std::strerror(_openErrno));
  }
}

LaTeXFile::~LaTeXFile()
{
  if (_fd >= 0) {
    // not closed on the way out of an error: what was written stays
    _out.flush();
    ::close(_fd);
  }
}

void LaTeXFile::close()
{
  _out.flush();
  int err = _buf.error();
  // The descriptor is closed even after a failed flush, and the first error wins: errno from close
  // counts only when no write failed before it.
  if (::close(_fd) != 0 && err == 0) {
    err = errno;
  }
  // Set before the throw, so that the destructor does not close the descriptor a second time.
  _fd = -1;
  if (err != 0) {
    throw Lib::UserErrorException("Cannot write the LaTeX output file: ", _name, ": ", std::strerror(err));
  }
}

void LaTeXFile::checkWritable(const vstring& name)
{
  // an existing file is opened for appending, which leaves it as it is;
  // a missing one is created exclusively and removed again
  int fd = ::open(name.c_str(), O_WRONLY | O_APPEND);
  bool created = false;
  if (fd < 0 && errno == ENOENT) {
    // O_EXCL makes sure that the file unlinked below is one this call created.
    fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    created = fd >= 0;
  }
  if (fd < 0) {
    throw Lib::UserErrorException("Cannot open the LaTeX output file: ", name, ": ", std::strerror(errno));
  }
  ::close(fd);
  if (created) {
    ::unlink(name.c_str());
  }
}

void outputRefutationToLaTeX(const vstring& fileName, Unit* refutation)
{
  LaTeXFile file(fileName);
  file.stream() << LaTeX().refutationToString(refutation);
  file.close();
}

// ---------------------------------------------------------------- problem documents

void addClausifySimplifications(Inferences::CompositeISE& simplifier)
{
  // the front runs first, and tautology deletion needs distinct literals
  simplifier.addFront(new Inferences::TrivialInequalitiesRemovalISE());
  simplifier.addFront(new Inferences::TautologyDeletionISE(true));
  simplifier.addFront(new Inferences::DuplicateLiteralRemovalISE());
}

namespace {

void beginDocument(std::ostream& out)
{
  out << LaTeX::header() << "\n";
  out << "\\section{Problem " << LaTeX::escape(Lib::env.options->problemName()) << "}\n";
  out << "\\[\n\\begin{array}{ll}\n";
}

void endDocument(std::ostream& out) { out << "\\end{array}\n\\]" << LaTeX::footer() << "\n"; }

} // namespace

void outputProblemToLaTeX(std::ostream& out, Problem& problem)
{
  LaTeX latex;
  beginDocument(out);
  unsigned number = 0;
  for (UnitList* cell = problem.units(); cell; cell = cell->tail()) {
    outputUnitToLaTeX(latex, out, cell->head(), number++);
  }
  endDocument(out);
}

void outputClausesToLaTeX(std::ostream& out, Problem& problem)
{
  Inferences::CompositeISE simplifier;
  addClausifySimplifications(simplifier);
  LaTeX latex;
  beginDocument(out);
  unsigned number = 0;
  Lib::VirtualIterator<Clause*> clauses = problem.clauseIterator();
  while (clauses.hasNext()) {
    Clause* c = simplifier.simplify(clauses.next());
    // A clause the simplifier deletes comes back as null and uses up no number.
    if (c) {
      outputUnitToLaTeX(latex, out, c, number++);
    }
  }
  endDocument(out);
}

void outputUnitToLaTeX(const LaTeX& latex, std::ostream& out, Unit* unit, unsigned number)
{
  vstring text = latex.toString(unit);
  out << number << " & ";
  unsigned written = 0;
  for (char c : text) {
    out << c;
    written++;
    // The count includes the blank itself: a blank that is the 81st character of a row breaks it,
    // one that is the 80th does not.
    if (written > 80 && c == ' ') {
      out << "\\\\ \n & ~~~~~";
      written = 0;
    }
  }
  out << "\\\\\n";
  out.flush();
}

} // namespace Shell
