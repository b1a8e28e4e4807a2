/*
 * TPTP: the reader of problems in the TPTP language (cnf, fof, tff and thf
 * units, include directives and the program's own zelmarn directive). It
 * turns one input stream, with the files it includes, into a list of units
 * and adds the sorts and symbols it meets to the signature.
 *
 * The design choice a reader must know: the reader never recurses on the
 * call stack. Every piece of grammar is a procedure run for one State; it
 * consumes a token or two, leaves values on the typed value stacks below and
 * pushes the states that are to run next (the state to run first is pushed
 * last). parse() pops and runs states until the state stack is empty, so a
 * formula nested a million levels deep costs stack entries, not frames.
 * The stages after reading do recurse on $ite, $let and formula terms, so a
 * unit nesting those past the limit of NestingLimit is refused.
 *
 * The files: TPTP.cpp holds the object, the driver, the tokenizer, the unit
 * level, includes, the directive and annotations; TPTPFormulas.cpp the
 * formulas, terms and equality; TPTPTypes.cpp types, sorts, symbols,
 * numerals and let-bindings.
 */
#ifndef PARSE_TPTP_HPP
#define PARSE_TPTP_HPP

#include <istream>
#include <memory>
#include <utility>

#include "Kernel/Formula.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Array.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/IntNameTable.hpp"
#include "Runtime/List.hpp"
#include "Runtime/ScopedMap.hpp"
#include "Runtime/Set.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"

namespace Kernel {
class Unit;
class OperatorType;
} // namespace Kernel

namespace Parse {

class TPTP {
public:
  // ---- tokens
  enum Tag {
    TAG_EOF,
    TAG_NAME,
    TAG_VARIABLE,
    TAG_LPAREN,
    TAG_RPAREN,
    TAG_LBRACKET,
    TAG_RBRACKET,
    TAG_COMMA,
    TAG_COLON,
    TAG_NOT,
    TAG_AND,
    TAG_EQUAL,
    TAG_STRING,
    TAG_NOT_EQUAL,
    TAG_FORALL,
    TAG_EXISTS,
    TAG_DOUBLE_QUESTION,
    TAG_DOUBLE_BANG,
    TAG_IMPLY,
    TAG_XOR,
    TAG_IFF,
    TAG_REVERSE_IMPLY,
    TAG_DOT,
    TAG_REAL,
    TAG_RATIONAL,
    TAG_INTEGER,
    TAG_OR,
    TAG_ASSIGN,
    TAG_CARET,
    TAG_AT,
    TAG_STAR,
    TAG_PLUS,
    TAG_ARROW,
    TAG_DOUBLE_LESS,
    TAG_NOR,
    TAG_NAND,
    TAG_SEQUENT,
    TAG_BANG_GREATER,
    TAG_QUESTION_STAR,
    TAG_AT_PLUS,
    TAG_AT_MINUS,
    TAG_TRUE,
    TAG_FALSE,
    TAG_TTYPE,
    TAG_BOOL_TYPE,
    TAG_INDIVIDUAL_TYPE,
    TAG_INTEGER_TYPE,
    TAG_RATIONAL_TYPE,
    TAG_REAL_TYPE,
    TAG_TUPLE,
    TAG_THEORY_FUNCTION,
    TAG_THEORY_SORT,
    TAG_FOT,
    TAG_FOF,
    TAG_TFF,
    TAG_THF,
    TAG_DOUBLE_DOLLAR_WORD,
    TAG_ITE,
    TAG_LET
  };

  struct Token {
    Tag tag = TAG_EOF;
    int start = 0;   // character position of the first character
    vstring content; // names, variables, strings, numerals and $ words
    // The printed form of the tag or, when it has none, the content.
    vstring toString() const;
  };

  // ---- the states of the grammar, each run by one procedure
  enum State {
    UNIT_LIST,
    CNF,
    FOF,
    ZELMARN,
    FORMULA,
    END_FOF,
    SIMPLE_FORMULA,
    END_FORMULA,
    FORMULA_INSIDE_TERM,
    TERM_INFIX,
    END_FORMULA_INSIDE_TERM,
    END_TERM_AS_FORMULA,
    VAR_LIST,
    FUN_APP,
    FORMULA_INFIX,
    ARGS,
    TERM,
    END_TERM,
    TAG,
    INCLUDE,
    END_EQUALITY,
    TFF,
    THF,
    TYPE,
    END_TFF,
    END_TYPE,
    SIMPLE_TYPE,
    UNBIND_VARIABLES,
    END_ITE,
    END_TUPLE,
    END_ARGS,
    MID_EQUALITY,
    END_LET,
    LET_TYPE,
    END_LET_TYPES,
    DEFINITION,
    MID_DEFINITION,
    END_DEFINITION,
    SYMBOL_DEFINITION,
    TUPLE_DEFINITION,
    END_THEORY_FUNCTION,
    END_UNITARY_FORMULA
  };

  // A syntax error, with the line it was found on and, when that is not
  // the problem itself, the included file's name as its directive wrote it.
  // The message of the base class stays empty; cry() prints this class's own.
  class ParseErrorException : public Lib::Exception {
  public:
    ParseErrorException(const vstring& message, unsigned line, const vstring& file = vstring());
    ParseErrorException(const vstring& message, int position, unsigned line, const vstring& file = vstring());
    ParseErrorException(const vstring& message, const Token& token, unsigned line, const vstring& file = vstring());
    void cry(std::ostream& out) const override;
    const vstring& message() const { return _message2; }
    unsigned line() const { return _line; }
    const vstring& file() const { return _file; }

  private:
    vstring _message2;
    unsigned _line;
    vstring _file;
  };

  // ---- where an input unit came from (read only when a source map is set)
  class SourceRecord {
  public:
    virtual ~SourceRecord() = default; // the caller deletes records through this type
    virtual bool isFile() = 0;
  };
  class FileSourceRecord : public SourceRecord {
  public:
    USE_ALLOCATOR(FileSourceRecord)
    FileSourceRecord(const vstring& file, const vstring& name) : fileName(file), nameInFile(name) {}
    bool isFile() override { return true; }
    vstring fileName;
    vstring nameInFile;
  };
  class InferenceSourceRecord : public SourceRecord {
  public:
    USE_ALLOCATOR(InferenceSourceRecord)
    explicit InferenceSourceRecord(const vstring& rule) : ruleName(rule) {}
    bool isFile() override { return false; }
    vstring ruleName;
    Lib::Stack<vstring> premises; // parent names in the order written
  };
  typedef Lib::DHMap<Kernel::Unit*, SourceRecord*> SourceMap;

  // ---- types being built
  enum TypeTag { TYPE_ATOMIC, TYPE_PRODUCT, TYPE_ARROW };
  class Type {
  public:
    USE_ALLOCATOR(Type)
    explicit Type(unsigned sort) : tag(TYPE_ATOMIC), sort(sort), left(nullptr), right(nullptr) {}
    Type(TypeTag t, Type* l, Type* r) : tag(t), sort(0), left(l), right(r) {}
    TypeTag tag;
    unsigned sort; // atomic types only
    Type* left;    // products and arrows only; owned
    Type* right;
  };

  enum TheoryFunction { THEORY_SELECT, THEORY_STORE };
  enum TheorySort { THEORY_ARRAY };

  // ---- let-bound symbols
  typedef std::pair<vstring, unsigned> LetSymbolName;      // name, arity
  typedef std::pair<unsigned, bool> LetSymbolReference;    // symbol, is predicate
  typedef std::pair<LetSymbolName, LetSymbolReference> LetSymbol;
  // the symbols one $let declares, a name and arity at most once
  typedef Lib::DHMap<LetSymbolName, LetSymbolReference> LetSymbols;

  typedef Lib::Set<vstring> StringSet;

  // ---- construction and configuration, before parse()
  USE_ALLOCATOR(TPTP)
  explicit TPTP(std::istream& in);
  ~TPTP();
  TPTP(const TPTP&) = delete;
  TPTP& operator=(const TPTP&) = delete;

  // A directive including exactly this file name is read but loads nothing.
  void addForbiddenInclude(vstring fileName) { _forbiddenIncludes.insert(fileName); }
  // The map and the records put into it belong to the caller.
  void setUnitSourceMap(SourceMap* map) { _unitSources = map; }
  void setDollarWordsAsNames() { _dollarWordsAsNames = true; }
  // The name of the file the stream reads, so that an include cycle through
  // it is seen and named; unset, the stream is anonymous.
  void setInputFileName(const vstring& name) { _inputFileName = name; }

  // ---- reading
  // Reads the whole input, included files too. Bad input throws a
  // ParseErrorException or a Lib::UserErrorException; a time limit passed
  // while reading ends the run with the time-limit report.
  void parse();

  // ---- results
  // The units in input order; they pass to the caller.
  Lib::List<Kernel::Unit*>* units() const { return _units; }
  bool containsConjecture() const { return _containsConjecture; }
  // The current line of the file being read, and that file's name as its
  // include directive wrote it (empty in the top-level input); still valid
  // after parse() has thrown.
  unsigned lineNumber() const { return _line; }
  const vstring& fileName() const { return _fileName; }

  // ---- input names of units, kept for the whole process in Kernel::AxiomNames
  static bool findAxiomName(const Kernel::Unit* unit, vstring& name);
  static void assignAxiomName(const Kernel::Unit* unit, vstring& name);

  static vstring toString(Tag tag);

  // ---- symbols and numerals, shared with the SMT-LIB 2 reader
  static unsigned addIntegerConstant(const vstring& text, StringSet& overflow, bool defaultSort);
  static unsigned addRationalConstant(const vstring& text, StringSet& overflow, bool defaultSort);
  static unsigned addRealConstant(const vstring& text, StringSet& overflow, bool defaultSort);
  static unsigned addUninterpretedConstant(const vstring& name, StringSet& overflow, bool& added);
  static bool findTheoryFunction(const vstring& name, TheoryFunction& fn);
  static bool isTheoryFunction(const vstring& name)
  {
    TheoryFunction fn;
    return findTheoryFunction(name, fn);
  }
  static bool isTheorySort(const vstring& name);
  static bool findInterpretedPredicate(const vstring& name, unsigned arity);

private:
  // unit tests read tokens one by one
  friend struct TPTPTestAccess;
  struct KnownSymbol;

  // ---- characters (index 0 is the next unconsumed character)
  // Called for every character, so the common case (already read) stays
  // inline. The stream is read in blocks; what is read ahead waits in the
  // buffer after _charCount.
  int getChar(int pos)
  {
    if (pos < _charCount) {
      return static_cast<unsigned char>(_charBuffer.get(static_cast<size_t>(_charStart + pos)));
    }
    return readChars(pos);
  }
  int readChars(int pos);
  void shiftChars(int n)
  {
    _charStart += n;
    _charCount -= n;
    _consumedChars += n;
  }
  const char* chars() { return &_charBuffer[static_cast<size_t>(_charStart)]; }

  // ---- tokens
  void skipWhiteSpacesAndComments();
  void readToken(Token& t);
  void readName(Token& t);
  void readReserved(Token& t);
  void readQuoted(Token& t, char quote, const char* unterminated);
  Tag readNumber(Token& t);
  int decimal(int pos);
  int positiveDecimal(int pos);
  Token& getTok(int pos)
  {
    while (_tokenCount <= pos) {
      Token& slot = _tokenBuffer[static_cast<size_t>(_tokenCount)];
      _tokenCount++;
      readToken(slot);
      if (_higherOrder != HO_NONE) {
        refuseHigherOrder(slot);
      }
    }
    return _tokenBuffer[static_cast<size_t>(pos)];
  }
  void resetToks() { _tokenCount = 0; }
  void consumeToken(Tag t);
  vstring name();
  void addTagState(Tag t)
  {
    _states.push(TAG);
    _tags.push(t);
  }

  // errors of the token level and of a token
  [[noreturn]] void errorAt(const vstring& message, int position)
  {
    throw ParseErrorException(message, position, _line, _fileName);
  }
  [[noreturn]] void errorAtToken(const vstring& message, const Token& t)
  {
    throw ParseErrorException(message, t, _line, _fileName);
  }
  [[noreturn]] void userError(const vstring& message);
  void warn(const vstring& message);
  // thf units are read as tff units; the tokens only higher-order logic has
  // are refused as they are read
  enum HigherOrderCheck { HO_NONE, HO_TYPE, HO_FORMULA };
  void refuseHigherOrder(const Token& t);
  static bool isDefinedWord(const vstring& word);

  // ---- units
  void unitList();
  void fof(bool fo);
  void tff();
  void endFof();
  void endTff();
  bool readRole(bool fofUnit);
  void include();
  void endOfInclude();
  void zelmarn();
  void checkDirectiveOption(const vstring& name, const vstring& value);

  // ---- annotations
  void annotations(std::unique_ptr<SourceRecord>* source, const char* after);
  SourceRecord* getSource();
  void skipGeneralTerm();
  void skipToRPAR();
  void skipToRBRA();
  void skipPastClosing(Tag open, Tag close, const char* missing);

  // ---- formulas
  void simpleFormula();
  void endUnitaryFormula();
  void endFormula();
  void formulaInfix();
  void varList();
  void bindVariable(int var, unsigned sort);
  void unbindVariables();
  void reduceConnective(int c, bool flag);
  Kernel::Formula* makeJunction(Kernel::Connective c, Kernel::Formula* left, Kernel::Formula* right);
  static bool higherPrecedence(int c1, int c2);
  Kernel::Formula* closeUniversally(Kernel::Formula* f);

  // ---- terms, atoms and equality
  void term();
  unsigned literalConstant(const Token& tok);
  void funApp();
  void endArgs();
  void termInfix();
  void endTerm();
  void endTermAsFormula();
  void endFormulaInsideTerm();
  void pushEquality(State leftSide);
  void midEquality();
  void endEquality();
  void endIte();
  void endTuple();
  int variableNumber(const vstring& name);
  unsigned sortOf(Kernel::TermList t);
  Kernel::Literal* createEquality(bool polarity, Kernel::TermList& left, Kernel::TermList& right);
  Kernel::Term* createFunctionApplication(const vstring& name, unsigned arity, KnownSymbol* known = nullptr);
  Kernel::Formula* createPredicateApplication(const vstring& name, unsigned arity);
  Kernel::Formula* distinctFormula(unsigned arity);
  Kernel::FormulaList* disequalities(const Kernel::TermList* constants, size_t n);
  void expandLastDistinct();
  Kernel::Formula* popFormula();

  // ---- types and sorts
  void type();
  void simpleType();
  void endType();
  unsigned readSort();
  static Kernel::OperatorType* constructOperatorType(Type* t);
  static void destroyType(Type* t);

  // ---- symbols
  unsigned addFunction(const vstring& name, int arity, bool& added, Kernel::TermList& lastArg);
  int addPredicate(const vstring& name, int arity, bool& added, Kernel::TermList& lastArg);
  unsigned addOverloadedFunction(const vstring& name, int arity, int expectedArity, bool& added,
                                 Kernel::TermList& lastArg, Kernel::Theory::Interpretation forInt,
                                 Kernel::Theory::Interpretation forRat, Kernel::Theory::Interpretation forReal);
  unsigned addOverloadedPredicate(const vstring& name, int arity, int expectedArity, bool& added,
                                  Kernel::TermList& lastArg, Kernel::Theory::Interpretation forInt,
                                  Kernel::Theory::Interpretation forRat, Kernel::Theory::Interpretation forReal);
  Kernel::Theory::Interpretation chooseOverload(const vstring& name, int arity, int expectedArity,
                                                Kernel::TermList& lastArg, Kernel::Theory::Interpretation forInt,
                                                Kernel::Theory::Interpretation forRat,
                                                Kernel::Theory::Interpretation forReal);
  void endTheoryFunction();

  // tff type declarations, so that a use at another arity or as the other
  // kind of symbol is refused whatever arity_check says
  struct DeclaredSymbol {
    bool predicate;
    unsigned arity;
    Kernel::OperatorType* type;
  };
  Lib::DHMap<vstring, DeclaredSymbol> _declaredSymbols;
  void checkDeclaredUse(const vstring& name, unsigned arity, bool asPredicate);
  vstring declaredTypeNote(const vstring& name);
  static vstring typeText(const Kernel::OperatorType* type);

  // The reader's own memory of the signature's answers, so that a symbol
  // met again is found with one lookup of its name. The signature changes
  // only through this reader while it reads, and a "no such predicate"
  // holds as long as the number of predicates has not changed.
  struct KnownSymbol {
    unsigned arity;
    int function;                  // -1: not asked yet
    int predicate;                 // -1: not known
    unsigned predicatesWhenAbsent; // predicates() when the predicate was missing; UINT_MAX: not asked
  };
  KnownSymbol& knownSymbol(const vstring& name, unsigned arity);
  struct KnownName;
  // the name's entry, or the empty cell of the table where it would go
  size_t knownNameCell(const vstring& name, unsigned hash);
  static unsigned nameHash(const vstring& name);
  // a symbol of this name made before its declaration as another kind or
  // at another arity: its arity, or -1
  int usedOtherwise(const vstring& name, unsigned arity, bool predicate);
  unsigned ordinaryFunction(const vstring& name, unsigned arity, bool& added);
  unsigned ordinaryPredicate(const vstring& name, unsigned arity, bool& added);
  bool knownPredicate(KnownSymbol& known, const vstring& name);
  Kernel::TermList constantTerm(unsigned function);

  // ---- let-bindings
  void startLet();
  void letType();
  void endLetTypes();
  void definition();
  void midDefinition();
  void symbolDefinition();
  void tupleDefinition();
  void endDefinition();
  void endLet();
  struct LetDefinition {
    LetSymbolReference symbol;
    bool tuple; // a tuple definition: symbol is the tuple functor
  };
  bool findLetSymbol(const LetSymbolName& name, LetSymbolReference& found);
  static bool findLetSymbol(const LetSymbolName& name, const LetSymbols& scope, LetSymbolReference& found);

  // ---- selection of units
  bool _containsConjecture;
  StringSet* _allowedNames;                 // owned; null keeps every unit
  Lib::Stack<StringSet*> _allowedNamesStack; // of the including files, innermost last
  StringSet _forbiddenIncludes;

  // ---- input streams
  std::istream* _in;                  // the stream being read
  Lib::Stack<std::istream*> _inputs;  // the including files' streams; non-empty inside an include
  std::istream* _topInput;            // the caller's stream, not owned
  vstring _inputFileName;             // of _topInput, when the caller gave it
  // the files being read, outermost first (the top-level input when its
  // name is known), for cycles: canonical path and name as written
  Lib::Stack<std::pair<vstring, vstring>> _openFiles;
  vstring _fileName;                  // of the included file being read; empty at top level

  // ---- characters and tokens
  Lib::Array<char> _charBuffer;
  int _consumedChars; // characters dropped since parse() began: the position of index 0
  int _charStart;     // index 0 in _charBuffer
  int _charCount;     // characters from _charStart on, read ahead or (past the end) 0
  bool _nulAhead;     // a NUL byte follows the characters read ahead
  // what each including file had read ahead and where it was, while the
  // included one is read; lines and positions count within each file
  struct ReadAhead {
    vstring chars;
    bool nulAhead;
    unsigned line;
    int consumedChars;
    vstring fileName;
    // the selection of the included file in written order, and the names
    // of it that the file's units matched; owned, null without a selection
    Lib::Stack<vstring>* selected;
    StringSet* matched;
  };
  Lib::Stack<ReadAhead> _aheadOfInclude;
  HigherOrderCheck _higherOrder;
  StringSet _unitNames; // of the units kept, for duplicates
  Lib::Array<Token> _tokenBuffer;
  int _tokenCount;    // valid tokens in _tokenBuffer (0 or 1)
  unsigned _line;

  // ---- results
  Lib::List<Kernel::Unit*>* _units;
  Lib::List<Kernel::Unit*>** _unitsTail; // the link field of the last cell

  // ---- the state machine and its value stacks
  Lib::Stack<State> _states;
  Kernel::UnitInputType _lastInputType;
  bool _isQuestion;
  bool _isFof; // a cnf or fof unit is read: numerals are constants of $i
  Lib::Stack<vstring> _strings;
  // -1 opens one formula level; UNIT_LEVEL opens a level that ends after
  // one unitary formula (an equality's right side)
  Lib::Stack<int> _connectives;
  Lib::Stack<bool> _bools;
  Lib::Stack<int> _ints;
  Lib::Stack<Kernel::VList*> _varLists;
  Lib::Stack<Kernel::SList*> _sortLists;
  Lib::Stack<Kernel::VList*> _bindLists;
  Lib::Stack<Tag> _tags;
  Lib::Stack<Kernel::Formula*> _formulas;
  // the last cell of each junction list built in the current unit, so that
  // a long left-nested chain is flattened in linear time
  Lib::DHMap<Kernel::Formula*, Kernel::FormulaList*> _junctionEnds;
  Lib::Stack<Kernel::TermList> _termLists;
  Lib::IntNameTable _vars; // variable name to number, from 0 in order of first sight, never reset
  Lib::Stack<Type*> _types;
  Lib::Stack<TypeTag> _typeTags;
  Lib::Stack<TheoryFunction> _theoryFunctions;
  // per variable its sort bindings, the binding in force first
  Lib::DHMap<int, Kernel::SList*> _variableSorts;
  StringSet _overflowedNumerals;
  Kernel::Color _currentColor;
  // one scope per $let whose body is being read, innermost last
  Lib::ScopedMap<LetSymbolName, LetSymbolReference> _letScopes;
  Lib::Stack<LetSymbols> _letDeclarations;
  Lib::Stack<Lib::Stack<LetDefinition>> _letDefinedSymbols;
  bool _modelDefinition;
  int _insideEqualityArgument;
  SourceMap* _unitSources; // not owned
  bool _dollarWordsAsNames;
  bool _seenConjecture;

  // A $distinct of more than four constants stands as an empty conjunction
  // while it waits on the formula stack: if it is the whole formula of an
  // axiom it becomes a distinct group and its quadratic number of
  // disequalities is never built; whatever takes it from the stack for a
  // larger formula (popFormula) fills it with them first. Entries are in
  // stack order, so the one taken is always the last.
  struct PendingDistinct {
    Kernel::JunctionFormula* formula;
    size_t first; // of its constants in _pendingDistinctConstants
    bool repeats; // a constant occurs twice: false, so never a group
  };
  Lib::Stack<PendingDistinct> _pendingDistincts;
  Lib::Stack<Kernel::TermList> _pendingDistinctConstants;

  // Names to their known symbols: open addressing over a power-of-two
  // table of indices into _knownNames, probed linearly by the name's hash.
  struct KnownName {
    unsigned offset; // of the name in _knownNameChars
    unsigned length;
    unsigned hash;
    KnownSymbol first;               // the arity met first
    Lib::Stack<KnownSymbol>* others; // owned, null while there are none
  };
  vstring _knownNameChars; // the names one after another
  Lib::Stack<KnownName> _knownNames;
  Lib::Array<int> _knownNameTable; // -1 empty
  size_t _knownNameCapacity;       // cells of _knownNameTable, a power of two
  Lib::ZIArray<Kernel::Term*> _constants; // shared constant of each function number, null until made

  // ---- work areas of endFof, kept between units: the constants of a
  // distinct group, and a clause's literals with the disjunctions still to open
  Lib::Stack<unsigned> _endFofGroup;
  Lib::Stack<Kernel::Literal*> _endFofLiterals;
  Lib::Stack<Kernel::Formula*> _endFofWork;
};

} // namespace Parse

#endif
