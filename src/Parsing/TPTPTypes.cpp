/*
 * The TPTP reader's types and sorts, its symbols and numerals (arithmetic
 * names interpreted by the sort of their arguments, the array functions,
 * numerals too large for their number type), and the $let form with its
 * scopes of local symbols.
 */
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Theory.hpp"
#include "Parsing/TPTP.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Int.hpp"

namespace Parse {

using namespace Kernel;
using Lib::env;
// Works as the steps of a parser driven by a stack of states: a method pushes the states that must
// follow it, the last pushed running first, and hands values on through shared stacks such as
// _types, _termLists, _strings and _bools. Type expressions become small trees, which
// constructOperatorType flattens into argument sorts and a result. Names are looked up in the
// overload tables before they are entered in env.signature as ordinary symbols. A let declares
// fresh symbols, reads its definitions, makes the names visible for the body alone and folds the
// definitions round it. Pushes and pops must balance, since types and lets nest.
typedef Theory::Interpretation Interp;

// ---------------------------------------------------------------- types

void TPTP::destroyType(Type* t)
{
  // An explicit stack replaces recursion, so a deeply nested type cannot exhaust the call stack.
  // Null children are pushed too and skipped when popped, so a null t does nothing.
  Lib::Stack<Type*> todo;
  todo.push(t);
  while (todo.isNonEmpty()) {
    Type* u = todo.pop();
    if (u) {
      // Both children are saved before u is deleted, as its pointers cannot be read afterwards.
      todo.push(u->left);
      todo.push(u->right);
      delete u;
    }
  }
}

void TPTP::type()
{
  // TYPE_ATOMIC is a floor marker: no operator of this type is waiting for its right operand.
  // SIMPLE_TYPE is pushed last and runs first, so END_TYPE finds an operand on _types.
  _typeTags.push(TYPE_ATOMIC);
  _states.push(END_TYPE);
  _states.push(SIMPLE_TYPE);
}

void TPTP::simpleType()
{
  if (getTok(0).tag == TAG_LPAREN) {
    resetToks();
    // A bracketed type gets a whole new TYPE run, whose own floor marker keeps it from using up an
    // operator still waiting outside. The closing bracket lies under TYPE on the stack and is
    // therefore checked after it.
    addTagState(TAG_RPAREN);
    _states.push(TYPE);
    return;
  }
  _types.push(new Type(readSort()));
}

// "*" and ">" have one rank and group to the left.
void TPTP::endType()
{
  // For $int * $real > $o, the first run pops the marker and pushes it back with TYPE_PRODUCT
  // above it. The second joins $int and $real and pushes the marker with TYPE_ARROW. The third
  // builds ($int * $real) > $o, sees no further operator, and leaves one type on _types and no tag
  // of its own.
  TypeTag t = _typeTags.pop();
  Type* right = _types.pop();
  if (t != TYPE_ATOMIC) {
    Type* left = _types.pop();
    right = new Type(t, left, right);
    // At most one operator waits above the marker, so this pop yields the marker. It goes back
    // only if another operator follows.
    t = _typeTags.pop();
  }
  _types.push(right);
  Tag next = getTok(0).tag;
  if (next == TAG_STAR || next == TAG_ARROW) {
    _typeTags.push(t);
    _typeTags.push(next == TAG_STAR ? TYPE_PRODUCT : TYPE_ARROW);
    resetToks();
    _states.push(END_TYPE);
    _states.push(SIMPLE_TYPE);
  }
}

// One sort, read at once; tuple and array sorts nest through an explicit
// stack of the structured sorts still open.
unsigned TPTP::readSort()
{
  // A tuple or array sort whose components are still being read.
  struct Open {
    bool array;
    size_t base; // where its components start on parts
  };
  Lib::Stack<Open> open;
  // Finished components of all the open sorts, the innermost on top. Each open sort owns the
  // stretch from its base up to the base of the next one.
  Lib::Stack<unsigned> parts;
  for (;;) {
    Token& tok = getTok(0);
    unsigned sort;
    switch (tok.tag) {
    case TAG_BOOL_TYPE: sort = Sorts::SRT_BOOL; break;
    case TAG_INDIVIDUAL_TYPE: sort = Sorts::SRT_DEFAULT; break;
    case TAG_INTEGER_TYPE: sort = Sorts::SRT_INTEGER; break;
    case TAG_RATIONAL_TYPE: sort = Sorts::SRT_RATIONAL; break;
    case TAG_REAL_TYPE: sort = Sorts::SRT_REAL; break;
    case TAG_NAME: {
      bool added;
      // addSort doubles as the lookup: added is set if the name was not known before, and that is
      // an error here.
      sort = env.sorts->addSort(tok.content, added, false);
      if (added) {
        errorAtToken("undeclared sort", tok);
      }
      break;
    }
    case TAG_LBRACKET:
      resetToks();
      // The base is the size of parts before any component arrives, so the number of components is
      // later the size minus the base.
      open.push({false, parts.size()});
      continue;
    case TAG_THEORY_SORT:
      resetToks();
      consumeToken(TAG_LPAREN);
      open.push({true, parts.size()});
      continue;
    default: errorAtToken("sort expected", tok);
    }
    resetToks();

    // hand the finished sort to the structured sorts it completes
    for (;;) {
      // Closing one sort can complete the one around it, so this loop repeats with the new sort.
      // In [$int, $array($int, $real)] the $real completes the array, the array becomes the second
      // component, and only then is the tuple's closing bracket looked for.
      if (open.isEmpty()) {
        return sort;
      }
      parts.push(sort);
      Open o = open.top();
      size_t count = parts.size() - o.base;
      if (o.array) {
        // After the index sort a comma must follow, and break returns to the outer loop to read
        // the value sort. With two components only the closing bracket is accepted.
        if (count == 1) {
          consumeToken(TAG_COMMA);
          break;
        }
        consumeToken(TAG_RPAREN);
        // The value sort was pushed last, so it comes off before the index sort.
        unsigned value = parts.pop();
        unsigned index = parts.pop();
        open.pop();
        sort = env.sorts->addArraySort(index, value);
        continue;
      }
      if (getTok(0).tag == TAG_COMMA) {
        resetToks();
        break;
      }
      consumeToken(TAG_RBRACKET);
      if (count < 2) {
        userError("Tuple sort with less than two arguments");
      }
      // The components are read straight out of parts, so they are dropped only after this call.
      // The loop then goes round again with the tuple as the finished sort.
      sort = env.sorts->addTupleSort(static_cast<unsigned>(count), &parts[o.base]);
      parts.truncate(o.base);
      open.pop();
    }
  }
}

// Accepts a single sort, or one arrow with a single sort as its result. As operators group to the
// left, $int > $int > $int has an arrow among its arguments and fails as higher-order, while $int
// > ($int > $int) fails on its return type. The tree t still belongs to the caller, also when this
// throws.
OperatorType* TPTP::constructOperatorType(Type* t)
{
  if (t->tag == TYPE_ATOMIC) {
    // A lone $o is a predicate without arguments; any other lone sort is the sort of a constant.
    return t->sort == Sorts::SRT_BOOL ? OperatorType::getPredicateType(0) : OperatorType::getConstantsType(t->sort);
  }
  if (t->tag == TYPE_PRODUCT) {
    throw Lib::UserErrorException("product types are not supported");
  }
  if (t->right->tag != TYPE_ATOMIC) {
    throw Lib::UserErrorException("complex return types are not supported");
  }
  unsigned result = t->right->sort;
  Lib::Stack<unsigned> args;
  Lib::Stack<Type*> todo;
  todo.push(t->left);
  while (todo.isNonEmpty()) {
    Type* u = todo.pop();
    switch (u->tag) {
    case TYPE_ATOMIC: args.push(u->sort); break;
    case TYPE_PRODUCT:
      // The right part is pushed first so that the left one is popped first and args keeps the
      // written order: ($int * $real) * $rat gives $int, $real, $rat.
      todo.push(u->right);
      todo.push(u->left);
      break;
    case TYPE_ARROW: throw Lib::UserErrorException("higher-order types are not supported");
    }
  }
  unsigned arity = static_cast<unsigned>(args.size());
  // A result of sort $o makes the symbol a predicate, and the result sort is then not passed on.
  if (result == Sorts::SRT_BOOL) {
    return OperatorType::getPredicateType(arity, args.begin());
  }
  return OperatorType::getFunctionType(arity, args.begin(), result);
}

bool TPTP::isTheorySort(const vstring& name) { return name == "$array"; }

// ---------------------------------------------------------------- symbols

namespace {

// A limit on the sort of the last argument, tested before an interpretation is chosen.
enum ExtraTest { NONE, MUST_BE_INT, MUST_NOT_BE_INT };

// One arithmetic name with the arity it demands and its interpretation for each numeric sort.
struct Overloaded {
  const char* name;
  int arity;
  Interp forInt;
  Interp forRat;
  Interp forReal;
  ExtraTest test;
  const char* message; // of the extra test
};

// In rows marked MUST_BE_INT the other two columns just repeat the integer interpretation: the
// test turns those sorts away before a column is picked. $quotient has the same interpretations as
// $divide but refuses integers.
const Overloaded overloadedFunctions[] = {
    {"$sum", 2, Theory::INT_SUM, Theory::RAT_SUM, Theory::REAL_SUM, NONE, nullptr},
    {"$difference", 2, Theory::INT_DIFFERENCE, Theory::RAT_DIFFERENCE, Theory::REAL_DIFFERENCE, NONE, nullptr},
    {"$product", 2, Theory::INT_PRODUCT, Theory::RAT_PRODUCT, Theory::REAL_PRODUCT, NONE, nullptr},
    {"$divide", 2, Theory::INT_QUOTIENT_E, Theory::RAT_QUOTIENT, Theory::REAL_QUOTIENT, NONE, nullptr},
    {"$modulo", 2, Theory::INT_REMAINDER_E, Theory::INT_REMAINDER_E, Theory::INT_REMAINDER_E, MUST_BE_INT,
     "$modulo can only be used with integer type"},
    {"$abs", 1, Theory::INT_ABS, Theory::INT_ABS, Theory::INT_ABS, MUST_BE_INT,
     "$abs can only be used with integer type"},
    {"$quotient", 2, Theory::INT_QUOTIENT_E, Theory::RAT_QUOTIENT, Theory::REAL_QUOTIENT, MUST_NOT_BE_INT,
     "$quotient cannot be used with integer type"},
    {"$quotient_e", 2, Theory::INT_QUOTIENT_E, Theory::RAT_QUOTIENT_E, Theory::REAL_QUOTIENT_E, NONE, nullptr},
    {"$quotient_t", 2, Theory::INT_QUOTIENT_T, Theory::RAT_QUOTIENT_T, Theory::REAL_QUOTIENT_T, NONE, nullptr},
    {"$quotient_f", 2, Theory::INT_QUOTIENT_F, Theory::RAT_QUOTIENT_F, Theory::REAL_QUOTIENT_F, NONE, nullptr},
    {"$remainder_e", 2, Theory::INT_REMAINDER_E, Theory::RAT_REMAINDER_E, Theory::REAL_REMAINDER_E, NONE, nullptr},
    {"$remainder_t", 2, Theory::INT_REMAINDER_T, Theory::RAT_REMAINDER_T, Theory::REAL_REMAINDER_T, NONE, nullptr},
    {"$remainder_f", 2, Theory::INT_REMAINDER_F, Theory::RAT_REMAINDER_F, Theory::REAL_REMAINDER_F, NONE, nullptr},
    {"$uminus", 1, Theory::INT_UMINUS, Theory::RAT_UMINUS, Theory::REAL_UMINUS, NONE, nullptr},
    {"$successor", 1, Theory::INT_SUCCESSOR, Theory::INT_SUCCESSOR, Theory::INT_SUCCESSOR, MUST_BE_INT,
     "$succ can only be used with integer type"},
    {"$floor", 1, Theory::INT_FLOOR, Theory::RAT_FLOOR, Theory::REAL_FLOOR, NONE, nullptr},
    {"$ceiling", 1, Theory::INT_CEILING, Theory::RAT_CEILING, Theory::REAL_CEILING, NONE, nullptr},
    {"$truncate", 1, Theory::INT_TRUNCATE, Theory::RAT_TRUNCATE, Theory::REAL_TRUNCATE, NONE, nullptr},
    {"$round", 1, Theory::INT_ROUND, Theory::RAT_ROUND, Theory::REAL_ROUND, NONE, nullptr},
    {"$to_int", 1, Theory::INT_TO_INT, Theory::RAT_TO_INT, Theory::REAL_TO_INT, NONE, nullptr},
    {"$to_rat", 1, Theory::INT_TO_RAT, Theory::RAT_TO_RAT, Theory::REAL_TO_RAT, NONE, nullptr},
    {"$to_real", 1, Theory::INT_TO_REAL, Theory::RAT_TO_REAL, Theory::REAL_TO_REAL, NONE, nullptr},
};

// findInterpretedPredicate repeats these names and arities by hand, so a change to this table has
// to be made there as well.
const Overloaded overloadedPredicates[] = {
    {"$less", 2, Theory::INT_LESS, Theory::RAT_LESS, Theory::REAL_LESS, NONE, nullptr},
    {"$lesseq", 2, Theory::INT_LESSEQ, Theory::RAT_LESSEQ, Theory::REAL_LESSEQ, NONE, nullptr},
    {"$greater", 2, Theory::INT_GREATER, Theory::RAT_GREATER, Theory::REAL_GREATER, NONE, nullptr},
    {"$greatereq", 2, Theory::INT_GREATEREQ, Theory::RAT_GREATEREQ, Theory::REAL_GREATEREQ, NONE, nullptr},
    {"$is_int", 1, Theory::INT_IS_INT, Theory::RAT_IS_INT, Theory::REAL_IS_INT, NONE, nullptr},
    {"$divides", 2, Theory::INT_DIVIDES, Theory::INT_DIVIDES, Theory::INT_DIVIDES, MUST_BE_INT,
     "$divides can only be used with integer type"},
    {"$is_rat", 1, Theory::INT_IS_RAT, Theory::RAT_IS_RAT, Theory::REAL_IS_RAT, NONE, nullptr},
};

// Finds the row for a name, or null. N is deduced from the table, so rows can be added without
// keeping a count, and the result points into the constant table, so nobody has to free it.
template <size_t N>
const Overloaded* findOverloaded(const Overloaded (&table)[N], const vstring& name)
{
  // Names without a leading $ cannot match a row, so ordinary symbols skip the scan.
  if (name.empty() || name[0] != '$') {
    return nullptr;
  }
  for (const Overloaded& o : table) {
    if (name == o.name) {
      return &o;
    }
  }
  return nullptr;
}

} // namespace

// The $ words that reach the reader as names: those it gives a meaning,
// and $cnf, which only quotes a clause in an annotation.
bool TPTP::isDefinedWord(const vstring& word)
{
  return findOverloaded(overloadedFunctions, word) || findOverloaded(overloadedPredicates, word) ||
         word == "$distinct" || word == "$equal" || word == "$evaleq" || word == "$cnf";
}

// Overloaded names come first, so they never become ordinary symbols. Of the rest, a name without
// arguments is checked against the overflowed numerals, and one with arguments goes to
// ordinaryFunction.
unsigned TPTP::addFunction(const vstring& name, int arity, bool& added, Kernel::TermList& lastArg)
{
  const Overloaded* o = findOverloaded(overloadedFunctions, name);
  if (o) {
    // The two comparisons differ exactly when the limit is broken. $modulo on reals gives false
    // against true and is refused; $quotient on integers gives true against false and is refused;
    // $quotient on reals gives false twice and passes.
    if (o->test != NONE && (sortOf(lastArg) == Sorts::SRT_INTEGER) != (o->test == MUST_BE_INT)) {
      userError(o->message);
    }
    return addOverloadedFunction(name, arity, o->arity, added, lastArg, o->forInt, o->forRat, o->forReal);
  }
  if (arity < 1) {
    return addUninterpretedConstant(name, _overflowedNumerals, added);
  }
  return ordinaryFunction(name, static_cast<unsigned>(arity), added);
}

int TPTP::addPredicate(const vstring& name, int arity, bool& added, Kernel::TermList& lastArg)
{
  // Negative results are not symbol numbers: -1 marks the equality names and -2 marks $distinct. A
  // caller has to test for them before using the result as a predicate. added is left unset on
  // these two paths.
  if (name == "$evaleq" || name == "$equal") {
    return -1;
  }
  if (name == "$distinct") {
    return -2;
  }
  const Overloaded* o = findOverloaded(overloadedPredicates, name);
  if (o) {
    if (o->test != NONE && (sortOf(lastArg) == Sorts::SRT_INTEGER) != (o->test == MUST_BE_INT)) {
      userError(o->message);
    }
    return static_cast<int>(
        addOverloadedPredicate(name, arity, o->arity, added, lastArg, o->forInt, o->forRat, o->forReal));
  }
  return static_cast<int>(ordinaryPredicate(name, static_cast<unsigned>(arity), added));
}

// Picks the interpretation by the sort the arguments share, so $sum on two $int terms yields
// INT_SUM. Wrong arity, mixed sorts and non-numeric sorts are user errors; nothing is converted
// from one sort to another.
Interp TPTP::chooseOverload(const vstring& name, int arity, int expectedArity, Kernel::TermList& lastArg,
                            Interp forInt, Interp forRat, Interp forReal)
{
  if (arity != expectedArity) {
    userError(name + " is used with " + Lib::Int::toString(arity) + " argument(s)");
  }
  unsigned sort = sortOf(lastArg);
  // lastArg stands for the top of _termLists, so the loop starts one below it. With two arguments
  // it looks once, at index size - 2, which is the first argument.
  for (int i = 1; i < arity; i++) {
    if (sortOf(_termLists[_termLists.size() - 1 - static_cast<size_t>(i)]) != sort) {
      userError("The symbol " + name + " is not used with a single sort");
    }
  }
  switch (sort) {
  case Sorts::SRT_INTEGER: return forInt;
  case Sorts::SRT_RATIONAL: return forRat;
  case Sorts::SRT_REAL: return forReal;
  default: userError("The symbol " + name + " is used with a non-numeric type");
  }
}

unsigned TPTP::addOverloadedFunction(const vstring& name, int arity, int expectedArity, bool& added,
                                     Kernel::TermList& lastArg, Interp forInt, Interp forRat, Interp forReal)
{
  Interp i = chooseOverload(name, arity, expectedArity, lastArg, forInt, forRat, forReal);
  // Reported as not added even on the first use of the symbol, whose type is handed over in the
  // call below.
  added = false;
  return env.signature->addInterpretedFunction(i, theory->getNonpolymorphicOperatorType(i), name);
}

unsigned TPTP::addOverloadedPredicate(const vstring& name, int arity, int expectedArity, bool& added,
                                      Kernel::TermList& lastArg, Interp forInt, Interp forRat, Interp forReal)
{
  Interp i = chooseOverload(name, arity, expectedArity, lastArg, forInt, forRat, forReal);
  added = false;
  return env.signature->addInterpretedPredicate(i, theory->getNonpolymorphicOperatorType(i), name);
}

bool TPTP::findInterpretedPredicate(const vstring& name, unsigned arity)
{
  if (name.empty() || name[0] != '$') {
    return false;
  }
  // These three names count as predicates at any arity, while the arithmetic ones below must also
  // match in arity.
  if (name == "$evaleq" || name == "$equal" || name == "$distinct") {
    return true;
  }
  if (arity == 1) {
    return name == "$is_int" || name == "$is_rat";
  }
  if (arity == 2) {
    return name == "$less" || name == "$lesseq" || name == "$greater" || name == "$greatereq" || name == "$divides";
  }
  return false;
}

// fn is written only when the result is true.
bool TPTP::findTheoryFunction(const vstring& name, TheoryFunction& fn)
{
  if (name == "$select") {
    fn = THEORY_SELECT;
    return true;
  }
  if (name == "$store") {
    fn = THEORY_STORE;
    return true;
  }
  return false;
}

// Builds a select or store from the arguments on top of _termLists, after checking their sorts
// against the array's. The result goes to _termLists as a term, or to _formulas when the array
// holds booleans and is being selected from.
void TPTP::endTheoryFunction()
{
  TheoryFunction fn = _theoryFunctions.pop();
  Kernel::TermList args[3];
  Interp interpretation;
  Sorts::ArraySort* arraySort;
  // Returns the array sort of a term, or reports an error if it is no array. An empty message asks
  // for the $select wording, which names the offending sort.
  auto arrayOf = [&](Kernel::TermList array, const vstring& message) {
    unsigned sort = sortOf(array);
    Sorts::SortInfo* info = env.sorts->getSortInfo(sort);
    if (!info->isOfStructuredSort(Sorts::StructuredSort::ARRAY)) {
      userError(message.empty() ? "$select is being incorrectly used on a type of array " + env.sorts->sortName(sort) +
                                      " that has not be defined"
                                : message);
    }
    return static_cast<Sorts::ArraySort*>(info);
  };
  if (fn == THEORY_STORE) {
    // The arguments were pushed in written order, so they are popped from the last to the first.
    args[2] = _termLists.pop();
    args[1] = _termLists.pop();
    args[0] = _termLists.pop();
    arraySort = arrayOf(args[0], "store is being incorrectly used on a type of array that has not be defined");
    if (sortOf(args[1]) != arraySort->getIndexSort()) {
      userError("sort of index is not the same as the index sort of the array");
    }
    if (sortOf(args[2]) != arraySort->getValueSort()) {
      userError("sort of value is not the same as the value sort of the array");
    }
    interpretation = Theory::ARRAY_STORE;
  } else {
    args[1] = _termLists.pop();
    args[0] = _termLists.pop();
    arraySort = arrayOf(args[0], "");
    if (sortOf(args[1]) != arraySort->getIndexSort()) {
      userError("sort of index is not the same as the index sort of the array");
    }
    // Selecting from an array of booleans gives a truth value, so it needs the predicate form of
    // select.
    interpretation = arraySort->getValueSort() == Sorts::SRT_BOOL ? Theory::ARRAY_BOOL_SELECT : Theory::ARRAY_SELECT;
  }
  // The type is made from the id of this particular array sort, so selects on two different array
  // sorts are requested with different types.
  OperatorType* type = theory->getArrayOperatorType(arraySort->id(), interpretation);
  unsigned symbol = env.signature->getInterpretingSymbol(interpretation, type);
  unsigned arity = Theory::getArity(interpretation);
  if (Theory::isFunction(interpretation)) {
    _termLists.push(Kernel::TermList(Term::create(symbol, arity, args)));
    return;
  }
  _formulas.push(new LiteralFormula(Literal::create(symbol, arity, true, false, args)));
  // The literal was built where a term is being read, so this state is scheduled to deal with the
  // formula just pushed.
  _states.push(END_FORMULA_INSIDE_TERM);
}

// ---------------------------------------------------------------- numerals

namespace {

// A numeral too large for its number type becomes an uninterpreted constant
// named by its text; no ordinary name may then be that text.
unsigned overflowedNumeral(const vstring& text, TPTP::StringSet& overflow, bool defaultSort, unsigned sort,
                           const char* kind)
{
  bool added;
  unsigned f = env.signature->addFunction(text, 0, added, true);
  // The first meeting records the text in overflow and fixes the sort. Later meetings find the
  // text there and get the same constant back. A symbol that exists but is not in overflow got its
  // name in another way, which is the collision reported below.
  if (added) {
    overflow.insert(text);
    env.signature->getFunction(f)->setType(OperatorType::getConstantsType(defaultSort ? Sorts::SRT_DEFAULT : sort));
    return f;
  }
  if (overflow.contains(text)) {
    return f;
  }
  throw Lib::UserErrorException("Cannot use name '" + text + "' as an atom name since it collides with an " + kind +
                                " number");
}

} // namespace

// With defaultSort an overflowed numeral gets SRT_DEFAULT instead of the integer sort. Texts that
// fit are left to the signature and never enter overflow.
unsigned TPTP::addIntegerConstant(const vstring& text, StringSet& overflow, bool defaultSort)
{
  try {
    return env.signature->addIntegerConstant(text, defaultSort);
  } catch (ArithmeticException&) {
    return overflowedNumeral(text, overflow, defaultSort, Sorts::SRT_INTEGER, "integer");
  }
}

unsigned TPTP::addRationalConstant(const vstring& text, StringSet& overflow, bool defaultSort)
{
  // Splits at the slash, so 3/4 is passed on as 3 and 4. On overflow the whole text, slash
  // included, names the constant.
  size_t slash = text.find('/');
  try {
    return env.signature->addRationalConstant(text.substr(0, slash), text.substr(slash + 1), defaultSort);
  } catch (ArithmeticException&) {
    return overflowedNumeral(text, overflow, defaultSort, Sorts::SRT_RATIONAL, "rational");
  }
}

unsigned TPTP::addRealConstant(const vstring& text, StringSet& overflow, bool defaultSort)
{
  try {
    return env.signature->addRealConstant(text, defaultSort);
  } catch (ArithmeticException&) {
    // SMT-LIB spells a real as an integer; its name is what prints, and a
    // reader takes an integer spelling as an integer
    bool integerSpelled = text.find_first_of(".eE") == vstring::npos;
    // An overflowing real spelled with digits alone gets .0 appended, while one with a point or an
    // exponent keeps its text. The real therefore also has a different name from an integer with
    // the same digits.
    return overflowedNumeral(integerSpelled ? text + ".0" : text, overflow, defaultSort, Sorts::SRT_REAL, "real");
  }
}

unsigned TPTP::addUninterpretedConstant(const vstring& name, StringSet& overflow, bool& added)
{
  // The other half of the collision rule: overflowedNumeral refuses a numeral whose text is
  // already taken, and this refuses a name that an overflowed numeral took earlier.
  if (overflow.contains(name)) {
    throw Lib::UserErrorException("Cannot use name '" + name +
                                  "' as an atom name since it collides with an integer number");
  }
  return env.signature->addFunction(name, 0, added, false);
}

// ---------------------------------------------------------------- let-bindings

void TPTP::startLet()
{
  // The states are pushed from the end of the form to its start: closing bracket, body, comma,
  // definitions, comma, types. They run in the reverse order, so the types are known before a
  // definition is read, and the definitions before the body.
  addTagState(TAG_RPAREN);
  _states.push(TERM);
  addTagState(TAG_COMMA);
  _states.push(DEFINITION);
  _letDefinedSymbols.push(Lib::Stack<LetDefinition>());
  addTagState(TAG_COMMA);
  bool list = getTok(0).tag == TAG_LBRACKET;
  if (list) {
    resetToks();
    addTagState(TAG_RBRACKET);
  }
  // Tells endLetTypes whether the declarations stand in a bracketed list, in which case a comma
  // after a type means another declaration. Without a list that comma separates the types from the
  // definitions.
  _bools.push(list);
  _states.push(END_LET_TYPES);
  _states.push(LET_TYPE);
  // The declared names are collected here and stay out of _letScopes until endDefinition has
  // finished the last definition.
  _letDeclarations.push(LetSymbols());
}

void TPTP::letType()
{
  // The name is taken at once and kept on _strings; the colon and the type are read by the two
  // states, the colon first.
  _states.push(TYPE);
  addTagState(TAG_COLON);
  _strings.push(name());
}

void TPTP::endLetTypes()
{
  vstring symbolName = _strings.pop();
  Type* t = _types.pop();
  OperatorType* type;
  // The type tree is owned here, and constructOperatorType throws on types it does not support, so
  // the tree is freed on both paths.
  try {
    type = constructOperatorType(t);
  } catch (...) {
    destroyType(t);
    throw;
  }
  destroyType(t);
  unsigned arity = type->arity();
  bool isPredicate = type->isPredicateType();
  // a fresh symbol, so that the let never captures a global one
  unsigned symbol = isPredicate ? env.signature->addFreshPredicate(arity, symbolName.c_str())
                                : env.signature->addFreshFunction(arity, symbolName.c_str());
  (isPredicate ? env.signature->getPredicate(symbol) : env.signature->getFunction(symbol))->setType(type);

  // Arity is part of the key, so a constant f and a unary f can be declared in the same let, while
  // two unary ones are an error.
  LetSymbolName key(symbolName, arity);
  LetSymbolReference found;
  if (findLetSymbol(key, _letDeclarations.top(), found)) {
    userError("The symbol " + symbolName + " of arity " + Lib::Int::toString(arity) +
              " is defined twice in a $let-expression.");
  }
  _letDeclarations.top().insert(key, LetSymbolReference(symbol, isPredicate));

  // The flag is popped for each declaration and pushed again only if another follows. After the
  // last one it is gone, and the definitions can push their own.
  bool list = _bools.pop();
  if (list && getTok(0).tag == TAG_COMMA) {
    resetToks();
    _bools.push(true);
    _states.push(END_LET_TYPES);
    _states.push(LET_TYPE);
  }
}

void TPTP::definition()
{
  // A bracket here may open a list of definitions or a single tuple, and the tokens after it
  // decide: [a := and [f( start a list, [a, is one tuple, and [[ is a list that begins with a
  // tuple. The flag left on _bools tells endDefinition whether a comma can lead to a further
  // definition.
  Token& tok = getTok(0);
  if (tok.tag == TAG_NAME) {
    _bools.push(false);
    _strings.push(name());
    _states.push(SYMBOL_DEFINITION);
    return;
  }
  if (tok.tag != TAG_LBRACKET) {
    errorAtToken("name or " + toString(TAG_LBRACKET) + " expected", tok);
  }
  resetToks();
  Token& next = getTok(0);
  if (next.tag == TAG_NAME) {
    _strings.push(name());
    Token& after = getTok(0);
    switch (after.tag) {
    case TAG_LPAREN:
    case TAG_ASSIGN:
      // a list of definitions starting with a symbol definition
      _bools.push(true);
      addTagState(TAG_RBRACKET);
      _states.push(SYMBOL_DEFINITION);
      return;
    case TAG_COMMA:
      // one tuple definition
      resetToks();
      _bools.push(false);
      _states.push(TUPLE_DEFINITION);
      return;
    default:
      errorAtToken(toString(TAG_ASSIGN) + " or " + toString(TAG_LPAREN) + " or " + toString(TAG_COMMA) + " expected",
                   after);
    }
  }
  if (next.tag != TAG_LBRACKET) {
    errorAtToken("name or " + toString(TAG_LBRACKET) + " expected", next);
  }
  // a list of definitions starting with a tuple definition
  resetToks();
  _bools.push(true);
  addTagState(TAG_RBRACKET);
  // tupleDefinition expects the first component on _strings with its comma already consumed, as in
  // the single tuple case above.
  _strings.push(name());
  if (getTok(0).tag == TAG_COMMA) {
    resetToks();
  }
  _states.push(TUPLE_DEFINITION);
}

void TPTP::midDefinition()
{
  // Reads the next definition of a list. No flag is pushed, because endDefinition has already put
  // it back.
  Token& tok = getTok(0);
  if (tok.tag == TAG_NAME) {
    _strings.push(name());
    _states.push(SYMBOL_DEFINITION);
    return;
  }
  if (tok.tag != TAG_LBRACKET) {
    errorAtToken("name or " + toString(TAG_LBRACKET) + " expected", tok);
  }
  resetToks();
  _strings.push(name());
  if (getTok(0).tag == TAG_COMMA) {
    resetToks();
  }
  _states.push(TUPLE_DEFINITION);
}

void TPTP::symbolDefinition()
{
  // The name was pushed by definition or midDefinition, so the next token is either the bracket of
  // the parameters or the assignment sign.
  vstring symbolName = _strings.pop();
  Lib::Stack<int> parameters;
  if (getTok(0).tag == TAG_LPAREN) {
    resetToks();
    for (;;) {
      Token& v = getTok(0);
      if (v.tag != TAG_VARIABLE) {
        errorAtToken("variable expected", v);
      }
      parameters.push(variableNumber(v.content));
      resetToks();
      Token& n = getTok(0);
      if (n.tag == TAG_COMMA) {
        resetToks();
        continue;
      }
      if (n.tag == TAG_RPAREN) {
        resetToks();
        break;
      }
      errorAtToken("comma or closing bracket expected", n);
    }
  }
  unsigned arity = static_cast<unsigned>(parameters.size());
  LetSymbolReference ref;
  // Looks only at the symbols this let declares, with the number of parameters as the arity: f(X)
  // := needs a unary f among the types.
  if (!findLetSymbol(LetSymbolName(symbolName, arity), _letDeclarations.top(), ref)) {
    userError("Symbol " + symbolName + " with arity " + Lib::Int::toString(arity) +
              " is used in a let definition without a declared type");
  }
  VList* parameterList = nullptr;
  // Lists grow at the front, so going backwards keeps the parameters in written order.
  for (size_t i = parameters.size(); i-- > 0;) {
    parameterList = new VList(parameters[i], parameterList);
  }
  if (arity > 0) {
    // the right-hand side is read with the parameters of their declared sorts
    Signature::Symbol* symbol =
        ref.second ? env.signature->getPredicate(ref.first) : env.signature->getFunction(ref.first);
    OperatorType* type = ref.second ? symbol->predType() : symbol->fnType();
    for (unsigned i = 0; i < arity; i++) {
      bindVariable(parameters[i], type->arg(i));
    }
    // endLet takes the original list from _varLists, so unbinding gets a copy of its own.
    _bindLists.push(VList::copy(parameterList));
    // Lies under END_DEFINITION, so the parameters are still bound when that step takes the sort
    // of the right-hand side.
    _states.push(UNBIND_VARIABLES);
  }
  _letDefinedSymbols.top().push(LetDefinition{ref, false});
  _varLists.push(parameterList);
  _states.push(END_DEFINITION);
  consumeToken(TAG_ASSIGN);
  _states.push(TERM);
}

void TPTP::tupleDefinition()
{
  // Handles [a, b] := t by treating it as one definition of the tuple constructor, with the
  // symbols a and b as its variables. Every component must be declared in this let as a symbol
  // without arguments.
  vstring component = _strings.pop();
  Lib::DHSet<vstring> seen;
  Lib::Stack<unsigned> symbols;
  Lib::Stack<unsigned> sorts;
  for (;;) {
    if (!seen.insert(component)) {
      userError("The symbol " + component + " is defined twice in a tuple $let-expression.");
    }
    LetSymbolReference ref;
    if (!findLetSymbol(LetSymbolName(component, 0), _letDeclarations.top(), ref)) {
      userError("Constant " + component + " is used in a tuple let definition without a declared sort");
    }
    symbols.push(ref.first);
    // A component declared as a predicate has no result sort to ask for, so its sort is given as
    // boolean.
    sorts.push(ref.second ? static_cast<unsigned>(Sorts::SRT_BOOL)
                          : env.signature->getFunction(ref.first)->fnType()->result());
    if (getTok(0).tag != TAG_NAME) {
      break;
    }
    component = name();
    if (getTok(0).tag == TAG_COMMA) {
      resetToks();
    }
  }
  // The component sorts, in written order, determine the tuple sort, and that determines the
  // constructor. endDefinition can then check the right-hand side against the constructor's result
  // like any other definition.
  unsigned tupleSort = env.sorts->addTupleSort(static_cast<unsigned>(sorts.size()), sorts.begin());
  unsigned functor = theory->tuples()->getFunctor(tupleSort);
  _letDefinedSymbols.top().push(LetDefinition{LetSymbolReference(functor, false), true});
  VList* components = nullptr;
  for (size_t i = symbols.size(); i-- > 0;) {
    components = new VList(static_cast<int>(symbols[i]), components);
  }
  _varLists.push(components);
  // Runs in the opposite order: closing bracket, assignment sign, right-hand side, then the check.
  _states.push(END_DEFINITION);
  _states.push(TERM);
  addTagState(TAG_ASSIGN);
  addTagState(TAG_RBRACKET);
}

void TPTP::endDefinition()
{
  const LetDefinition& d = _letDefinedSymbols.top().top();
  // The term is only looked at, not popped, because endLet needs it later to build the let.
  Kernel::TermList rhs = _termLists.top();
  unsigned sort = sortOf(rhs);
  bool isPredicate = d.symbol.second;
  Signature::Symbol* symbol =
      isPredicate ? env.signature->getPredicate(d.symbol.first) : env.signature->getFunction(d.symbol.first);
  OperatorType* type = isPredicate ? symbol->predType() : symbol->fnType();
  unsigned expected = isPredicate ? static_cast<unsigned>(Sorts::SRT_BOOL) : type->result();
  if (sort != expected) {
    userError("The term " + rhs.toString() + " of the sort " + env.sorts->sortName(sort) +
              " is used as definition of the symbol " + symbol->name() + " of the type " + type->toString());
  }
  // A list with a comma next goes on to another definition and leaves the scopes alone. So no
  // right-hand side sees the names of its own let, and a name used there means what it meant
  // outside.
  bool list = _bools.pop();
  if (list && getTok(0).tag == TAG_COMMA) {
    resetToks();
    _bools.push(true);
    _states.push(MID_DEFINITION);
    return;
  }
  // only now do names in the body resolve to this let's symbols
  LetSymbols declared = _letDeclarations.pop();
  _letScopes.enter();
  LetSymbols::ItemIterator symbols(declared);
  while (symbols.hasNext()) {
    LetSymbol s = symbols.next();
    _letScopes.bind(s.first, s.second);
  }
}

void TPTP::endLet()
{
  // The body lies above the right-hand sides on _termLists, so it has to come off first.
  Kernel::TermList body = _termLists.pop();
  unsigned sort = sortOf(body);
  // the symbols go out of scope, and those they hid come back
  _letScopes.leave();
  Lib::Stack<LetDefinition> definitions = _letDefinedSymbols.pop();
  // the first definition becomes the outermost let
  Kernel::TermList result = body;
  // Definitions are taken from the last to the first, matching the order in which _varLists and
  // _termLists give back their entries. With a := 1 and b := 2 the result is let a := 1 in (let b
  // := 2 in body). This nesting does not let b's right-hand side see a, since names were resolved
  // while it was read.
  for (size_t i = definitions.size(); i-- > 0;) {
    VList* vars = _varLists.pop();
    Kernel::TermList rhs = _termLists.pop();
    const LetDefinition& d = definitions[i];
    // The right-hand side of a predicate is a boolean term and is wrapped before use; a tuple
    // stays as it is, even with boolean components.
    if (!d.tuple && d.symbol.second) {
      rhs = Term::predicateLetBinding(rhs);
    }
    Term* let = d.tuple ? Term::createTupleLet(d.symbol.first, vars, rhs, result, sort)
                        : Term::createLet(d.symbol.first, vars, rhs, result, sort);
    result = Kernel::TermList(let);
  }
  _termLists.push(result);
}

bool TPTP::findLetSymbol(const LetSymbolName& name, LetSymbolReference& found)
{
  // Searches the scopes of the lets whose body is being read, unlike the overload below, which
  // searches one set of declarations.
  return _letScopes.find(name, found);
}

bool TPTP::findLetSymbol(const LetSymbolName& name, const LetSymbols& scope, LetSymbolReference& found)
{
  return scope.find(name, found);
}

} // namespace Parse
