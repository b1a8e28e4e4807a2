/*
 * DIMACS: reading and writing propositional problems in the DIMACS CNF
 * format; stateless operations only.
 *
 * The reader is lenient where the format's users are: comments before the
 * problem line, clauses spread over lines in any way, declared counts that
 * differ from what was read (a warning). The problem line itself must be
 * "p cnf V C" on a line of its own.
 * Bad input ends the reading with ParseErrorException, whose first printed
 * line is "Cannot open file." or "Invalid input." and whose second, when
 * the place is known, names the line and what was wrong there (for a file
 * that does not open, its name and why). A read is
 * whole or nothing: the clauses of a failed read are freed.
 *
 * The writers print the problem line "p cnf V  N" (two spaces) with V the
 * largest variable written and N the number of clause lines, then the
 * clauses, so that what is written reads back, here and in other solvers.
 */
#ifndef SAT_DIMACS_HPP
#define SAT_DIMACS_HPP

#include <istream>
#include <ostream>

#include "Kernel/Clause.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Hash.hpp"
#include "Runtime/MapToLIFO.hpp"
#include "Runtime/VString.hpp"
#include "SAT/SATClause.hpp"

namespace Kernel {
class Clause;
} // namespace Kernel

namespace SAT {

class DIMACS {
public:
  class ParseErrorException : public Lib::UserErrorException {
  public:
    // line 0: the place is not known
    ParseErrorException(const vstring& message, unsigned line, const vstring& detail)
        : Lib::UserErrorException(message), _line(line), _detail(detail)
    {
    }
    void cry(std::ostream& out) const override;
    unsigned line() const { return _line; }
    const vstring& detail() const { return _detail; }

  private:
    unsigned _line;
    vstring _detail;
  };

  // Keyed by the clause's number rather than its address, so that the
  // map's key order, and with it the grounded text, is the same every run.
  struct ClauseNumberHash {
    static unsigned hash(Kernel::Clause* c) { return c->number(); }
  };
  struct ClauseNumberHash2 {
    static unsigned hash(Kernel::Clause* c) { return Lib::Hash::hash(c->number()); }
  };
  using GroundedClauses = Lib::MapToLIFO<Kernel::Clause*, SATClause*, ClauseNumberHash, ClauseNumberHash2>;

  // ---- reading
  // The clauses of the named file (standard input for null), the last clause
  // of the input first; null for none. maxVar receives the largest variable
  // read, 0 for none. The caller owns the cells and the clauses. Declared
  // counts that differ from those read are warned about through the
  // environment's output.
  static SATClauseList* parse(const char* fileName, unsigned& maxVar);
  static SATClauseList* parse(std::istream& in, unsigned& maxVar);

  // ---- writing
  // The problem line and the clauses in list order.
  static void outputProblem(SATClauseList* clauses, std::ostream& out);
  // The problem line, the clauses key by key in the map's order (each key's
  // newest first). The text does not depend on the naming.
  static void outputGroundedProblem(const GroundedClauses& clauses, SATClause::NamingContext& context, std::ostream& out);

  // ---- counting
  // Consumes the iterator.
  static void getStats(SATClauseIterator clauses, unsigned& clauseCnt, unsigned& maxVar);
};

} // namespace SAT

#endif
