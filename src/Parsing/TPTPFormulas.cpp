/*
 * The TPTP reader's formulas, terms, atoms and equalities: connectives with
 * their precedence, quantifiers and the sort bindings of their variables,
 * symbol applications with their sort checks, formulas standing as terms
 * and terms standing as formulas.
 *
 * A symbol application leaves its name on _strings and its argument count
 * on _ints (-1 for a variable). The heads that take no count (if-then-else,
 * let, tuples and the array functions) are pushed under internal names that
 * begin with a NUL character, which no input name can hold, so that a
 * quoted atom such as '$ite' is an ordinary symbol.
 */
#include <climits>

#include "Kernel/FormulaUnit.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Parsing/TPTP.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Int.hpp"

namespace Parse {

using namespace Kernel;
using Lib::env;

namespace {

// The explicit length is needed because the literal starts with a NUL: a constructor that measures
// the text itself would stop there and give an empty name. The count takes in the NUL, so "\0ite"
// is 4 characters. A wrong length would cut the name or run past the literal.
const vstring HEAD_ITE("\0ite", 4);
const vstring HEAD_LET("\0let", 4);
const vstring HEAD_TUPLE("\0tuple", 6);
const vstring HEAD_SELECT("\0select", 7);
const vstring HEAD_STORE("\0store", 6);

// Indexing an empty string at 0 also reads a NUL, so without the first test an empty name would
// pass for a special head.
inline bool isSpecialHead(const vstring& name) { return !name.empty() && name[0] == '\0'; }

// The marker of a formula level that holds one unitary formula and reads no
// binary connective after it: an equality's sides are unitary, so in
// q = $true | r the disjunction belongs to the formula around the equality.
const int UNIT_LEVEL = -2;

// Whether a pending connective carries a flag on _bools.
inline bool hasFlag(int c) { return c == AND || c == OR || c == IMP; }

} // namespace

// ---------------------------------------------------------------- formulas

void TPTP::simpleFormula()
{
  // States run in the reverse of the order they are pushed: the last one pushed is the next to
  // run. Here FUN_APP first leaves a name on _strings, then FORMULA_INFIX looks at the following
  // token to decide what the name was.
  Token& tok = getTok(0);
  switch (tok.tag) {
  case TAG_NAME:
  case TAG_VARIABLE:
  case TAG_LBRACKET:
  case TAG_THEORY_FUNCTION:
  case TAG_ITE:
  case TAG_LET:
    _states.push(FORMULA_INFIX);
    _states.push(FUN_APP);
    return;
  case TAG_LPAREN:
    // Run order is FORMULA, the closing parenthesis, then END_UNITARY_FORMULA, which therefore
    // sees the token after the parenthesis.
    resetToks();
    _states.push(END_UNITARY_FORMULA);
    addTagState(TAG_RPAREN);
    _states.push(FORMULA);
    return;
  case TAG_NOT:
    resetToks();
    // The negation waits on _connectives until a later END_FORMULA pops it. The next
    // SIMPLE_FORMULA reads one unitary formula, so in ~p | q only p is negated.
    _connectives.push(NOT);
    _states.push(SIMPLE_FORMULA);
    return;
  case TAG_STRING:
  case TAG_INTEGER:
  case TAG_RATIONAL:
  case TAG_REAL:
    // only an equality can start with a numeral or a distinct object
    _termLists.push(constantTerm(literalConstant(tok)));
    // The constant is already on _termLists as the left side, so no state for finishing a left
    // side is pushed, unlike in pushEquality.
    resetToks();
    _states.push(END_EQUALITY);
    _states.push(MID_EQUALITY);
    return;
  case TAG_FORALL:
  case TAG_EXISTS: {
    // The tag is read before resetToks, since tok refers to the buffered token and not to a copy.
    Connective q = tok.tag == TAG_FORALL ? FORALL : EXISTS;
    resetToks();
    consumeToken(TAG_LBRACKET);
    // The run order from here is VAR_LIST, "]", ":", the body, then UNBIND_VARIABLES. The
    // quantifier itself is built only later, when END_FORMULA pops q, and by then the bindings are
    // gone. That is why varList records the sorts on _sortLists beforehand.
    _connectives.push(q);
    // the body is one unitary formula
    _states.push(UNBIND_VARIABLES);
    _states.push(SIMPLE_FORMULA);
    addTagState(TAG_COLON);
    addTagState(TAG_RBRACKET);
    _states.push(VAR_LIST);
    return;
  }
  case TAG_TRUE:
  case TAG_FALSE:
    _formulas.push(tok.tag == TAG_TRUE ? Formula::trueFormula() : Formula::falseFormula());
    resetToks();
    _states.push(END_UNITARY_FORMULA);
    return;
  default: errorAtToken("formula or term expected", tok);
  }
}

// After a constant or a parenthesised formula: when an equality sign follows,
// the formula is that equality's left side. This is decided here, before a
// pending negation or quantifier takes the formula as its argument, since
// ![X:$o]: $true != X quantifies the whole equality.
void TPTP::endUnitaryFormula()
{
  Tag next = getTok(0).tag;
  if (next == TAG_EQUAL || next == TAG_NOT_EQUAL) {
    // END_FORMULA_INSIDE_TERM moves the formula from _formulas to _termLists as a term, and
    // END_EQUALITY later puts the whole equality back on _formulas. A pending negation or
    // quantifier then finds one formula, as it would have without the equality.
    pushEquality(END_FORMULA_INSIDE_TERM);
  }
}

// Operator-precedence step, run each time an operand is complete. It pops the pending connective c
// and compares it with the next token: either c is reduced, or both are pushed and another operand
// is read. For p | q & r, OR waits while AND is pushed above it, so q & r is built first. For p &
// q | r, AND is reduced first and OR is then met again with c = -1. The marker -1 ends the level,
// and each caller must push one before its first END_FORMULA.
void TPTP::endFormula()
{
  int c = _connectives.pop();
  bool flag = false;
  switch (c) {
  case NOT: {
    Formula* f = popFormula();
    // A negated literal becomes the literal of opposite polarity instead of a NegatedFormula. The
    // literal is still used after its wrapper f is destroyed, so this relies on destroy leaving
    // the literal itself alone.
    if (f->connective() == LITERAL) {
      Literal* l = f->literal();
      f->destroy();
      _formulas.push(new LiteralFormula(Literal::create(l, !l->polarity())));
    } else {
      _formulas.push(new NegatedFormula(f));
    }
    // Prefix connectives look at no token. END_FORMULA runs again to handle the connective
    // beneath, so in ~~p both negations are applied before any binary connective is considered.
    _states.push(END_FORMULA);
    return;
  }
  case FORALL:
  case EXISTS: {
    Formula* sub = popFormula();
    VList* vars = _varLists.pop();
    SList* sorts = _sortLists.pop();
    _formulas.push(new QuantifiedFormula(static_cast<Connective>(c), vars, sorts, sub));
    _states.push(END_FORMULA);
    return;
  }
  // These three have a flag on _bools for each entry on _connectives, and the two stacks must be
  // popped together. Taking one without the other would shift the flags of all connectives below.
  case AND:
  case OR:
  case IMP: flag = _bools.pop(); break;
  case IFF:
  case XOR:
  case -1: break;
  // The marker is dropped and the next token is left for the enclosing level.
  case UNIT_LEVEL: return;
  default: throw Lib::Exception("tell me how to handle connective ", c);
  }

  Token& tok = getTok(0);
  int b;
  bool bFlag = false;
  switch (tok.tag) {
  case TAG_AND: b = AND; break;
  // A negated or reversed connective is stored as its plain form with a flag, so precedence needs
  // to know only five connectives. The flag takes effect in reduceConnective.
  case TAG_NAND:
    b = AND;
    bFlag = true;
    break;
  case TAG_OR: b = OR; break;
  case TAG_NOR:
    b = OR;
    bFlag = true;
    break;
  case TAG_IMPLY: b = IMP; break;
  case TAG_REVERSE_IMPLY:
    b = IMP;
    bFlag = true;
    break;
  case TAG_IFF: b = IFF; break;
  case TAG_XOR: b = XOR; break;
  case TAG_EQUAL:
  case TAG_NOT_EQUAL:
    // the formula just read is the left side of an equality; c waits
    _connectives.push(c);
    if (hasFlag(c)) {
      _bools.push(flag);
    }
    _states.push(END_FORMULA);
    pushEquality(END_FORMULA_INSIDE_TERM);
    return;
  default:
    if (c != -1) {
      // No connective follows, so the pending ones are reduced one at a time, from the innermost
      // out, until -1 is popped. The token is not consumed: it belongs to whoever started this
      // formula.
      reduceConnective(c, flag);
      _states.push(END_FORMULA);
    }
    return;
  }

  // Equal connectives are pushed, not reduced, so chains group to the right: p => q => r becomes p
  // => (q => r).
  if (c == -1 || c == b || !higherPrecedence(c, b)) {
    // c goes back beneath b, and its flag beneath b's flag, so that each later pop finds the pair
    // that belongs together.
    _connectives.push(c);
    if (hasFlag(c)) {
      _bools.push(flag);
    }
    _connectives.push(b);
    if (hasFlag(b)) {
      _bools.push(bFlag);
    }
    resetToks();
    _states.push(END_FORMULA);
    _states.push(SIMPLE_FORMULA);
    return;
  }
  // c binds tighter than the next connective, so it takes its two operands now. The token stays,
  // and END_FORMULA compares it with the connective below.
  reduceConnective(c, flag);
  _states.push(END_FORMULA);
}

void TPTP::reduceConnective(int c, bool flag)
{
  // The right operand was pushed last, so it comes off first. Popping through popFormula also
  // fills a pending $distinct before makeJunction looks at its arguments, which would otherwise be
  // null.
  Formula* right = popFormula();
  Formula* left = popFormula();
  Formula* result;
  switch (c) {
  case AND:
  case OR:
    // With the flag set, the junction is built first and negated as a whole. The result is then a
    // negation and no longer a junction, so an outer junction of the same kind does not merge its
    // arguments.
    result = makeJunction(static_cast<Connective>(c), left, right);
    if (flag) {
      result = new NegatedFormula(result);
    }
    break;
  // For p <= q the flag swaps the operands, giving q => p.
  case IMP: result = flag ? new BinaryFormula(IMP, right, left) : new BinaryFormula(IMP, left, right); break;
  default: result = new BinaryFormula(static_cast<Connective>(c), left, right); break;
  }
  _formulas.push(result);
}

// Builds a flat junction by reusing the argument list of an operand that already has the
// connective c, so p & (q & r) is one junction of three arguments. Operands are changed in place
// and must not be used elsewhere. _junctionEnds remembers the last list cell of a junction, which
// saves walking the list at each append.
Formula* TPTP::makeJunction(Connective c, Formula* left, Formula* right)
{
  Lib::DHMap<Formula*, FormulaList*>& lastCells = _junctionEnds;
  auto lastCell = [&lastCells](Formula* j) {
    FormulaList* last;
    if (!lastCells.find(j, last)) {
      last = j->args()->lastCell();
    }
    return last;
  };
  if (left->connective() == c) {
    JunctionFormula* lj = static_cast<JunctionFormula*>(left);
    FormulaList* tail = lastCell(left);
    if (right->connective() == c) {
      JunctionFormula* rj = static_cast<JunctionFormula*>(right);
      // The end of the right list is looked up before right is removed from the map and destroyed.
      // Its cells live on as part of left's list, and removing the entry keeps a later formula at
      // the same address from finding a stale end.
      FormulaList* rightLast = lastCell(right);
      tail->setTail(rj->args());
      tail = rightLast;
      lastCells.remove(right);
      right->destroy();
    } else {
      FormulaList* cell = new FormulaList(right);
      tail->setTail(cell);
      tail = cell;
    }
    lastCells.set(lj, tail);
    return left;
  }
  if (right->connective() == c) {
    JunctionFormula* rj = static_cast<JunctionFormula*>(right);
    // Putting left in front does not move the last cell, so an entry for right in _junctionEnds
    // stays correct. This is the usual case for a chain, since chains are reduced from the right.
    rj->setArgs(new FormulaList(left, rj->args()));
    return right;
  }
  FormulaList* last = new FormulaList(right);
  Formula* j = new JunctionFormula(c, new FormulaList(left, last));
  lastCells.set(j, last);
  return j;
}

// Whether c1 binds tighter than c2. From tightest to loosest the order is AND, OR, IMP, XOR, IFF.
// Each pair of tests settles the loosest connective left, so by the last line only AND and OR
// remain, and the answer is true just for AND before OR. Equal connectives and the marker -1 give
// false.
bool TPTP::higherPrecedence(int c1, int c2)
{
  if (c1 == -1 || c1 == c2) {
    return false;
  }
  if (c2 == IFF) {
    return true;
  }
  if (c1 == IFF) {
    return false;
  }
  if (c2 == XOR) {
    return true;
  }
  if (c1 == XOR) {
    return false;
  }
  if (c2 == IMP) {
    return true;
  }
  if (c1 == IMP) {
    return false;
  }
  return c2 == OR;
}

// Decides what the application just read by funApp is, now that the token after it is known.
// Before an equality sign it is a term, and END_TERM will take the name and count from their
// stacks. Otherwise it is an atom, a variable, or a special head used as a formula.
void TPTP::formulaInfix()
{
  Tag next = getTok(0).tag;
  if (next == TAG_EQUAL || next == TAG_NOT_EQUAL) {
    pushEquality(END_TERM);
    return;
  }
  vstring name = _strings.pop();
  if (isSpecialHead(name)) {
    // This is pushed first so that it runs last: the special head is built as a term, then
    // endTermAsFormula checks that its sort is boolean and moves it to _formulas.
    _states.push(END_TERM_AS_FORMULA);
    if (name == HEAD_ITE) {
      _states.push(END_ITE);
    } else if (name == HEAD_LET) {
      _states.push(END_LET);
    } else if (name == HEAD_TUPLE) {
      _states.push(END_TUPLE);
    } else if (name == HEAD_SELECT) {
      _theoryFunctions.push(THEORY_SELECT);
      _states.push(END_THEORY_FUNCTION);
    } else {
      userError("$store expression cannot be used as formula");
    }
    return;
  }
  int arity = _ints.pop();
  // A variable such as X in X | p has no predicate symbol. It is made a term and goes through the
  // boolean sort check.
  if (arity == -1) {
    _termLists.push(Kernel::TermList(static_cast<unsigned>(variableNumber(name)), false));
    _states.push(END_TERM_AS_FORMULA);
    return;
  }
  _formulas.push(createPredicateApplication(name, static_cast<unsigned>(arity)));
}

// Relies on insert giving the same number for the same name, so a name bound again in an inner
// quantifier keeps its number. Only the sort chain in bindVariable tells the bindings apart.
int TPTP::variableNumber(const vstring& name) { return _vars.insert(name); }

void TPTP::varList()
{
  // the call's own: a sort read inside the list may read a list of its own
  Lib::Stack<int> vars;
  for (;;) {
    Token& tok = getTok(0);
    if (tok.tag != TAG_VARIABLE) {
      errorAtToken("variable expected", tok);
    }
    int v = variableNumber(tok.content);
    resetToks();
    vars.push(v);
    if (getTok(0).tag == TAG_COLON) {
      resetToks();
      // The binding is made as soon as the sort is read, so it is in force before the body, and
      // the lists below can take the sorts from it.
      bindVariable(v, readSort());
      if (getTok(0).tag == TAG_COLON) {
        errorAtToken("two declarations of variable sort", getTok(0));
      }
    } else {
      bindVariable(v, Sorts::SRT_DEFAULT);
    }
    if (getTok(0).tag != TAG_COMMA) {
      break;
    }
    resetToks();
  }
  VList* varList = nullptr;
  VList* bindList = nullptr;
  SList* sortList = nullptr;
  // Going from the last variable to the first while adding at the front keeps the written order.
  // Two copies of the list are made because they have different owners: the quantified formula
  // takes varList, while unbindVariables destroys bindList when the body ends.
  for (size_t i = vars.size(); i-- > 0;) {
    int v = vars[i];
    varList = new VList(v, varList);
    bindList = new VList(v, bindList);
    sortList = new SList(_variableSorts.get(v)->head(), sortList);
  }
  _varLists.push(varList);
  _sortLists.push(sortList);
  _bindLists.push(bindList);
}

// The sorts of a variable form a chain with the innermost binding at the head. In ![X:$int]: (p(X)
// & ?[X:$o]: X) the inner X reads $o, and removing the head restores $int for what follows.
void TPTP::bindVariable(int var, unsigned sort)
{
  SList*& chain = _variableSorts.findOrInsert(var, nullptr);
  chain = new SList(sort, chain);
}

// Undoes one varList, removing one chain head for each variable listed. It must run after the
// whole body has been read and once for each list, or later uses of the variable would see the
// wrong sort.
void TPTP::unbindVariables()
{
  VList* vars = _bindLists.pop();
  for (VList* v = vars; v; v = v->tail()) {
    SList*& chain = _variableSorts.get(v->head());
    SList* old = chain;
    chain = old->tail();
    delete old;
  }
  VList::destroy(vars);
}

// ---------------------------------------------------------------- terms

// The constant a distinct object or numeral token stands for.
unsigned TPTP::literalConstant(const Token& tok)
{
  switch (tok.tag) {
  case TAG_STRING: return env.signature->addStringConstant(tok.content);
  case TAG_INTEGER: return addIntegerConstant(tok.content, _overflowedNumerals, _isFof);
  case TAG_RATIONAL: return addRationalConstant(tok.content, _overflowedNumerals, _isFof);
  default: return addRealConstant(tok.content, _overflowedNumerals, _isFof);
  }
}

void TPTP::term()
{
  Token& tok = getTok(0);
  switch (tok.tag) {
  case TAG_NAME:
  case TAG_VARIABLE:
  case TAG_LBRACKET:
  case TAG_THEORY_FUNCTION:
  case TAG_ITE:
  case TAG_LET:
    // The same split as in simpleFormula, but with TERM_INFIX making the choice, since in a term
    // position the application may turn out to be the first atom of a formula.
    _states.push(TERM_INFIX);
    _states.push(FUN_APP);
    return;
  case TAG_STRING:
  case TAG_INTEGER:
  case TAG_RATIONAL:
  case TAG_REAL: break;
  default:
    // a formula where a term is expected: "(" opens a formula, not a term
    _states.push(FORMULA_INSIDE_TERM);
    return;
  }
  _termLists.push(constantTerm(literalConstant(tok)));
  resetToks();
  Tag next = getTok(0).tag;
  if (next == TAG_EQUAL || next == TAG_NOT_EQUAL) {
    // the constant is an equality's left side, as in $ite(p, "a" = X, q),
    // read as termInfix reads one after a name
    if (_insideEqualityArgument == 0) {
      _connectives.push(-1);
      _states.push(END_FORMULA_INSIDE_TERM);
      _states.push(END_FORMULA);
    } else {
      _states.push(END_FORMULA_INSIDE_TERM);
    }
    _states.push(END_EQUALITY);
    _states.push(MID_EQUALITY);
  }
}

void TPTP::funApp()
{
  Token& tok = getTok(0);
  switch (tok.tag) {
  case TAG_NAME:
    _strings.push(std::move(tok.content));
    resetToks();
    if (getTok(0).tag == TAG_LPAREN) {
      resetToks();
      // The count starts at 1 for the first argument and endArgs adds one for each comma, so
      // f(a,b,c) goes 1, 2, 3.
      _ints.push(1);
      _states.push(ARGS);
    } else {
      _ints.push(0);
    }
    return;
  case TAG_LBRACKET:
    resetToks();
    // Unlike the other special heads, a tuple leaves a count on _ints, which endTuple pops. A
    // change to how heads are popped must keep this difference.
    _strings.push(HEAD_TUPLE);
    _ints.push(1);
    _states.push(ARGS);
    return;
  case TAG_VARIABLE:
    _strings.push(std::move(tok.content));
    resetToks();
    _ints.push(-1);
    return;
  case TAG_THEORY_FUNCTION: {
    // Read before resetToks, because tok refers to the buffered token.
    bool store = tok.content == "$store";
    _strings.push(store ? HEAD_STORE : HEAD_SELECT);
    resetToks();
    consumeToken(TAG_LPAREN);
    // Pushed in reverse of reading order. $select reads two terms and $store three, and the number
    // is fixed here, so no count goes on _ints.
    addTagState(TAG_RPAREN);
    if (store) {
      _states.push(TERM);
      addTagState(TAG_COMMA);
    }
    _states.push(TERM);
    addTagState(TAG_COMMA);
    _states.push(TERM);
    return;
  }
  case TAG_ITE:
    _strings.push(HEAD_ITE);
    resetToks();
    consumeToken(TAG_LPAREN);
    // The condition is read as a formula and ends on _formulas, while the two branches are read as
    // terms and end on _termLists. endIte collects them from both stacks.
    addTagState(TAG_RPAREN);
    _states.push(TERM);
    addTagState(TAG_COMMA);
    _states.push(TERM);
    addTagState(TAG_COMMA);
    _states.push(FORMULA);
    return;
  case TAG_LET:
    _strings.push(HEAD_LET);
    resetToks();
    consumeToken(TAG_LPAREN);
    startLet();
    return;
  default: errorAtToken("unexpected token", tok);
  }
}

void TPTP::endArgs()
{
  Token& tok = getTok(0);
  switch (tok.tag) {
  case TAG_RPAREN:
  case TAG_RBRACKET: resetToks(); return;
  case TAG_COMMA:
    resetToks();
    // The top of _ints is this application's own count: a nested application such as g(a) in
    // f(g(a), b) has had its count popped by the time its argument ends.
    _ints.top()++;
    _states.push(END_ARGS);
    _states.push(TERM);
    return;
  default: errorAtToken(", ) or ] expected after an end of a term", tok);
  }
}

// Decides between a plain term and the start of a formula once the token after the application is
// known. For p(q | r), the argument q is followed by a connective, so a formula level is opened, q
// becomes its first atom, and the finished disjunction is wrapped as the one argument of p.
void TPTP::termInfix()
{
  Token& tok = getTok(0);
  switch (tok.tag) {
  case TAG_AND:
  case TAG_NAND:
  case TAG_OR:
  case TAG_NOR:
  case TAG_IMPLY:
  case TAG_REVERSE_IMPLY:
  case TAG_IFF:
  case TAG_XOR:
    if (_insideEqualityArgument > 0) {
      // the connective belongs to the formula around the equality
      _states.push(END_TERM);
      return;
    }
    _connectives.push(-1);
    _states.push(END_FORMULA_INSIDE_TERM);
    _states.push(END_FORMULA);
    _states.push(FORMULA_INFIX);
    return;
  case TAG_RPAREN:
  case TAG_RBRACKET:
  case TAG_COMMA:
  case TAG_ASSIGN: _states.push(END_TERM); return;
  case TAG_EQUAL:
  case TAG_NOT_EQUAL:
    if (_insideEqualityArgument > 0) {
      // No formula level is opened here, so a chain nests to the right: q = r = s reads r = s as a
      // formula standing as the right side of the first equality.
      _states.push(END_FORMULA_INSIDE_TERM);
      _states.push(FORMULA_INFIX);
      return;
    }
    // the equality is the first atom of a formula standing as a term, as in
    // p(q = $true | r)
    _connectives.push(-1);
    _states.push(END_FORMULA_INSIDE_TERM);
    _states.push(END_FORMULA);
    _states.push(FORMULA_INFIX);
    return;
  default: errorAtToken("term or formula expected", tok);
  }
}

// Turns the name on _strings, and its count if it has one, into a term. The arguments are already
// the top entries of _termLists. A symbol known as a predicate is built as a formula first and
// then wrapped as a term.
void TPTP::endTerm()
{
  vstring name = _strings.pop();
  if (isSpecialHead(name)) {
    if (name == HEAD_ITE) {
      _states.push(END_ITE);
    } else if (name == HEAD_LET) {
      _states.push(END_LET);
    } else if (name == HEAD_TUPLE) {
      _states.push(END_TUPLE);
    } else {
      _theoryFunctions.push(name == HEAD_STORE ? THEORY_STORE : THEORY_SELECT);
      _states.push(END_THEORY_FUNCTION);
    }
    return;
  }
  int arity = _ints.pop();
  if (arity == -1) {
    _termLists.push(Kernel::TermList(static_cast<unsigned>(variableNumber(name)), false));
    return;
  }
  unsigned n = static_cast<unsigned>(arity);
  LetSymbolReference let;
  // The entry is fetched once and handed on to createFunctionApplication, which saves a second
  // lookup of the name.
  KnownSymbol& known = knownSymbol(name, n);
  if (knownPredicate(known, name) || (findLetSymbol(LetSymbolName(name, n), let) && let.second) ||
      findInterpretedPredicate(name, n)) {
    _formulas.push(createPredicateApplication(name, n));
    _states.push(END_FORMULA_INSIDE_TERM);
    return;
  }
  _termLists.push(Kernel::TermList(createFunctionApplication(name, n, &known)));
}

void TPTP::endFormulaInsideTerm()
{
  Formula* f = popFormula();
  // A formula wrapped here is unwrapped again by endTermAsFormula if it ends up where a formula is
  // wanted.
  _termLists.push(Kernel::TermList(Term::createFormula(f)));
}

void TPTP::endTermAsFormula()
{
  // The sort is checked before anything is pushed. A variable with no binding gets the default
  // sort in sortOf, so it is refused here unless it was bound as boolean.
  Kernel::TermList t = _termLists.pop();
  unsigned sort = sortOf(t);
  if (sort != Sorts::SRT_BOOL) {
    userError("Non-boolean term " + t.toString() + " of sort " + env.sorts->sortName(sort) +
              " is used in a formula context");
  }
  if (t.isTerm() && t.term()->isFormula()) {
    // A term that merely wraps a formula gives that formula back, so no wrapper is nested inside
    // another.
    _formulas.push(t.term()->getSpecialData()->getFormula());
  } else {
    _formulas.push(new BoolTermFormula(t));
  }
}

// The states of an equality whose left side the state leftSide finishes; the
// right side is read by midEquality.
void TPTP::pushEquality(State leftSide)
{
  _states.push(END_EQUALITY);
  _states.push(MID_EQUALITY);
  _states.push(leftSide);
}

void TPTP::midEquality()
{
  // A counter and not a flag, since equalities nest: in q = r = s it reaches 2 while s is read. It
  // is raised only after the left side is finished, and endEquality lowers it again.
  _insideEqualityArgument++;
  Token& tok = getTok(0);
  switch (tok.tag) {
  // The polarity waits on _bools while the right side is read. Flags pushed meanwhile are popped
  // again before endEquality takes this one.
  case TAG_EQUAL: _bools.push(true); break;
  case TAG_NOT_EQUAL: _bools.push(false); break;
  default: errorAtToken("either = or != expected", tok);
  }
  resetToks();
  // The right side is a unitary term: a constant formula, a parenthesised
  // formula, or a negation or quantification of one, stands alone here
  // instead of taking the connectives after it.
  switch (getTok(0).tag) {
  case TAG_TRUE:
  case TAG_FALSE:
  case TAG_LPAREN:
  case TAG_NOT:
  case TAG_FORALL:
  case TAG_EXISTS:
    _connectives.push(UNIT_LEVEL);
    _states.push(END_FORMULA_INSIDE_TERM);
    _states.push(END_FORMULA);
    _states.push(SIMPLE_FORMULA);
    return;
  default: _states.push(TERM); return;
  }
}

void TPTP::endEquality()
{
  _insideEqualityArgument--;
  Kernel::TermList right = _termLists.pop();
  Kernel::TermList left = _termLists.pop();
  // Calling sortOf on both sides also gives an unbound variable its default sort, so
  // createEquality finds the same sort when it reads the chain.
  unsigned rightSort = sortOf(right);
  unsigned leftSort = sortOf(left);
  if (rightSort != leftSort) {
    userError("Cannot create equality between terms of different types.\n" + right.toString() + " is " +
              env.sorts->sortName(rightSort) + "\n" + left.toString() + " is " + env.sorts->sortName(leftSort));
  }
  bool polarity = _bools.pop();
  _formulas.push(new LiteralFormula(createEquality(polarity, left, right)));
}

void TPTP::endIte()
{
  // The branches come off in reverse order of reading. The condition is on the separate formula
  // stack, so its place among these pops does not matter.
  Kernel::TermList elseBranch = _termLists.pop();
  Kernel::TermList thenBranch = _termLists.pop();
  Formula* condition = popFormula();
  unsigned thenSort = sortOf(thenBranch);
  unsigned elseSort = sortOf(elseBranch);
  if (thenSort != elseSort) {
    userError("sort mismatch in the if-then-else expression: " + thenBranch.toString() + " has the sort " +
              env.sorts->sortName(thenSort) + ", whereas " + elseBranch.toString() + " has the sort " +
              env.sorts->sortName(elseSort));
  }
  _termLists.push(Kernel::TermList(Term::createITE(condition, thenBranch, elseBranch, thenSort)));
}

void TPTP::endTuple()
{
  unsigned arity = static_cast<unsigned>(_ints.pop());
  // The components are the top arity entries of _termLists. They are read in place and truncated
  // only after the tuple has been built from them.
  size_t base = _termLists.size() - arity;
  Lib::Stack<unsigned> sorts;
  for (unsigned i = 0; i < arity; i++) {
    sorts.push(sortOf(_termLists[base + i]));
  }
  Term* tuple = Term::createTuple(arity, sorts.begin(), &_termLists[base]);
  _termLists.truncate(base);
  _termLists.push(Kernel::TermList(tuple));
}

// The sort of a term, or of a variable under its current binding. For a term whose sort rests on a
// variable, the helper returns false and leaves that variable in var, and its chain is then read
// as for a plain variable. The call can change state: it gives an unbound variable a lasting
// default sort.
unsigned TPTP::sortOf(Kernel::TermList t)
{
  unsigned sort;
  Kernel::TermList var = t;
  if (t.isTerm() && SortHelper::getResultSortOrMasterVariable(t, sort, var)) {
    return sort;
  }
  if (!var.isVar()) {
    return Sorts::SRT_DEFAULT;
  }
  SList*& chain = _variableSorts.findOrInsert(static_cast<int>(var.var()), nullptr);
  if (!chain) {
    // an unbound variable is of sort $i from now on
    chain = new SList(Sorts::SRT_DEFAULT, nullptr);
  }
  return chain->head();
}

// The sort is taken from the left side alone, so callers must make sure that both sides agree.
// endEquality and distinctFormula compare the sorts before an equality is made.
Literal* TPTP::createEquality(bool polarity, Kernel::TermList& left, Kernel::TermList& right)
{
  unsigned sort;
  Kernel::TermList var = left;
  if (left.isTerm() && SortHelper::getResultSortOrMasterVariable(left, sort, var)) {
    return Literal::createEquality(polarity, left, right, sort);
  }
  SList* chain = nullptr;
  _variableSorts.find(static_cast<int>(var.var()), chain);
  sort = chain ? chain->head() : static_cast<unsigned>(Sorts::SRT_DEFAULT);
  return Literal::createEquality(polarity, left, right, sort);
}

Term* TPTP::createFunctionApplication(const vstring& name, unsigned arity, KnownSymbol* known)
{
  unsigned fn;
  LetSymbolReference let;
  // A symbol bound by an enclosing let comes before a global one of the same name and arity, and
  // is not held to the global declaration.
  bool letBound = findLetSymbol(LetSymbolName(name, arity), let) && !let.second;
  if (!letBound) {
    checkDeclaredUse(name, arity, false);
  }
  if (letBound) {
    fn = let.first;
  } else if (known && known->function >= 0 && name[0] != '$') {
    fn = static_cast<unsigned>(known->function);
  } else {
    bool added;
    if (arity > 0) {
      fn = addFunction(name, static_cast<int>(arity), added, _termLists.top());
    } else {
      if (!_overflowedNumerals.isEmpty()) {
        // refuses a name that an overflowed numeral took
        addUninterpretedConstant(name, _overflowedNumerals, added);
      }
      fn = ordinaryFunction(name, 0, added);
    }
  }
  if (arity == 0) {
    return constantTerm(fn).term();
  }
  OperatorType* type = env.signature->getFunction(fn)->fnType();
  size_t base = _termLists.size() - arity;
  // Arguments are checked from last to first, so when several are wrong the message names the last
  // of them.
  for (unsigned i = arity; i-- > 0;) {
    Kernel::TermList arg = _termLists[base + i];
    unsigned sort = sortOf(arg);
    if (sort != type->arg(i)) {
      userError("The sort " + env.sorts->sortName(sort) + " of function argument " + arg.toString() +
                " does not match the expected sort " + env.sorts->sortName(type->arg(i)) + declaredTypeNote(name));
    }
  }
  Term* t = Term::create(fn, arity, arity ? &_termLists[base] : nullptr);
  _termLists.truncate(base);
  return t;
}

Formula* TPTP::createPredicateApplication(const vstring& name, unsigned arity)
{
  int pred;
  LetSymbolReference let;
  if (findLetSymbol(LetSymbolName(name, arity), let) && let.second) {
    pred = static_cast<int>(let.first);
  } else {
    checkDeclaredUse(name, arity, true);
    bool added;
    // A result below zero is not a predicate number but a special case, handled below before the
    // value is converted to unsigned.
    pred = arity > 0 ? addPredicate(name, static_cast<int>(arity), added, _termLists.top())
                     : static_cast<int>(ordinaryPredicate(name, 0, added));
  }
  if (pred == -1) {
    // "$equal" and "$evaleq" are the equality of their two arguments
    if (arity != 2) {
      throw ParseErrorException(name + " is used with " + Lib::Int::toString(arity) +
                                    " argument(s) but takes two",
                                _line, _fileName);
    }
    Kernel::TermList right = _termLists.pop();
    Kernel::TermList left = _termLists.pop();
    return new LiteralFormula(createEquality(true, left, right));
  }
  if (pred == -2) {
    return distinctFormula(arity);
  }
  OperatorType* type = env.signature->getPredicate(static_cast<unsigned>(pred))->predType();
  size_t base = _termLists.size() - arity;
  for (unsigned i = arity; i-- > 0;) {
    unsigned sort = sortOf(_termLists[base + i]);
    if (sort != type->arg(i)) {
      // The argument number in this message counts from 0, so the second argument is reported as
      // 1.
      userError("Argument " + Lib::Int::toString(i) + " of predicate " + name + " expected something of sort " +
                env.sorts->sortName(type->arg(i)) + " but got something of sort " + env.sorts->sortName(sort) +
                declaredTypeNote(name));
    }
  }
  // With no arguments, base equals the size of _termLists and there is no element to point to,
  // hence the null pointer.
  Literal* l = Literal::create(static_cast<unsigned>(pred), arity, true, false, arity ? &_termLists[base] : nullptr);
  _termLists.truncate(base);
  return new LiteralFormula(l);
}

// A symbol whose type a declaration gave is used at that arity and as that
// kind of symbol only: another use would silently make a second symbol of
// the same name.
void TPTP::checkDeclaredUse(const vstring& name, unsigned arity, bool asPredicate)
{
  // Problems without type declarations skip the lookup, which would otherwise be made for each
  // global symbol application.
  if (_declaredSymbols.size() == 0) {
    return;
  }
  DeclaredSymbol d;
  if (!_declaredSymbols.find(name, d)) {
    return;
  }
  if (d.arity != arity) {
    userError("Type error: " + name + " is declared with the type " + typeText(d.type) + " but used with " +
              Lib::Int::toString(arity) + " argument(s)");
  }
  if (d.predicate != asPredicate) {
    userError("Type error: " + name + " is declared with the type " + typeText(d.type) + " but used as " +
              (asPredicate ? "a formula" : "a term"));
  }
}

// Gives the arity of a recorded use of the name that differs from the given arity or kind, or -1
// if there is none. If p is known as a function of arity 2, asking for a predicate of arity 2
// returns 2, while asking for a function of arity 2 returns -1. It only reads the table and never
// adds the name.
int TPTP::usedOtherwise(const vstring& name, unsigned arity, bool predicate)
{
  int index = _knownNameTable[knownNameCell(name, nameHash(name))];
  if (index < 0) {
    return -1;
  }
  const KnownName& known = _knownNames[static_cast<size_t>(index)];
  auto other = [&](const KnownSymbol& k) {
    bool asFunction = k.function >= 0 && (predicate || k.arity != arity);
    bool asPredicate = k.predicate >= 0 && (!predicate || k.arity != arity);
    return asFunction || asPredicate;
  };
  if (other(known.first)) {
    return static_cast<int>(known.first.arity);
  }
  if (known.others) {
    for (const KnownSymbol& k : *known.others) {
      if (other(k)) {
        return static_cast<int>(k.arity);
      }
    }
  }
  return -1;
}

// A type as a declaration writes it.
vstring TPTP::typeText(const OperatorType* type)
{
  vstring result = type->isPredicateType() ? vstring("$o") : env.sorts->sortName(type->result());
  unsigned arity = type->arity();
  if (arity == 0) {
    return result;
  }
  vstring args;
  for (unsigned i = 0; i < arity; i++) {
    // Two arguments of sorts a and b with result c give "(a * b) > c", and one argument gives "a >
    // c" without parentheses.
    args += (i ? " * " : "") + env.sorts->sortName(type->arg(i));
  }
  return (arity > 1 ? "(" + args + ")" : args) + " > " + result;
}

// Where a declared symbol's argument is of the wrong sort, the declaration.
vstring TPTP::declaredTypeNote(const vstring& name)
{
  DeclaredSymbol d;
  // An undeclared name gives an empty string, so callers can append the result to any message.
  if (_declaredSymbols.size() == 0 || !_declaredSymbols.find(name, d)) {
    return vstring();
  }
  return " (" + name + " is declared with the type " + typeText(d.type) + ")";
}

// $distinct over constants: the conjunction of their pairwise disequalities.
// Of more than four constants it is left pending (see _pendingDistincts).
Formula* TPTP::distinctFormula(unsigned arity)
{
  bool big = arity > 4;
  size_t base = _termLists.size() - arity;
  Lib::Stack<Kernel::TermList> constants;
  for (size_t i = base; i < _termLists.size(); i++) {
    Kernel::TermList c = _termLists[i];
    if (!c.isTerm() || c.term()->arity() != 0) {
      userError(big ? "$distinct should only be used positively with constants"
                    : "$distinct can only be used with constants");
    }
    constants.push(c);
  }
  _termLists.truncate(base);

  // the first pair of different sorts, in the order the pairs are made
  for (size_t j = 1; j < constants.size(); j++) {
    Kernel::TermList left = constants[0];
    Kernel::TermList right = constants[j];
    unsigned leftSort = sortOf(left);
    unsigned rightSort = sortOf(right);
    if (leftSort != rightSort) {
      userError("Cannot create equality between terms of different types.\n" + right.toString() + " is " +
                env.sorts->sortName(rightSort) + "\n" + left.toString() + " is " + env.sorts->sortName(leftSort));
    }
  }

  if (big) {
    // The empty junction serves as a marker, recognised later by its address. It must not be
    // treated as an ordinary conjunction until its arguments are set.
    JunctionFormula* pending = new JunctionFormula(AND, nullptr);
    bool repeats = false;
    Lib::DHSet<unsigned> seen;
    for (Kernel::TermList c : constants) {
      repeats |= !seen.insert(c.term()->functor());
    }
    // The constants of all pending formulas lie one after another in a single stack, and each
    // record keeps only the index where its own begin. The record must be made before the
    // constants are pushed, so that the size is that index.
    _pendingDistincts.push(PendingDistinct{pending, _pendingDistinctConstants.size(), repeats});
    for (Kernel::TermList c : constants) {
      _pendingDistinctConstants.push(c);
    }
    return pending;
  }

  // One constant gives 0 pairs and the true formula, two give 1 pair and a plain literal, three
  // give 3 pairs and a conjunction, and four give 6.
  size_t count = constants.size() * (constants.size() - 1) / 2;
  FormulaList* pairs = disequalities(constants.begin(), constants.size());
  if (count == 0) {
    return Formula::trueFormula();
  }
  if (count == 1) {
    // The formula is taken out before the list cell that held it is destroyed.
    Formula* only = pairs->head();
    FormulaList::destroy(pairs);
    return only;
  }
  return new JunctionFormula(AND, pairs);
}

// Each constant unequal to each later one, in that order.
FormulaList* TPTP::disequalities(const Kernel::TermList* constants, size_t n)
{
  FormulaList* pairs = nullptr;
  // tail points at the link to fill next, so pairs are appended in order without walking the list,
  // and the first one needs no special case.
  FormulaList** tail = &pairs;
  for (size_t i = 0; i < n; i++) {
    for (size_t j = i + 1; j < n; j++) {
      Literal* l = Literal::createEquality(false, constants[i], constants[j], sortOf(constants[i]));
      *tail = new FormulaList(new LiteralFormula(l));
      tail = (*tail)->tailRef();
    }
  }
  return pairs;
}

// Fills the last pending $distinct with its disequalities.
void TPTP::expandLastDistinct()
{
  // Only the last record can be expanded, since its constants run from p.first to the end of the
  // shared stack. Truncating there leaves those of earlier records in place. Five constants give
  // 10 disequalities.
  PendingDistinct p = _pendingDistincts.pop();
  size_t n = _pendingDistinctConstants.size() - p.first;
  p.formula->setArgs(disequalities(&_pendingDistinctConstants[p.first], n));
  _pendingDistinctConstants.truncate(p.first);
}

// The next formula off the stack, to become part of a larger one.
Formula* TPTP::popFormula()
{
  Formula* f = _formulas.pop();
  // Formulas come off in the reverse of the order they were made, so comparing with the newest
  // record is enough. Code that takes an operand straight from _formulas would skip this step and
  // build on a junction with no arguments.
  if (_pendingDistincts.isNonEmpty() && _pendingDistincts.top().formula == f) {
    expandLastDistinct();
  }
  return f;
}

// ---------------------------------------------------------------- known symbols

unsigned TPTP::nameHash(const vstring& name)
{
  unsigned hash = 2166136261u;
  for (char c : name) {
    // The cast makes the hash the same whether plain char is signed or not. The product wraps
    // around, which is well defined for unsigned values.
    hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  }
  return hash;
}

// Linear probing. The result is the cell that holds the name or, if it is absent, the empty cell
// where it belongs, so callers test for a negative index. The mask works only for a capacity that
// is a power of two, and the loop ends only because some cell is always empty.
size_t TPTP::knownNameCell(const vstring& name, unsigned hash)
{
  size_t mask = _knownNameCapacity - 1;
  size_t cell = hash & mask;
  for (;;) {
    int index = _knownNameTable[cell];
    if (index < 0) {
      return cell;
    }
    const KnownName& known = _knownNames[static_cast<size_t>(index)];
    // The hash and length are compared first, so the characters are looked at only for a likely
    // match.
    if (known.hash == hash && known.length == name.size() &&
        _knownNameChars.compare(known.offset, known.length, name) == 0) {
      return cell;
    }
    cell = (cell + 1) & mask;
  }
}

// Finds or adds the entry for a name at one arity. The first arity seen is stored in the name's
// own record, and further ones go to a separate stack made on demand. The reference points into a
// stack that can grow, so use it before another new symbol is entered.
TPTP::KnownSymbol& TPTP::knownSymbol(const vstring& name, unsigned arity)
{
  unsigned hash = nameHash(name);
  size_t cell = knownNameCell(name, hash);
  if (_knownNameTable[cell] >= 0) {
    KnownName& known = _knownNames[static_cast<size_t>(_knownNameTable[cell])];
    if (known.first.arity == arity) {
      return known.first;
    }
    if (!known.others) {
      known.others = new Lib::Stack<KnownSymbol>();
    }
    for (KnownSymbol& k : *known.others) {
      if (k.arity == arity) {
        return k;
      }
    }
    // The -1 values mean that no function or predicate number is known yet. UINT_MAX stands for no
    // failed predicate lookup so far.
    known.others->push(KnownSymbol{arity, -1, -1, UINT_MAX});
    return known.others->top();
  }
  // a new name; the table is kept at most half full
  _knownNameTable[cell] = static_cast<int>(_knownNames.size());
  // The characters of all names share one string, and a record keeps its offset and length. The
  // offset must be taken before the name is appended.
  _knownNames.push(KnownName{static_cast<unsigned>(_knownNameChars.size()), static_cast<unsigned>(name.size()), hash,
                             KnownSymbol{arity, -1, -1, UINT_MAX}, nullptr});
  _knownNameChars += name;
  // With a capacity of 8, the fifth name makes 10 > 8 and the table doubles to 16. The cells are
  // then refilled from the stored hashes. The names are all different, so finding an empty cell is
  // enough and no text is compared.
  if (2 * _knownNames.size() > _knownNameCapacity) {
    _knownNameCapacity *= 2;
    size_t mask = _knownNameCapacity - 1;
    for (size_t i = 0; i < _knownNameCapacity; i++) {
      _knownNameTable[i] = -1;
    }
    for (size_t i = 0; i < _knownNames.size(); i++) {
      size_t c = _knownNames[i].hash & mask;
      while (_knownNameTable[c] >= 0) {
        c = (c + 1) & mask;
      }
      _knownNameTable[c] = static_cast<int>(i);
    }
  }
  return _knownNames.top().first;
}

unsigned TPTP::ordinaryFunction(const vstring& name, unsigned arity, bool& added)
{
  KnownSymbol& k = knownSymbol(name, arity);
  if (k.function >= 0) {
    // A hit skips the signature, so added must be set here: the symbol was registered earlier.
    added = false;
    return static_cast<unsigned>(k.function);
  }
  unsigned f = env.signature->addFunction(name, arity, added, false);
  k.function = static_cast<int>(f);
  return f;
}

unsigned TPTP::ordinaryPredicate(const vstring& name, unsigned arity, bool& added)
{
  KnownSymbol& k = knownSymbol(name, arity);
  if (k.predicate >= 0) {
    added = false;
    return static_cast<unsigned>(k.predicate);
  }
  unsigned p = env.signature->addPredicate(name, arity, added);
  k.predicate = static_cast<int>(p);
  return p;
}

// Whether the name is a predicate at this arity, without creating one. A failed lookup is
// remembered as the number of predicates at that time and is repeated only when the number has
// changed, so a function name used many times costs one lookup between additions. This holds as
// long as predicates are added and not removed.
bool TPTP::knownPredicate(KnownSymbol& k, const vstring& name)
{
  unsigned arity = k.arity;
  if (k.predicate >= 0) {
    return true;
  }
  if (k.predicatesWhenAbsent == env.signature->predicates()) {
    return false;
  }
  unsigned p;
  if (env.signature->tryGetPredicateNumber(name, arity, p)) {
    k.predicate = static_cast<int>(p);
    return true;
  }
  k.predicatesWhenAbsent = env.signature->predicates();
  return false;
}

Kernel::TermList TPTP::constantTerm(unsigned function)
{
  // Each constant has one term, made on first use and kept under its function number. t refers to
  // the stored slot, so assigning to it fills the cache.
  Term*& t = _constants[function];
  if (!t) {
    t = Term::createConstant(function);
  }
  return Kernel::TermList(t);
}

} // namespace Parse
