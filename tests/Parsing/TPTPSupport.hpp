/*
 * What the TPTP reader's tests share: a fixture that reads a text
 * with a fresh signature and prints the units it produced, and the outcome
 * of a failed read as the user sees it.
 */
#ifndef TESTS_PARSING_TPTPSUPPORT_HPP
#define TESTS_PARSING_TPTPSUPPORT_HPP

#include <sstream>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Sorts.hpp"
#include "Runtime/Environment.hpp"
#include "Kernel/Unit.hpp"
#include "Parsing/TPTP.hpp"
#include "Runtime/Exception.hpp"
#include "Support/FreshTables.hpp"
#include "Support/UnitFixture.hpp"

namespace TestSupport {

class TPTPFixture : public UnitFixture {
protected:
  // A formula with its members in list order and every operand that is
  // not atomic in parentheses, so that tests see the reader's grouping.
  static std::string show(const Kernel::Formula* f, bool top = true)
  {
    using namespace Kernel;
    std::string res;
    switch (f->connective()) {
    case LITERAL: return f->literal()->toString().c_str();
    case AND:
    case OR:
      for (FormulaList* l = f->args(); l; l = l->tail()) {
        res += (l == f->args() ? "" : f->connective() == AND ? " & " : " | ") + show(l->head(), false);
      }
      break;
    case IMP:
    case IFF:
    case XOR:
      res = show(f->left(), false) + " " + Formula::toString(f->connective()).c_str() + " " + show(f->right(), false);
      break;
    case NOT: return "~" + show(f->uarg(), false);
    case FORALL:
    case EXISTS: {
      res = std::string(f->connective() == FORALL ? "! [" : "? [");
      SList* s = f->sorts();
      for (VList* v = f->vars(); v; v = v->tail()) {
        res += (v == f->vars() ? "" : ",") + std::string("X") + std::to_string(v->head());
        if (s) {
          if (s->head() != Sorts::SRT_DEFAULT) {
            res += std::string(" : ") + Lib::env.sorts->sortName(s->head()).c_str();
          }
          s = s->tail();
        }
      }
      res += "] : " + show(f->qarg(), false);
      break;
    }
    case BOOL_TERM: return f->getBooleanTerm().toString().c_str();
    default: return Formula::toString(f).c_str();
    }
    return top ? res : "(" + res + ")";
  }

  // The text of a unit: a clause's literals, or a formula.
  static std::string text(Kernel::Unit* u)
  {
    if (u->isClause()) {
      return std::string(u->asClause()->literalsOnlyToString().c_str());
    }
    return show(u->asFormulaUnit()->formula());
  }

  static std::vector<Kernel::Unit*> unitsOf(Parse::TPTP& p)
  {
    std::vector<Kernel::Unit*> res;
    for (Lib::List<Kernel::Unit*>* l = p.units(); l; l = l->tail()) {
      res.push_back(l->head());
    }
    return res;
  }

  // Parses, turning the program's errors into test failures.
  static void parse(Parse::TPTP& p)
  {
    try {
      p.parse();
    } catch (Parse::TPTP::ParseErrorException& e) {
      std::ostringstream out;
      e.cry(out);
      ADD_FAILURE() << out.str();
    } catch (Lib::Exception& e) {
      ADD_FAILURE() << "line " << p.lineNumber() << ": " << e.msg();
    }
  }

  // Reads the input, which must be valid; the texts of its units.
  std::vector<std::string> read(const std::string& input)
  {
    std::istringstream in(input);
    Parse::TPTP p(in);
    parse(p);
    conjecture = p.containsConjecture();
    std::vector<std::string> res;
    for (Kernel::Unit* u : unitsOf(p)) {
      res.push_back(text(u));
    }
    return res;
  }

  // The single unit of a valid input.
  std::string one(const std::string& input)
  {
    std::vector<std::string> all = read(input);
    EXPECT_EQ(1u, all.size()) << input;
    return all.empty() ? std::string() : all[0];
  }

  // What the user is told about an invalid input: a parse error prints
  // itself, a user error is reported with the reader's line, as the input
  // reader reports it. Empty when the input was read. Each input is read
  // with tables of its own.
  static std::string error(const std::string& input)
  {
    FreshTables tables;
    std::istringstream in(input);
    Parse::TPTP p(in);
    try {
      p.parse();
    } catch (Parse::TPTP::ParseErrorException& e) {
      std::ostringstream out;
      e.cry(out);
      return out.str();
    } catch (Lib::UserErrorException& e) {
      // as the input reader reports it
      std::ostringstream out;
      Parse::TPTP::ParseErrorException(e.msg(), p.lineNumber(), p.fileName()).cry(out);
      return out.str();
    }
    return "";
  }

  bool conjecture = false;
};

} // namespace TestSupport

#endif
