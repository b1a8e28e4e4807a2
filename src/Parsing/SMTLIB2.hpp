/*
 * SMTLIB2: reads an SMT-LIB 2 script into formula units. It declares the
 * script's sorts and symbols in the sort table and the signature, makes one
 * formula unit per "assert", "assert-not" and "define-fun", and records the
 * logic of "set-logic". Reading ends at the first "check-sat".
 *
 * The whole input is first read into an s-expression tree (so a lexical or
 * parenthesis error stops the run before any command), then the commands
 * are walked one by one. Sort expressions and terms are evaluated on
 * explicit work stacks, never by recursion, so nesting depth costs memory
 * and not call depth; but the stages after reading recurse on if-then-else,
 * let and formula terms, so a unit nesting those more than 2000 levels deep
 * is refused here with a user error. Several operations keep their scratch
 * stacks in function-local statics: no two readers may be active at once.
 *
 * A bar-quoted symbol is the symbol of its text: |x| and x are one symbol,
 * and |1| or |a b| are symbols, never a numeral. The signature keeps a
 * name as the text of a TPTP quoted word (' and \ escaped), so that what
 * is printed reads back.
 */
#ifndef PARSING_SMTLIB2_HPP
#define PARSING_SMTLIB2_HPP

#include <istream>
#include <utility>

#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/List.hpp"
#include "Runtime/NameArray.hpp"
#include "Runtime/ScopedMap.hpp"
#include "Runtime/Set.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"
#include "Shell/Input/LispParser.hpp"

namespace Kernel {
class Formula;
class Unit;
} // namespace Kernel

namespace Shell {
class Options;
class TermAlgebra;
class TermAlgebraConstructor;
} // namespace Shell

namespace Parse {

// The logics by their place in the reader's logic table; SMT_UNDEFINED
// means that no logic was set.
enum SmtlibLogic : unsigned {
  SMT_ALIA, SMT_ALL, SMT_AUFDTLIA, SMT_AUFDTLIRA, SMT_AUFDTNIRA, SMT_AUFLIA, SMT_AUFLIRA, SMT_AUFNIA,
  SMT_AUFNIRA, SMT_BV, SMT_LIA, SMT_LRA, SMT_NIA, SMT_NRA, SMT_QF_ABV, SMT_QF_ALIA, SMT_QF_ANIA,
  SMT_QF_AUFBV, SMT_QF_AUFLIA, SMT_QF_AUFNIA, SMT_QF_AX, SMT_QF_BV, SMT_QF_IDL, SMT_QF_LIA, SMT_QF_LIRA,
  SMT_QF_LRA, SMT_QF_NIA, SMT_QF_NIRA, SMT_QF_NRA, SMT_QF_RDL, SMT_QF_UF, SMT_QF_UFBV, SMT_QF_UFIDL,
  SMT_QF_UFLIA, SMT_QF_UFLRA, SMT_QF_UFNIA, SMT_QF_UFNRA, SMT_UF, SMT_UFBV, SMT_UFDT, SMT_UFDTLIA,
  SMT_UFDTLIRA, SMT_UFDTNIA, SMT_UFDTNIRA, SMT_UFIDL, SMT_UFLIA, SMT_UFLRA, SMT_UFNIA,
  SMT_UNDEFINED
};

class SMTLIB2 {
public:
  typedef Shell::LispParser::Expression Expression;
  typedef Shell::LispParser::EList EList;

  // ---- reading a script
  // The options are neither kept nor read.
  explicit SMTLIB2(const Shell::Options& opts);
  ~SMTLIB2();
  SMTLIB2(const SMTLIB2&) = delete;
  SMTLIB2& operator=(const SMTLIB2&) = delete;

  void parse(std::istream& in);
  // The command loop over the top-level expressions.
  void readBenchmark(EList* commands);

  // ---- the result
  // The units, the last command's first.
  Lib::List<Kernel::Unit*>* getFormulas() const { return _formulaUnits; }
  SmtlibLogic getLogic() const { return _logic; }
  bool realNumerals() const { return _realNumerals; }
  const vstring& infoStatus() const { return _infoStatus; }
  const vstring& infoSource() const { return _infoSource; }

  // ---- the fixed name tables (ascending byte order)
  static const char* const s_smtlibLogicNameStrings[];
  static const char* const s_builtInSortNameStrings[];
  static const char* const s_formulaSymbolNameStrings[];
  static const char* const s_termSymbolNameStrings[];

  enum BuiltInSorts : unsigned { BS_ARRAY, BS_BOOL, BS_INT, BS_REAL, BS_INVALID };
  enum FormulaSymbol : unsigned {
    FS_LESS, FS_LESS_EQ, FS_EQ, FS_IMPLIES, FS_GREATER, FS_GREATER_EQ, FS_AND, FS_DISTINCT, FS_EXISTS,
    FS_FALSE, FS_FORALL, FS_IS_INT, FS_NOT, FS_OR, FS_TRUE, FS_XOR, FS_USER_PRED_SYMBOL
  };
  enum TermSymbol : unsigned {
    TS_MULTIPLY, TS_PLUS, TS_MINUS, TS_DIVIDE, TS_ABS, TS_DIV, TS_ITE, TS_LET, TS_MOD, TS_SELECT, TS_STORE,
    TS_TO_INT, TS_TO_REAL, TS_USER_FUNCTION
  };

  static SmtlibLogic getLogicFromString(const vstring& name);
  static BuiltInSorts getBuiltInSortFromString(const vstring& name);
  static FormulaSymbol getBuiltInFormulaSymbol(const vstring& name);
  static TermSymbol getBuiltInTermSymbol(const vstring& name);

private:
  // ---- helper structures
  struct SortDefinition {
    EList* params = nullptr; // parameter atoms, in the tree
    Expression* body = nullptr;
  };
  // (symbol number, is a function; false: a predicate)
  typedef std::pair<unsigned, bool> DeclaredFunction;
  // a bound name: the term standing for it and its sort
  typedef Lib::DHMap<vstring, std::pair<Kernel::TermList, unsigned>> TermLookup;

  // One translated expression. The separator (a formula result with no
  // formula and sort 0) marks where an application's arguments start on
  // the result stack; no real result equals it.
  struct ParseResult {
    ParseResult() : sort(0), formula(true), frm(nullptr) {}
    ParseResult(unsigned s, Kernel::TermList t) : sort(s), formula(false), frm(nullptr), trm(t) {}
    explicit ParseResult(Kernel::Formula* f) : sort(Kernel::Sorts::SRT_BOOL), formula(true), frm(f) {}

    bool isSeparator() const { return formula && !frm && sort == 0; }
    // False when a term is not of the boolean sort.
    bool asFormula(Kernel::Formula*& out) const;
    // A formula becomes its formula-as-term, of the boolean sort; returns the sort.
    unsigned asTerm(Kernel::TermList& out) const;

    unsigned sort;
    bool formula;
    Kernel::Formula* frm;
    Kernel::TermList trm;
  };

  enum ParseOperation : unsigned { OP_PARSE, OP_APPLY, OP_CHECK_ARITY, OP_LET_BIND, OP_LET_END, OP_ANNOTATION_END };
  enum SortParseOperation : unsigned { SORT_OP_PARSE, SORT_OP_POP_PARAMS, SORT_OP_CHECK_ARITY };

  // ---- commands
  void readLogic(const vstring& name);
  void readReset(const Expression* command);
  void readDeclareSort(const vstring& name, const vstring& arity);
  void readDefineSort(const vstring& name, EList* params, Expression* body);
  void readDeclareDatatypes(EList* declarations, EList* definitions, bool codatatype);
  void checkWellFounded(const Lib::Stack<Shell::TermAlgebra*>& algebras, const Lib::Stack<unsigned>& sorts,
                        const Lib::Stack<vstring>& sortNames);
  void readDeclareFun(const vstring& name, EList* argList, Expression* resultSort);
  void readDefineFun(const vstring& name, EList* params, Expression* resultSort, Expression* body);
  // a unit of the problem, from the expression source
  void addAssumption(Kernel::Formula* f, const Expression* source);
  void readAssert(Expression* expression);
  void readAssertNot(Expression* expression);
  void colorSymbol(const vstring& name, unsigned colour);

  // ---- sorts and datatypes
  bool isAlreadyKnownSortSymbol(const vstring& name);
  unsigned declareSort(Expression* sExpr);
  Shell::TermAlgebraConstructor* buildTermAlgebraConstructor(const vstring& name, unsigned sort,
                                                             const Lib::Stack<vstring>& selectorNames,
                                                             const Lib::Stack<unsigned>& selectorSorts);

  // ---- declared symbols
  bool isAlreadyKnownFunctionSymbol(const vstring& name);
  DeclaredFunction declareFunctionOrPredicate(const vstring& name, unsigned resultSort,
                                              const Lib::Stack<unsigned>& argSorts);

  // ---- terms and formulas
  ParseResult parseTermOrFormula(Expression* body);
  void parseLetBegin(Expression* exp);
  void parseLetPrepareLookup(Expression* exp);
  void parseLetEnd(Expression* exp);
  void parseQuantBegin(Expression* exp);
  void parseAnnotatedTerm(Expression* exp);
  void parseAnnotationEnd(Expression* exp);
  void parseRankedFunctionApplication(Expression* exp);
  void applyQuantifier(bool universal, Expression* exp);

  bool parseAsScopeLookup(const vstring& id);
  bool parseAsSpecConstant(const vstring& id);
  bool parseAsUserDefinedSymbol(const vstring& id, Expression* exp);
  bool parseAsBuiltinFormulaSymbol(const vstring& id, Expression* exp);
  bool parseAsBuiltinTermSymbol(const vstring& id, Expression* exp);

  // Takes the top result unless the stack is empty or its top is the separator.
  bool takeArgument(ParseResult& res);
  [[noreturn]] static void complainAboutArgShortageOrWrongSorts(const vstring& kind, const Expression* exp);

  static Kernel::Theory::Interpretation getFormulaSymbolInterpretation(FormulaSymbol fs, unsigned sort);
  static Kernel::Theory::Interpretation getTermSymbolInterpretation(TermSymbol ts, unsigned sort);
  static Kernel::Theory::Interpretation getUnaryMinusInterpretation(unsigned sort);

  // The name of a symbol atom, without its bars; a numeral, keyword,
  // string or unquoted reserved word is refused.
  static vstring symbolOf(const Expression* atom);
  static vstring readSymbol(Shell::LispListReader& rdr);
  // the warning that the commands after this one are not read
  static void warnSkippingRest(const char* command);

  // " in line " and the line of the command being read; empty before any.
  vstring commandLine() const;
  // The next element of a command or form that must have one.
  static Expression* readRequired(Shell::LispListReader& rdr, const Expression* whole, const char* what);

  // ---- reader state
  bool _logicSeen;
  SmtlibLogic _logic;
  bool _realNumerals; // integer numerals are read as reals
  vstring _infoStatus;
  vstring _infoSource;
  // State that outlives a "reset": datatypes and colours mark symbols of
  // the process-wide signature, which no reset can take back.
  bool _signatureMarked;
  int _commandLine; // where the command being read begins, for messages

  Lib::DHMap<vstring, unsigned> _sortArities;
  Lib::DHMap<vstring, SortDefinition> _sortDefs;
  Lib::DHMap<vstring, DeclaredFunction> _funcDecls;

  // ---- translation state; all three stacks are empty between commands
  unsigned _nextVarNumber; // starts at 0 in every formula
  Lib::Stack<TermLookup*> _scopeStack; // innermost on top; owned
  // the names of the open scopes, each to its innermost binding, so that
  // a lookup costs the same under any nesting of lets and binders
  Lib::ScopedMap<vstring, std::pair<Kernel::TermList, unsigned>> _scopeBindings;
  void pushScope(TermLookup* lookup);
  TermLookup* popScope();
  Lib::Stack<ParseResult> _resultStack;
  Lib::Stack<std::pair<ParseOperation, Expression*>> _todoStack;

  // ---- work areas, kept between calls and left empty by their users
  // declareSort: what is left to read, the sorts read, and the parameters
  // (owned) and names of the sort definitions being expanded
  Lib::Stack<std::pair<SortParseOperation, Expression*>> _sortTodo;
  Lib::Stack<unsigned> _sortResults;
  Lib::Stack<Lib::DHMap<vstring, unsigned>*> _sortLookups;
  Lib::Stack<vstring> _sortForbidden;
  // the arguments of the one application being built from the result stack
  Lib::Stack<Kernel::TermList> _termArgs;
  Lib::Stack<Kernel::Formula*> _formulaArgs;
  Lib::Stack<ParseResult> _chainArgs; // chained comparisons

  Lib::List<Kernel::Unit*>* _formulaUnits; // newest first
  Lib::Set<vstring> _overflowNames; // numerals too large for the number types
};

} // namespace Parse

#endif
