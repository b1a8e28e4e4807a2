/*
 * Signature: the symbol table of the run. Functions and predicates are
 * numbered separately and densely from 0 (predicate 0 is equality); terms
 * and literals carry only these numbers.
 *
 * Ordinary symbols are found by the key name + "_" + arity; numerals, string
 * constants and interpreted symbols share the same maps under keys of their
 * own ("_n", "_q", "_r", "_c", "_i<interpretation>"), so that asking twice
 * for one value or one interpretation at one type gives one symbol. Symbols
 * and their numbers are never removed.
 */
#ifndef KERNEL_SIGNATURE_HPP
#define KERNEL_SIGNATURE_HPP

#include <cstdint>
#include <utility>

#include "Kernel/Term.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Hash.hpp"
#include "Runtime/List.hpp"
#include "Runtime/SmartPtr.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Shell {
class TermAlgebra;
class TermAlgebraConstructor;
} // namespace Shell

namespace Kernel {

class OperatorType;
class Unit;

class Signature {
public:
  USE_ALLOCATOR(Signature);

  static constexpr unsigned STRING_DISTINCT_GROUP = 0;

  // One function or predicate symbol. No virtual members: the table a record
  // sits in tells function from predicate, and interpreted records are told
  // apart by their flags and type.
  class Symbol {
  public:
    USE_ALLOCATOR(Symbol);

    Symbol(const vstring& name, unsigned arity, bool interpreted = false, bool stringConstant = false,
           bool numericConstant = false, bool overflownConstant = false);

    void destroyFnSymbol();
    void destroyPredSymbol();

    // ---- constant properties
    const vstring& name() const { return _name; }
    // The name every later text prints, quotes included where needed: for
    // a printed problem whose readers would take the name for another one.
    void setPrintedName(const vstring& name) { _name = name; }
    unsigned arity() const { return _arity; }
    bool interpreted() const { return _interpreted; }
    bool stringConstant() const { return _stringConstant; }
    bool numericConstant() const { return _numericConstant; }
    bool overflownConstant() const { return _overflownConstant; }
    bool integerConstant() const;
    bool rationalConstant() const;
    bool realConstant() const;

    // ---- flags set during the run
    bool introduced() const { return _introduced; }
    void markIntroduced() { _introduced = 1; }
    void unmarkIntroduced() { _introduced = 0; }
    bool isProtected() const { return _protected; }
    void markProtected() { _protected = 1; }
    bool skip() const { return _skip; }
    void markSkip() { _skip = 1; }
    bool label() const { return _label; }
    void markLabel() { _label = 1; }
    bool equalityProxy() const { return _equalityProxy; }
    void markEqualityProxy() { _equalityProxy = 1; }
    bool answerPredicate() const { return _answerPredicate; }
    void markAnswerPredicate() { _answerPredicate = 1; }
    bool termAlgebraCons() const { return _termAlgebraCons; }
    void markTermAlgebraCons() { _termAlgebraCons = 1; }
    Color color() const { return static_cast<Color>(_color); }
    // Raises a user error when the symbol already has another colour.
    void addColor(Color c);

    // ---- usage, as counted by the problem-property scan
    unsigned usageCount() const { return _usageCount; }
    void incUsageCount(unsigned by = 1) { _usageCount += by; }
    unsigned unitUsageCount() const { return _unitUsageCount; }
    void incUnitUsageCount() { _unitUsageCount++; }
    void resetUsageCounts()
    {
      _usageCount = 0;
      _unitUsageCount = 0;
    }
    bool inGoal() const { return _inGoal; }
    void markInGoal() { _inGoal = 1; }
    bool inUnit() const { return _inUnit; }
    void markInUnit() { _inUnit = 1; }
    bool inductionSkolem() const { return _inductionSkolem; }
    void markInductionSkolem() { _inductionSkolem = 1; }
    bool skolem() const { return _skolem; }
    void markSkolem() { _skolem = 1; }
    // a predicate whose atom stands as a boolean term somewhere: printed
    // problems declare its type even where it is the default, since a
    // reader takes an undeclared symbol in a term's place for a function
    bool usedAsTerm() const { return _usedAsTerm; }
    void markUsedAsTerm() { _usedAsTerm = 1; }

    // ---- type: null until set or first read; the reads build the default
    OperatorType* fnType() const;
    OperatorType* predType() const;
    void setType(OperatorType* type) { _type = type; }
    void forceType(OperatorType* type) { _type = type; }
    bool hasType() const { return _type != nullptr; }

    // ---- distinct groups, the group added last first
    Lib::List<unsigned>* distinctGroups() const { return _distinctGroups; }
    void addToDistinctGroup(unsigned group, unsigned symbolNumber);

  protected:
    vstring _name;
    unsigned _arity;
    // twelve flags in one 16-bit word, lowest bit first
    uint16_t _interpreted : 1;
    uint16_t _introduced : 1;
    uint16_t _protected : 1;
    uint16_t _skip : 1;
    uint16_t _label : 1;
    uint16_t _equalityProxy : 1;
    uint16_t _color : 2;
    uint16_t _stringConstant : 1;
    uint16_t _numericConstant : 1;
    uint16_t _answerPredicate : 1;
    uint16_t _overflownConstant : 1;
    uint16_t _termAlgebraCons : 1;
    mutable OperatorType* _type; // interned, not owned
    Lib::List<unsigned>* _distinctGroups;
    unsigned _usageCount;
    unsigned _unitUsageCount;
    uint8_t _inGoal : 1;
    uint8_t _inUnit : 1;
    uint8_t _inductionSkolem : 1;
    uint8_t _skolem : 1;
    uint8_t _usedAsTerm : 1;
  };

  class InterpretedSymbol : public Symbol {
  public:
    USE_ALLOCATOR(InterpretedSymbol);
    InterpretedSymbol(const vstring& name, Theory::Interpretation interp)
        : Symbol(name, Theory::getArity(interp), true), _interp(interp)
    {
    }
    Theory::Interpretation getInterpretation() const { return _interp; }
    Theory::Interpretation interpretation() const { return _interp; }

  private:
    Theory::Interpretation _interp;
  };

  class IntegerSymbol : public Symbol {
  public:
    USE_ALLOCATOR(IntegerSymbol);
    explicit IntegerSymbol(const IntegerConstantType& value);
    const IntegerConstantType& integerValue() const { return _intValue; }

  private:
    IntegerConstantType _intValue;
  };

  class RationalSymbol : public Symbol {
  public:
    USE_ALLOCATOR(RationalSymbol);
    explicit RationalSymbol(const RationalConstantType& value);
    const RationalConstantType& rationalValue() const { return _ratValue; }

  private:
    RationalConstantType _ratValue;
  };

  class RealSymbol : public Symbol {
  public:
    USE_ALLOCATOR(RealSymbol);
    explicit RealSymbol(const RealConstantType& value);
    const RealConstantType& realValue() const { return _realValue; }

  private:
    RealConstantType _realValue;
  };

  Signature();
  ~Signature();

  // ---- naming rules
  static bool isProtectedName(const vstring& name);
  static bool symbolNeedsQuoting(const vstring& name, bool interpreted, unsigned arity);
  static bool charNeedsQuoting(char c, bool first);
  static vstring key(const vstring& name, unsigned arity);

  // ---- lookup by name and arity
  bool functionExists(const vstring& name, unsigned arity) const;
  bool predicateExists(const vstring& name, unsigned arity) const;
  bool tryGetFunctionNumber(const vstring& name, unsigned arity, unsigned& number) const;
  bool tryGetPredicateNumber(const vstring& name, unsigned arity, unsigned& number) const;
  unsigned getFunctionNumber(const vstring& name, unsigned arity) const;
  unsigned getPredicateNumber(const vstring& name, unsigned arity) const;

  // ---- adding by name and arity
  unsigned addFunction(const vstring& name, unsigned arity, bool& added, bool overflowConstant = false);
  unsigned addFunction(const vstring& name, unsigned arity);
  unsigned addPredicate(const vstring& name, unsigned arity, bool& added);
  unsigned addPredicate(const vstring& name, unsigned arity);

  // ---- introduced symbols: one counter numbers all fresh names
  unsigned addFreshFunction(unsigned arity, const char* prefix, const char* suffix = nullptr);
  unsigned addFreshPredicate(unsigned arity, const char* prefix, const char* suffix = nullptr);
  unsigned addSkolemFunction(unsigned arity, const char* suffix = nullptr);
  unsigned addSkolemPredicate(unsigned arity, const char* suffix = nullptr);
  unsigned addNamePredicate(unsigned arity);

  // ---- numerals, strings and interpreted symbols
  unsigned addIntegerConstant(const IntegerConstantType& value);
  unsigned addIntegerConstant(const vstring& number, bool defaultSort);
  unsigned addRationalConstant(const RationalConstantType& value);
  unsigned addRationalConstant(const vstring& numerator, const vstring& denominator, bool defaultSort);
  unsigned addRealConstant(const RealConstantType& value);
  unsigned addRealConstant(const vstring& number, bool defaultSort);
  unsigned addStringConstant(const vstring& name);
  unsigned addInterpretedFunction(Theory::Interpretation interp, OperatorType* type, const vstring& name);
  unsigned addInterpretedPredicate(Theory::Interpretation interp, OperatorType* type, const vstring& name);
  unsigned getInterpretingSymbol(Theory::Interpretation interp, OperatorType* type);
  // Whether the problem already has a symbol for the interpretation at that
  // type; adds nothing.
  bool haveInterpretingSymbol(Theory::Interpretation interp, OperatorType* type) const
  {
    unsigned ignored;
    return _iSymbols.find(ITPair(interp, type), ignored);
  }

  // ---- distinct groups
  unsigned createDistinctGroup(Unit* premise = nullptr);
  void addToDistinctGroup(unsigned constantSymbol, unsigned groupId);
  Unit* getDistinctGroupPremise(unsigned group) const { return _distinctGroupPremises[group]; }
  Lib::Stack<unsigned>& distinctGroupMembers(unsigned group) { return *_distinctGroupMembers[group]; }
  unsigned distinctGroupCount() const { return static_cast<unsigned>(_distinctGroupPremises.size()); }
  bool hasDistinctGroups() const { return _distinctGroupsAddedTo; }
  // Once every group is expanded; the next member added sets the flag again.
  void clearDistinctGroupsFlag() { _distinctGroupsAddedTo = false; }

  // ---- reading the tables
  unsigned functions() const { return static_cast<unsigned>(_funs.size()); }
  unsigned predicates() const { return static_cast<unsigned>(_preds.size()); }
  Symbol* getFunction(unsigned n) const { return _funs[n]; }
  Symbol* getPredicate(unsigned n) const { return _preds[n]; }
  // The printed name; the boolean constants read $false/$true unless FOOL
  // terms are shown as such.
  const vstring& functionName(unsigned number) const;
  const vstring& predicateName(unsigned number) const { return _preds[number]->name(); }
  unsigned functionArity(unsigned number) const { return _funs[number]->arity(); }
  unsigned predicateArity(unsigned number) const { return _preds[number]->arity(); }
  unsigned strings() const { return _strings; }
  unsigned integers() const { return _integers; }
  unsigned rationals() const { return _rationals; }
  unsigned reals() const { return _reals; }
  // Whether some numeral was too large for the number types and became a
  // constant named by its text: nothing then gives that constant its value,
  // so no saturation or model of the problem shows it satisfiable.
  bool hasOverflownConstants() const;
  // Distinct for every signature the process builds, so that symbol numbers
  // cached elsewhere can tell that the signature was replaced.
  unsigned serial() const { return _serial; }

  // ---- the boolean constants, defined by the term layer on first need
  bool isFoolConstantSymbol(bool value, unsigned number) const;
  bool foolConstantsDefined() const { return _foolConstantsDefined; }
  unsigned foolTrue() const { return _foolTrue; }
  unsigned foolFalse() const { return _foolFalse; }
  void defineFoolConstants(unsigned falseSymbol, unsigned trueSymbol);

  // ---- term algebras and divisor numerals
  void addTermAlgebra(Shell::TermAlgebra* ta);
  bool isTermAlgebraSort(unsigned sort) const;
  Shell::TermAlgebra* getTermAlgebraOfSort(unsigned sort) const;
  bool hasTermAlgebras() const { return _termAlgebras.size() != 0; }
  Lib::VirtualIterator<Shell::TermAlgebra*> termAlgebrasIterator() const;
  Shell::TermAlgebraConstructor* getTermAlgebraConstructor(unsigned functor) const;
  void addDivisorNumeral(TermList n);
  const Lib::Stack<TermList>& divisorNumerals() const { return _divisorNumerals; }

private:
  typedef std::pair<Theory::Interpretation, OperatorType*> ITPair;
  typedef Lib::DHMap<vstring, unsigned> NameMap;

  unsigned addFreshSymbol(bool function, unsigned arity, const char* prefix, const char* suffix);
  unsigned addNumeral(Symbol* sym, const vstring& key);
  void checkArity(const vstring& name, unsigned arity, bool function);

  Lib::Stack<TermList> _divisorNumerals;
  bool _foolConstantsDefined;
  unsigned _foolTrue;
  unsigned _foolFalse;
  Lib::Stack<Symbol*> _funs;  // entry n is function n; owned
  Lib::Stack<Symbol*> _preds; // entry n is predicate n; owned
  NameMap _funNames;
  NameMap _predNames;
  // every function and predicate name, whatever its arity: a fresh name
  // must be none of them, as a printed text gives a name one symbol
  NameMap _namesInUse;
  NameMap _arityCheck; // 2 * arity + 1 for a function, 2 * arity for a predicate
  unsigned _nextFreshSymbolNumber;
  unsigned _skolemFunctionCount;
  Lib::Stack<Unit*> _distinctGroupPremises;                        // not owned
  Lib::Stack<Lib::SmartPtr<Lib::Stack<unsigned>>> _distinctGroupMembers;
  bool _distinctGroupsAddedTo;
  Lib::DHMap<ITPair, unsigned> _iSymbols;
  unsigned _strings;
  unsigned _integers;
  unsigned _rationals;
  unsigned _reals;
  unsigned _serial;
  Lib::DHMap<unsigned, Shell::TermAlgebra*> _termAlgebras; // not owned
};

} // namespace Kernel

#endif
