/*
 * Keeps the tables of function and predicate symbols, where a symbol's number is its index in
 * _funs or _preds. An add method builds a string key, returns the number already stored under it,
 * or else pushes a new record and enters the key. Key suffixes separate ordinary symbols,
 * numerals, strings and interpreted symbols, while _iSymbols also finds the latter by
 * interpretation and type. Records belong to the signature, which deletes them through their
 * destroy methods. Some steps read the global environment, so options must be set, and a symbol
 * joining a distinct group must belong to the environment's signature.
 */
#include "Kernel/Signature.hpp"

#include "Kernel/OperatorType.hpp"
#include "Kernel/Sorts.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
#include "Kernel/TermAlgebra.hpp"

namespace Kernel {

namespace {
// A distinct group's member list keeps its first 141 members, unless the
// proof loop enumerates models (which needs all of them).
constexpr size_t DISTINCT_GROUP_MEMBER_CAP = 140;
} // namespace

// ---------------------------------------------------------------- symbols

Signature::Symbol::Symbol(const vstring& name, unsigned arity, bool interpreted, bool stringConstant,
                          bool numericConstant, bool overflownConstant)
    : _name(name), _arity(arity), _interpreted(interpreted), _introduced(0), _protected(0), _skip(0), _label(0),
      _equalityProxy(0), _color(COLOR_TRANSPARENT), _stringConstant(stringConstant),
      _numericConstant(numericConstant), _answerPredicate(0), _overflownConstant(overflownConstant),
      _termAlgebraCons(0), _type(nullptr), _distinctGroups(nullptr), _usageCount(0), _unitUsageCount(0),
      _inGoal(0), _inUnit(0), _inductionSkolem(0), _skolem(0), _usedAsTerm(0)
{
  // Numerals, strings and overflown constants keep their text as given. Quotes go into the stored
  // name only: the add methods build lookup keys from the unquoted argument.
  if (!stringConstant && !numericConstant && !overflownConstant && symbolNeedsQuoting(name, interpreted, arity)) {
    _name = "'" + name + "'";
  }
  // Tests the argument rather than _name, since a leading quote added above would stop the prefix
  // from matching.
  if (interpreted || isProtectedName(name)) {
    _protected = 1;
  }
}

// The tests before fnType() matter: on an untyped symbol that call would store a default type as a
// side effect. A numeral added with defaultSort is not interpreted, so the answer for it is false.
bool Signature::Symbol::integerConstant() const
{
  return interpreted() && arity() == 0 && fnType()->result() == Sorts::SRT_INTEGER;
}

bool Signature::Symbol::rationalConstant() const
{
  return interpreted() && arity() == 0 && fnType()->result() == Sorts::SRT_RATIONAL;
}

bool Signature::Symbol::realConstant() const
{
  return interpreted() && arity() == 0 && fnType()->result() == Sorts::SRT_REAL;
}

// A transparent symbol takes whatever colour comes. Once coloured, it accepts only the same colour
// again; even COLOR_TRANSPARENT then throws.
void Signature::Symbol::addColor(Color c)
{
  if (_color != COLOR_TRANSPARENT && _color != c) {
    throw Lib::UserErrorException("A symbol cannot have two colors");
  }
  _color = c;
}

// Fills in a type on first use if none was set, and caches it despite being const. It shares _type
// with predType(), so calling the wrong one of the two on an untyped symbol would leave the wrong
// kind of type behind for later callers.
OperatorType* Signature::Symbol::fnType() const
{
  if (!_type) {
    // The key's slot _arity is the result, after the argument slots 0 to _arity - 1; for a binary
    // function the line below writes slot 2.
    OperatorType::OperatorKey* key = OperatorType::setupKey(_arity);
    (*key)[_arity] = Sorts::SRT_DEFAULT;
    _type = OperatorType::getTypeFromKey(key);
  }
  return _type;
}

// Works as fnType() does, but puts PREDICATE_FLAG in the result slot, which marks the type as a
// predicate's.
OperatorType* Signature::Symbol::predType() const
{
  if (!_type) {
    OperatorType::OperatorKey* key = OperatorType::setupKey(_arity);
    (*key)[_arity] = OperatorType::PREDICATE_FLAG;
    _type = OperatorType::getTypeFromKey(key);
  }
  return _type;
}

// The membership is recorded twice: in the symbol's own list, which is complete, and in the
// group's member list, which may stop growing. Code that reads the member list must not take a
// missing symbol to be outside the group.
void Signature::Symbol::addToDistinctGroup(unsigned group, unsigned symbolNumber)
{
  Lib::List<unsigned>::push(group, _distinctGroups);
  Signature* sig = Lib::env.signature;
  sig->_distinctGroupsAddedTo = true;
  Lib::Stack<unsigned>& members = sig->distinctGroupMembers(group);
  // The size is tested before the push: at 140 members the test still passes and the 141st goes
  // in, at 141 it fails.
  if (members.size() <= DISTINCT_GROUP_MEMBER_CAP || Lib::env.options->bfnt() || (Lib::env.options->saturationAlgorithm() == Shell::Options::SaturationAlgorithm::FMB)) {
    members.push(symbolNumber);
  }
}

// Released as the class it was made with: the record's flags and type tell
// a numeral from another interpreted symbol.
void Signature::Symbol::destroyFnSymbol()
{
  // The list nodes are freed here, before the record that points to them is deleted.
  Lib::List<unsigned>::destroy(_distinctGroups);
  _distinctGroups = nullptr;
  // This covers plain records, among them strings and default-sort numerals, which are made as
  // Symbol itself.
  if (!interpreted()) {
    delete this;
    return;
  }
  // An interpreted constant of another sort leaves the switch through default and is deleted as an
  // InterpretedSymbol, like the interpreted functions with arguments.
  if (arity() == 0) {
    switch (fnType()->result()) {
    case Sorts::SRT_INTEGER:
      delete static_cast<IntegerSymbol*>(this);
      return;
    case Sorts::SRT_RATIONAL:
      delete static_cast<RationalSymbol*>(this);
      return;
    case Sorts::SRT_REAL:
      delete static_cast<RealSymbol*>(this);
      return;
    default:
      break;
    }
  }
  delete static_cast<InterpretedSymbol*>(this);
}

void Signature::Symbol::destroyPredSymbol()
{
  Lib::List<unsigned>::destroy(_distinctGroups);
  _distinctGroups = nullptr;
  if (interpreted()) {
    delete static_cast<InterpretedSymbol*>(this);
  } else {
    delete this;
  }
}

Signature::IntegerSymbol::IntegerSymbol(const IntegerConstantType& value)
    : Symbol(value.toString(), 0, true), _intValue(value)
{
  setType(OperatorType::getConstantsType(Sorts::SRT_INTEGER));
}

Signature::RationalSymbol::RationalSymbol(const RationalConstantType& value)
    : Symbol(value.toString(), 0, true), _ratValue(value)
{
  setType(OperatorType::getConstantsType(Sorts::SRT_RATIONAL));
}

// The printed name depends on the proof option: proof checking wraps the exact text in
// $to_real(...), otherwise the nicer form is used. The table key does not follow this name;
// addRealConstant builds it from toString().
Signature::RealSymbol::RealSymbol(const RealConstantType& value)
    : Symbol((Lib::env.options->proof() == Shell::Options::Proof::PROOFCHECK) ? "$to_real(" + value.toString() + ")" : value.toNiceString(), 0, true),
      _realValue(value)
{
  setType(OperatorType::getConstantsType(Sorts::SRT_REAL));
}

// ------------------------------------------------------------ naming rules

bool Signature::isProtectedName(const vstring& name)
{
  if (name == "$distinct") {
    return true;
  }
  vstring prefix = Lib::env.options->protectedPrefix();
  // With no prefix set this must stop here, because an empty prefix would match every name.
  if (prefix.empty()) {
    return false;
  }
  return name.compare(0, prefix.size(), prefix) == 0 && name.size() >= prefix.size();
}

// Lower-case letters are fine anywhere; upper-case letters, digits and underscore are fine except
// in first position; other characters need quotes. So x1 passes, while 1x fails at its first
// character.
bool Signature::charNeedsQuoting(char c, bool first)
{
  if (c >= 'a' && c <= 'z') {
    return false;
  }
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') {
    return first;
  }
  return true;
}

// Decides by a scan whether a name can print as a bare word. An uninterpreted fooBar stays bare,
// but Foo, a-b and $foo need quotes. An interpreted $less of arity 2 stays bare, as the scan
// starts after its dollar sign.
bool Signature::symbolNeedsQuoting(const vstring& name, bool interpreted, unsigned arity)
{
  if (name == "=") {
    return false;
  }
  // an empty name (SMT-LIB's ||) is printed '' to be a word at all
  if (name.empty()) {
    return true;
  }
  // the program's own system words print bare; any other $$ name came
  // quoted from the input (no reader takes a bare one) and stays quoted
  if ((interpreted && arity == 0) || name == "$$false" || name == "$$true" || name == "$$answer") {
    return false;
  }
  size_t start = 0;
  bool strictFirst = true;
  // Reading name[0] relies on the empty name having returned already. After the skipped dollar
  // sign the next character counts as a later one, so an upper-case letter or digit is accepted
  // there.
  if (interpreted && name[0] == '$') {
    start = 1;
    strictFirst = false;
  }
  bool first = strictFirst;
  for (size_t i = start; i < name.size(); i++) {
    if (charNeedsQuoting(name[i], first)) {
      // Reached on the first character that needs quoting; $distinct and names starting with
      // $array stay bare even then.
      return !(name == "$distinct" || name.compare(0, 6, "$array") == 0);
    }
    first = false;
  }
  return false;
}

// Puts the arity into the key, so f with one argument and f with two are separate symbols, f_1 and
// f_2. Such keys end in digits, which keeps them apart from the numeral and string keys ending in
// _n, _q, _r or _c.
vstring Signature::key(const vstring& name, unsigned arity) { return name + "_" + Lib::Int::toString(arity); }

// --------------------------------------------------------------- the table

Signature::Signature()
    : _foolConstantsDefined(false), _foolTrue(0), _foolFalse(0), _funs(32), _preds(32), _nextFreshSymbolNumber(0),
      _skolemFunctionCount(0), _distinctGroupsAddedTo(false), _strings(0), _integers(0), _rationals(0), _reals(0)
{
  // Counts the signatures of the process, so that each gets its own serial.
  static unsigned lastSerial = 0;
  _serial = ++lastSerial;
  // Equality goes in while _preds is still empty, so it takes index 0. Adding another predicate
  // before it would shift that number.
  unsigned eq = addInterpretedPredicate(Theory::EQUALITY, OperatorType::getPredicateType({Sorts::SRT_DEFAULT, Sorts::SRT_DEFAULT}), "=");
  getPredicate(eq)->markSkip();
  // This group has no premise. It exists from the start because addStringConstant puts strings
  // into a group without creating one.
  createDistinctGroup(nullptr);
}

// The destroy methods delete the record they are called on, so the pointers left in _funs and
// _preds must not be followed afterwards.
Signature::~Signature()
{
  for (size_t i = _funs.size(); i > 0; i--) {
    _funs[i - 1]->destroyFnSymbol();
  }
  for (size_t i = _preds.size(); i > 0; i--) {
    _preds[i - 1]->destroyPredSymbol();
  }
}

bool Signature::functionExists(const vstring& name, unsigned arity) const
{
  unsigned ignored;
  return _funNames.find(key(name, arity), ignored);
}

bool Signature::predicateExists(const vstring& name, unsigned arity) const
{
  unsigned ignored;
  return _predNames.find(key(name, arity), ignored);
}

// Leaves the failure to the caller: number is meaningful only if the result is true.
// getFunctionNumber does the same lookup but throws when the symbol is absent.
bool Signature::tryGetFunctionNumber(const vstring& name, unsigned arity, unsigned& number) const
{
  return _funNames.find(key(name, arity), number);
}

bool Signature::tryGetPredicateNumber(const vstring& name, unsigned arity, unsigned& number) const
{
  return _predNames.find(key(name, arity), number);
}

unsigned Signature::getFunctionNumber(const vstring& name, unsigned arity) const
{
  unsigned number;
  if (!_funNames.find(key(name, arity), number)) {
    throw Lib::InvalidOperationException("function " + name + " of arity " + Lib::Int::toString(arity) + " does not exist");
  }
  return number;
}

unsigned Signature::getPredicateNumber(const vstring& name, unsigned arity) const
{
  unsigned number;
  if (!_predNames.find(key(name, arity), number)) {
    throw Lib::InvalidOperationException("predicate " + name + " of arity " + Lib::Int::toString(arity) + " does not exist");
  }
  return number;
}

// Callers come here only after their key lookup failed, so a name already recorded must have been
// used with another arity or as the other kind of symbol, and either is an error.
void Signature::checkArity(const vstring& name, unsigned arity, bool function)
{
  unsigned prev;
  if (_arityCheck.find(name, prev)) {
    throw Lib::UserErrorException("Symbol ", name, " is used both as a ", function ? "function" : "predicate",
                                  " of arity ", arity, " and a ", (prev % 2) ? "function" : "predicate",
                                  " of arity ", prev / 2);
  }
  // Arity and kind share one number, the low bit being 1 for a function. A function of arity 2 is
  // stored as 5, and the message above recovers 5 % 2 = 1, a function, and 5 / 2 = 2; a predicate
  // of arity 2 is stored as 4.
  _arityCheck.insert(name, 2 * arity + (function ? 1 : 0));
}

unsigned Signature::addFunction(const vstring& name, unsigned arity, bool& added, bool overflowConstant)
{
  vstring symbolKey = key(name, arity);
  unsigned result;
  if (_funNames.find(symbolKey, result)) {
    added = false;
    // Asking by name for a symbol that was generated earlier turns it into an ordinary one, so its
    // introduced mark is dropped.
    getFunction(result)->unmarkIntroduced();
    return result;
  }
  // The check runs before the tables change, so a throw leaves no half-added symbol.
  if (Lib::env.options->arityCheck()) {
    checkArity(name, arity, true);
  }
  result = functions();
  _funs.push(new Symbol(name, arity, false, false, false, overflowConstant));
  _funNames.insert(symbolKey, result);
  // Names are recorded without arity or kind, in one map shared with predicates, so that
  // addFreshSymbol can avoid them altogether.
  _namesInUse.insert(name, 0);
  added = true;
  return result;
}

unsigned Signature::addFunction(const vstring& name, unsigned arity)
{
  bool added;
  return addFunction(name, arity, added);
}

unsigned Signature::addPredicate(const vstring& name, unsigned arity, bool& added)
{
  vstring symbolKey = key(name, arity);
  unsigned result;
  if (_predNames.find(symbolKey, result)) {
    added = false;
    getPredicate(result)->unmarkIntroduced();
    return result;
  }
  if (Lib::env.options->arityCheck()) {
    checkArity(name, arity, false);
  }
  result = predicates();
  _preds.push(new Symbol(name, arity));
  _predNames.insert(symbolKey, result);
  _namesInUse.insert(name, 0);
  added = true;
  return result;
}

unsigned Signature::addPredicate(const vstring& name, unsigned arity)
{
  bool added;
  return addPredicate(name, arity, added);
}

// Tries prefix, counter and optional suffix until a name is unused. With prefix sK, counter 3 and
// suffix x the name is sK3_x. The counter is shared by all prefixes and never goes back, so
// numbers may have gaps within one prefix.
unsigned Signature::addFreshSymbol(bool function, unsigned arity, const char* prefix, const char* suffix)
{
  vstring suffixText = suffix ? vstring("_") + suffix : vstring();
  bool added = false;
  unsigned result = 0;
  do {
    vstring name = vstring(prefix) + Lib::Int::toString(_nextFreshSymbolNumber) + suffixText;
    _nextFreshSymbolNumber++;
    unsigned ignored;
    if (_namesInUse.find(name, ignored)) {
      // In a do-while loop, continue jumps to the condition; added is still false, so the next
      // number is tried. Going on to the add call instead could return an existing symbol and
      // clear its introduced mark.
      continue;
    }
    result = function ? addFunction(name, arity, added) : addPredicate(name, arity, added);
  } while (!added);
  Symbol* sym = function ? getFunction(result) : getPredicate(result);
  // Marked after the add, since the record does not exist before and starts with both flags clear.
  sym->markIntroduced();
  sym->markSkip();
  return result;
}

unsigned Signature::addFreshFunction(unsigned arity, const char* prefix, const char* suffix)
{
  return addFreshSymbol(true, arity, prefix, suffix);
}

unsigned Signature::addFreshPredicate(unsigned arity, const char* prefix, const char* suffix)
{
  return addFreshSymbol(false, arity, prefix, suffix);
}

unsigned Signature::addSkolemFunction(unsigned arity, const char* suffix)
{
  unsigned result = addFreshFunction(arity, "sK", suffix);
  getFunction(result)->markSkolem();
  // The LaTeX index comes from the Skolem count, not from the number in the name. If sP0 was made
  // first, the first Skolem function is named sK1 but is shown with sigma index 0.
  theory->registerLaTeXFuncName(result, "\\sigma_{" + Lib::Int::toString(_skolemFunctionCount) + "}(a0)");
  _skolemFunctionCount++;
  return result;
}

// A Skolem predicate takes its index from the same count; its template is
// registered for positive occurrences, so negative ones read \neg (...).
unsigned Signature::addSkolemPredicate(unsigned arity, const char* suffix)
{
  unsigned result = addFreshPredicate(arity, "sK", suffix);
  getPredicate(result)->markSkolem();
  theory->registerLaTeXPredName(result, true, "\\sigma_{" + Lib::Int::toString(_skolemFunctionCount) + "}(a0)");
  _skolemFunctionCount++;
  return result;
}

unsigned Signature::addNamePredicate(unsigned arity) { return addFreshPredicate(arity, "sP"); }

// ---------------------------------------------------------------- numerals

unsigned Signature::addNumeral(Symbol* sym, const vstring& symbolKey)
{
  unsigned result = functions();
  _funs.push(sym);
  _funNames.insert(symbolKey, result);
  return result;
}

unsigned Signature::addIntegerConstant(const IntegerConstantType& value)
{
  vstring symbolKey = value.toString() + "_n";
  unsigned result;
  if (_funNames.find(symbolKey, result)) {
    return result;
  }
  // Counted only when a new interpreted numeral is made, not on a repeat request.
  _integers++;
  return addNumeral(new IntegerSymbol(value), symbolKey);
}

// With defaultSort the numeral becomes a plain uninterpreted constant flagged as numeric, and
// _integers is not raised. The key is the same as for the interpreted form, so a value has one
// entry, in whichever form came first.
unsigned Signature::addIntegerConstant(const vstring& number, bool defaultSort)
{
  IntegerConstantType value(number);
  if (!defaultSort) {
    return addIntegerConstant(value);
  }
  vstring symbolKey = value.toString() + "_n";
  unsigned result;
  if (_funNames.find(symbolKey, result)) {
    return result;
  }
  return addNumeral(new Symbol(value.toString(), 0, false, false, true), symbolKey);
}

unsigned Signature::addRationalConstant(const RationalConstantType& value)
{
  vstring symbolKey = value.toString() + "_q";
  unsigned result;
  if (_funNames.find(symbolKey, result)) {
    return result;
  }
  _rationals++;
  return addNumeral(new RationalSymbol(value), symbolKey);
}

unsigned Signature::addRationalConstant(const vstring& numerator, const vstring& denominator, bool defaultSort)
{
  RationalConstantType value(numerator, denominator);
  if (!defaultSort) {
    return addRationalConstant(value);
  }
  vstring symbolKey = value.toString() + "_q";
  unsigned result;
  if (_funNames.find(symbolKey, result)) {
    return result;
  }
  // A plain Symbol keeps no RationalConstantType value, unlike a RationalSymbol; what remains of
  // the number is its text and the numeric flag.
  return addNumeral(new Symbol(value.toString(), 0, false, false, true), symbolKey);
}

unsigned Signature::addRealConstant(const RealConstantType& value)
{
  vstring symbolKey = value.toString() + "_r";
  unsigned result;
  if (_funNames.find(symbolKey, result)) {
    return result;
  }
  _reals++;
  return addNumeral(new RealSymbol(value), symbolKey);
}

unsigned Signature::addRealConstant(const vstring& number, bool defaultSort)
{
  RealConstantType value(number);
  if (!defaultSort) {
    return addRealConstant(value);
  }
  vstring symbolKey = value.toString() + "_r";
  unsigned result;
  if (_funNames.find(symbolKey, result)) {
    return result;
  }
  // The name uses the nicer text while the key uses toString(), so a lookup must build its key
  // from the value, not from the symbol's name.
  return addNumeral(new Symbol(value.toNiceString(), 0, false, false, true), symbolKey);
}

// Scans the whole function table on each call and stops at the first hit. Predicates need no look,
// as addPredicate never sets the flag.
bool Signature::hasOverflownConstants() const
{
  for (Symbol* sym : _funs) {
    if (sym->overflownConstant()) {
      return true;
    }
  }
  return false;
}

unsigned Signature::addStringConstant(const vstring& name)
{
  vstring symbolKey = name + "_c";
  unsigned result;
  if (_funNames.find(symbolKey, result)) {
    return result;
  }
  _strings++;
  result = functions();
  // The double quotes belong to the stored name but not to the key: abc is named "abc" and keyed
  // abc_c. The string flag keeps the constructor from adding single quotes around them.
  Symbol* sym = new Symbol("\"" + name + "\"", 0, false, true);
  _funs.push(sym);
  // Joining the common group is what records that different strings denote different values.
  sym->addToDistinctGroup(STRING_DISTINCT_GROUP, result);
  _funNames.insert(symbolKey, result);
  return result;
}

namespace {
// A polymorphic interpretation can have one symbol per type under the same name, so the type must
// be part of the key; without it those symbols would collide.
vstring interpretationKey(Theory::Interpretation interp, OperatorType* type, const vstring& name)
{
  vstring symbolKey = name + "_i" + Lib::Int::toString(static_cast<unsigned>(interp));
  if (Theory::isPolymorphic(interp)) {
    symbolKey += type->toString();
  }
  return symbolKey;
}
} // namespace

unsigned Signature::addInterpretedFunction(Theory::Interpretation interp, OperatorType* type, const vstring& name)
{
  unsigned result;
  // The pair of interpretation and type identifies the symbol. A repeat request must use the same
  // name, or it throws rather than create an alias.
  if (_iSymbols.find(ITPair(interp, type), result)) {
    if (functionName(result) != name) {
      throw Lib::UserErrorException("Interpreted function '", functionName(result), "' has the same interpretation as '",
                                    name, "' should have");
    }
    return result;
  }
  vstring symbolKey = interpretationKey(interp, type, name);
  result = functions();
  InterpretedSymbol* sym = new InterpretedSymbol(name, interp);
  _funs.push(sym);
  _funNames.insert(symbolKey, result);
  _iSymbols.insert(ITPair(interp, type), result);
  sym->setType(type);
  return result;
}

unsigned Signature::addInterpretedPredicate(Theory::Interpretation interp, OperatorType* type, const vstring& name)
{
  unsigned result;
  if (_iSymbols.find(ITPair(interp, type), result)) {
    if (predicateName(result) != name) {
      throw Lib::UserErrorException("Interpreted predicate '", predicateName(result),
                                    "' has the same interpretation as '", name, "' should have");
    }
    return result;
  }
  vstring symbolKey = interpretationKey(interp, type, name);
  result = predicates();
  InterpretedSymbol* sym = new InterpretedSymbol(name, interp);
  _preds.push(sym);
  _predNames.insert(symbolKey, result);
  _iSymbols.insert(ITPair(interp, type), result);
  sym->setType(type);
  return result;
}

// Finds the symbol for an interpretation, or creates it under its standard name. A taken name gets
// the first free number: if both n and n0 exist with this arity, the new symbol is n1. The test
// sees ordinary keys, not the _i keys of interpreted symbols.
unsigned Signature::getInterpretingSymbol(Theory::Interpretation interp, OperatorType* type)
{
  unsigned result;
  if (_iSymbols.find(ITPair(interp, type), result)) {
    return result;
  }
  vstring name = Theory::getInterpretationName(interp);
  unsigned arity = Theory::getArity(interp);
  bool function = Theory::isFunction(interp);
  if (function ? functionExists(name, arity) : predicateExists(name, arity)) {
    // an ordinary symbol of the input took the standard name
    unsigned i = 0;
    while (function ? functionExists(name + Lib::Int::toString(i), arity)
                    : predicateExists(name + Lib::Int::toString(i), arity)) {
      i++;
    }
    name += Lib::Int::toString(i);
  }
  return function ? addInterpretedFunction(interp, type, name) : addInterpretedPredicate(interp, type, name);
}

// --------------------------------------------------------- distinct groups

unsigned Signature::createDistinctGroup(Unit* premise)
{
  unsigned result = distinctGroupCount();
  _distinctGroupPremises.push(premise);
  _distinctGroupMembers.push(Lib::SmartPtr<Lib::Stack<unsigned>>(new Lib::Stack<unsigned>()));
  return result;
}

void Signature::addToDistinctGroup(unsigned constantSymbol, unsigned groupId)
{
  getFunction(constantSymbol)->addToDistinctGroup(groupId, constantSymbol);
}

// ------------------------------------------------------------------ others

const vstring& Signature::functionName(unsigned number) const
{
  static const vstring trueName("$true");
  static const vstring falseName("$false");
  // The flag is needed because both numbers start at 0; without it function 0 would be renamed
  // before the constants are defined.
  if (_foolConstantsDefined && !(Lib::env.options->showEverything() || Lib::env.options->showFool())) {
    if (number == _foolFalse) {
      return falseName;
    }
    if (number == _foolTrue) {
      return trueName;
    }
  }
  return _funs[number]->name();
}

bool Signature::isFoolConstantSymbol(bool value, unsigned number) const
{
  if (!_foolConstantsDefined) {
    return false;
  }
  return value ? number == _foolTrue : number == _foolFalse;
}

// Note the order of the arguments, false before true; swapping them would compile and exchange the
// printed names.
void Signature::defineFoolConstants(unsigned falseSymbol, unsigned trueSymbol)
{
  _foolFalse = falseSymbol;
  _foolTrue = trueSymbol;
  _foolConstantsDefined = true;
}

// Algebras are keyed by their sort, which is how getTermAlgebraConstructor later gets from a
// constructor's result sort to its algebra.
void Signature::addTermAlgebra(Shell::TermAlgebra* ta) { _termAlgebras.insert(ta->sort(), ta); }

bool Signature::isTermAlgebraSort(unsigned sort) const
{
  Shell::TermAlgebra* ignored;
  return _termAlgebras.find(sort, ignored);
}

// Meant for a sort that has been registered; isTermAlgebraSort tells whether it has.
Shell::TermAlgebra* Signature::getTermAlgebraOfSort(unsigned sort) const { return _termAlgebras.get(sort); }

Lib::VirtualIterator<Shell::TermAlgebra*> Signature::termAlgebrasIterator() const
{
  return _termAlgebras.range();
}

// Goes from the symbol to its result sort, then to that sort's algebra, and searches the
// constructors for the one with this functor. The algebra must be registered before a flagged
// symbol is looked up. Null means that the symbol is not flagged as a constructor or that none
// matched.
Shell::TermAlgebraConstructor* Signature::getTermAlgebraConstructor(unsigned functor) const
{
  Symbol* sym = getFunction(functor);
  if (!sym->termAlgebraCons()) {
    return nullptr;
  }
  Shell::TermAlgebra* ta = getTermAlgebraOfSort(sym->fnType()->result());
  for (unsigned i = 0; i < ta->constructorCount(); i++) {
    Shell::TermAlgebraConstructor* c = ta->constructor(i);
    if (c->functor() == functor) {
      return c;
    }
  }
  return nullptr;
}

// Appends without looking for duplicates, so a numeral added twice is stored twice.
void Signature::addDivisorNumeral(TermList n) { _divisorNumerals.push(n); }

} // namespace Kernel
