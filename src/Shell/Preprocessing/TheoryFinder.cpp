/*
 * Recognises well-known algebraic, combinator, set and list axioms among the units of a problem by
 * running small byte-coded patterns over them. The search takes each unit through matchAll, which
 * goes by its form (clause, literal or formula) and tries the shape tests in turn until one fits.
 * A test hands its program to matchCode, which runs it in a fresh Matcher holding a stack of items
 * still to be matched, slots for the symbols met and choice points for backtracking. Programs with
 * a feature bit add it to the shared Property as soon as they succeed. The known extensionality
 * clauses are tested apart from that search and record nothing.
 */
#include "Shell/Preprocessing/TheoryFinder.hpp"

#include <cstddef>
#include <cstdint>

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/Unit.hpp"
#include "Shell/Preprocessing/Property.hpp"

using namespace Kernel;

namespace Shell {

namespace {

// The instruction bytes of the matcher; every other byte fails.
enum Instruction : unsigned char {
  // An instruction is one byte followed by its operands: a slot for the BIND, CHECK and SELECT
  // forms, then the arity for BIND_FUN, BIND_FUN_LAST and BIND_PRED. The program tables hold these
  // values as plain numbers, so renumbering an instruction changes the meaning of the programs
  // that use it.
  BIND_VAR = 0,
  CHECK_VAR = 1,
  BIND_FUN = 2,
  CHECK_FUN = 3,
  ENTER_OR = 5,
  ENTER_IMP = 6,
  ENTER_IFF_COMM = 8,
  ENTER_IFF = 9,
  ENTER_FORALL = 11,
  ENTER_EQUALITY = 13,
  ENTER_POS_LITERAL = 14,
  // The _LAST forms drop the cursor where the plain forms move it to the next argument. They suit
  // the sides of an equality: each side has a cursor of its own, and moving on from argument 0
  // would bring up argument 1 a second time.
  BIND_FUN_LAST = 18,
  CHECK_FUN_LAST = 19,
  CHECK_VAR_LAST = 20,
  SELECT_POS = 21,
  SELECT_NEG = 22,
  ENTER_CLAUSE = 23,
  BIND_PRED = 24,
  CHECK_PRED = 25,
  SUCCESS = 26,
};

// The widening comes before the shift, because a plain int has no room for the higher features. A
// feature numbered 3 gives 8.
constexpr uint64_t bit(Property::Feature f) { return uint64_t(1) << f; }

// One run of a program over one object. Slot bindings are plain
// assignments, never undone on backtracking: every path of a program binds
// a slot before it tests it.
class Matcher {
public:
  // The object arrives without its type, so the first instruction has to suit it: ENTER_CLAUSE for
  // a clause, an equality or predicate instruction for a literal, a connective for a formula. The
  // pointer must come from exactly that class, since a cast back from void does not adjust it.
  Matcher(const void* object, const unsigned char* code) : _code(code)
  {
    _items[0] = Item{Item::INPUT, object, nullptr};
    _itemCount = 1;
  }

  // Steps until the program succeeds or a failure finds no choice point left. A failed step may
  // already have changed bindings and items; backtrack sets the stack height and the program
  // counter anew before the next step.
  bool run()
  {
    for (;;) {
      switch (step()) {
      case MATCHED:
        return true;
      case GO_ON:
        break;
      case FAILED:
        if (!backtrack()) {
          return false;
        }
        break;
      }
    }
  }

private:
  // A push beyond these limits fails instead of writing past the array, so a path that needs more
  // room counts as a mismatch.
  static constexpr size_t MAX_ITEMS = 64;
  static constexpr size_t MAX_CHOICES = 16;
  // Slot operands are tested against this bound before they index an array.
  static constexpr size_t SLOTS = 16;
  // how far back a new symbol is compared with the symbols bound before it
  static constexpr unsigned LOOK_BACK = 10;

  struct Item {
    // the input object is told apart by the instruction that meets it
    enum Kind : unsigned char { INPUT, FORMULA, LITERAL, CURSOR } kind;
    const void* object; // formula, literal or input object
    const TermList* cursor; // the current argument of a cursor
  };
  // For a literal selection the object is null: the literal to go on from is read from _lits,
  // under the slot named by the instruction at pc.
  struct ChoicePoint {
    size_t pc;          // the instruction that made it
    size_t index;       // item-stack index or height to cut back to
    const void* object; // the literal or formula concerned
  };
  enum Outcome { GO_ON, FAILED, MATCHED };

  // ---- the item stack
  Item* top() { return _itemCount ? &_items[_itemCount - 1] : nullptr; }
  bool push(const Item& it)
  {
    if (_itemCount == MAX_ITEMS) {
      return false;
    }
    _items[_itemCount++] = it;
    return true;
  }
  bool pushCursor(const TermList* pos) { return push(Item{Item::CURSOR, nullptr, pos}); }
  bool pushFormula(const Formula* f) { return push(Item{Item::FORMULA, f, nullptr}); }
  bool pushLiteral(const Literal* l) { return push(Item{Item::LITERAL, l, nullptr}); }
  // A cursor at the first argument, when there is one.
  bool pushArguments(const Term* t) { return t->arity() == 0 || pushCursor(t->nthArgument(0)); }
  // Steps the top cursor to the next argument and pops it when there is none, so a cursor on the
  // stack points at a real argument. The top item must be a cursor, which the callers establish
  // through topCursor.
  void moveOn()
  {
    Item* c = top();
    c->cursor = c->cursor->next();
    if (c->cursor->isEmpty()) {
      _itemCount--;
    }
  }
  void drop() { _itemCount--; }

  // Null for an empty stack or an item of another kind, which the instructions turn into a
  // mismatch. topLiteral and topFormula do the same, but both let the input object pass, relying
  // on the program to know what it is.
  const TermList* topCursor()
  {
    Item* it = top();
    return it && it->kind == Item::CURSOR ? it->cursor : nullptr;
  }
  const Literal* topLiteral()
  {
    Item* it = top();
    return it && (it->kind == Item::LITERAL || it->kind == Item::INPUT) ? static_cast<const Literal*>(it->object)
                                                                          : nullptr;
  }
  const Formula* topFormula()
  {
    Item* it = top();
    return it && (it->kind == Item::FORMULA || it->kind == Item::INPUT) ? static_cast<const Formula*>(it->object)
                                                                          : nullptr;
  }

  bool pushChoice(size_t pc, size_t index, const void* object)
  {
    if (_choiceCount == MAX_CHOICES) {
      return false;
    }
    _choices[_choiceCount++] = ChoicePoint{pc, index, object};
    return true;
  }

  // The first literal at or after index from of the wanted sign that no
  // slot below n holds; the clause's length when there is none.
  unsigned findLiteral(unsigned from, bool positive, unsigned n)
  {
    unsigned len = _clause->length();
    for (unsigned i = from; i < len; i++) {
      if ((*_clause)[i]->isPositive() != positive) {
        continue;
      }
      bool held = false;
      // Slots from n upward are ignored, as they may still hold picks of a path given up by
      // backtracking. With literals ~a, b, ~c and slot 0 holding literal 0, the search from 0 for
      // a negative literal with n = 1 gives 2.
      for (unsigned j = 0; j < n; j++) {
        held = held || (_litSet[j] && _lits[j] == i);
      }
      if (!held) {
        return i;
      }
    }
    return len;
  }

  // A symbol new to the slots bound below k.
  static bool differsFromBelow(const unsigned* slots, const bool* set, unsigned k, unsigned symbol)
  {
    // Higher slots are not compared, because they may hold symbols of an abandoned path. For k = 3
    // the slots 0 to 2 are compared, for k = 12 the slots 2 to 11; the condition keeps the
    // unsigned subtraction from wrapping.
    for (unsigned j = k > LOOK_BACK ? k - LOOK_BACK : 0; j < k; j++) {
      if (set[j] && slots[j] == symbol) {
        return false;
      }
    }
    return true;
  }

  Outcome step()
  {
    const unsigned char* ins = _code + _pc;
    switch (ins[0]) {
    case BIND_VAR:
    case CHECK_VAR:
    case CHECK_VAR_LAST: {
      unsigned k = ins[1];
      const TermList* c = topCursor();
      if (k >= SLOTS || !c || !c->isVar()) {
        return FAILED;
      }
      // Variable slots are not compared with one another, so a pattern f(X,Y) also accepts f(X,X).
      // Function and predicate symbols, in contrast, are checked against those in lower slots.
      if (ins[0] == BIND_VAR) {
        _vars[k] = *c;
        _varSet[k] = true;
      } else if (!_varSet[k] || _vars[k] != *c) {
        return FAILED;
      }
      if (ins[0] == CHECK_VAR_LAST) {
        drop();
      } else {
        moveOn();
      }
      _pc += 2;
      return GO_ON;
    }
    case BIND_FUN:
    case BIND_FUN_LAST: {
      unsigned k = ins[1];
      unsigned arity = ins[2];
      const TermList* c = topCursor();
      if (k >= SLOTS || !c || !c->isTerm()) {
        return FAILED;
      }
      const Term* t = c->term();
      // The symbol must be new as well as of the right arity. The absorption pattern f(X,g(X,Y)) =
      // X thus rejects f(X,f(X,Y)) = X, where the inner symbol is already bound as the outer one.
      if (t->arity() != arity || !differsFromBelow(_funs, _funSet, k, t->functor())) {
        return FAILED;
      }
      _funs[k] = t->functor();
      _funSet[k] = true;
      // The cursor leaves this term before the arguments are pushed above it, so the arguments are
      // matched first and the next sibling after them. Programs therefore name symbols in prefix
      // order: f, g, X, Y, Z for f(g(X,Y),Z).
      if (ins[0] == BIND_FUN_LAST) {
        drop();
      } else {
        moveOn();
      }
      if (!pushArguments(t)) {
        return FAILED;
      }
      _pc += 3;
      return GO_ON;
    }
    case CHECK_FUN:
    case CHECK_FUN_LAST: {
      unsigned k = ins[1];
      const TermList* c = topCursor();
      // There is no arity operand here, since the arity was tested when the symbol was bound.
      if (k >= SLOTS || !c || !c->isTerm() || !_funSet[k] || c->term()->functor() != _funs[k]) {
        return FAILED;
      }
      const Term* t = c->term();
      if (ins[0] == CHECK_FUN_LAST) {
        drop();
      } else {
        moveOn();
      }
      if (!pushArguments(t)) {
        return FAILED;
      }
      _pc += 2;
      return GO_ON;
    }
    case ENTER_EQUALITY: {
      const Literal* l = topLiteral();
      // The choice point is made while the literal is still on top, so its index is the literal's
      // own position, where the other orientation will be built. The sign is not tested here:
      // matchAll, a selection or ENTER_POS_LITERAL has to settle it beforehand.
      if (!l || !l->isEquality() || !pushChoice(_pc, _itemCount - 1, l)) {
        return FAILED;
      }
      *top() = Item{Item::CURSOR, nullptr, l->nthArgument(1)};
      // Argument 0 goes on top and is matched first, while argument 1 waits below it.
      if (!pushCursor(l->nthArgument(0))) {
        return FAILED;
      }
      _pc += 1;
      return GO_ON;
    }
    case BIND_PRED:
    case CHECK_PRED: {
      unsigned k = ins[1];
      const Literal* l = topLiteral();
      if (k >= SLOTS || !l) {
        return FAILED;
      }
      if (ins[0] == BIND_PRED) {
        if (l->arity() != ins[2] || !differsFromBelow(_preds, _predSet, k, l->functor())) {
          return FAILED;
        }
        _preds[k] = l->functor();
        _predSet[k] = true;
      } else if (!_predSet[k] || l->functor() != _preds[k]) {
        return FAILED;
      }
      // A literal has no sibling to step to, so its item is dropped and a cursor on its arguments
      // takes its place. One without arguments leaves nothing behind.
      drop();
      if (!pushArguments(l)) {
        return FAILED;
      }
      _pc += ins[0] == BIND_PRED ? 3 : 2;
      return GO_ON;
    }
    case ENTER_CLAUSE: {
      Item* it = top();
      if (!it || it->kind != Item::INPUT) {
        return FAILED;
      }
      // The clause is kept aside and leaves the stack; its literals come back one at a time
      // through the selections, in the order the pattern asks for them and not the order of the
      // clause.
      _clause = static_cast<const Clause*>(it->object);
      drop();
      _pc += 1;
      return GO_ON;
    }
    case SELECT_POS:
    case SELECT_NEG: {
      unsigned n = ins[1];
      if (!_clause || n >= SLOTS) {
        return FAILED;
      }
      unsigned i = findLiteral(0, ins[0] == SELECT_POS, n);
      // The height is recorded before the literal is pushed, so that another candidate can take
      // its place.
      if (i == _clause->length() || !pushChoice(_pc, _itemCount, nullptr)) {
        return FAILED;
      }
      _lits[n] = i;
      _litSet[n] = true;
      if (!pushLiteral((*_clause)[i])) {
        return FAILED;
      }
      _pc += 2;
      return GO_ON;
    }
    case ENTER_POS_LITERAL: {
      const Formula* f = topFormula();
      if (!f || f->connective() != LITERAL || !f->literal()->isPositive()) {
        return FAILED;
      }
      *top() = Item{Item::LITERAL, f->literal(), nullptr};
      _pc += 1;
      return GO_ON;
    }
    case ENTER_OR: {
      const Formula* f = topFormula();
      // The number of members must equal the operand. They are pushed in list order, so the last
      // one is matched first, and no other order is tried.
      if (!f || f->connective() != OR || FormulaList::length(f->args()) != ins[1]) {
        return FAILED;
      }
      drop();
      for (FormulaList* it = f->args(); it; it = it->tail()) {
        if (!pushFormula(it->head())) {
          return FAILED;
        }
      }
      _pc += 2;
      return GO_ON;
    }
    case ENTER_IMP:
    case ENTER_IFF:
    case ENTER_IFF_COMM: {
      const Formula* f = topFormula();
      Connective wanted = ins[0] == ENTER_IMP ? IMP : IFF;
      if (!f || f->connective() != wanted) {
        return FAILED;
      }
      // Only the commutative form leaves a choice point for the exchanged sides. ENTER_IMP and
      // ENTER_IFF take the left side first and have no alternative.
      if (ins[0] == ENTER_IFF_COMM && !pushChoice(_pc, _itemCount - 1, f)) {
        return FAILED;
      }
      *top() = Item{Item::FORMULA, f->right(), nullptr};
      if (!pushFormula(f->left())) {
        return FAILED;
      }
      _pc += 1;
      return GO_ON;
    }
    case ENTER_FORALL: {
      const Formula* f = topFormula();
      unsigned n = ins[1];
      // The count must be exact: a program asking for one variable rejects a quantifier over two.
      // The slots follow the count in the order of the variable list, so the instruction takes 2 +
      // n bytes, which is 3 for one variable.
      if (!f || f->connective() != FORALL || VList::length(f->vars()) != n) {
        return FAILED;
      }
      unsigned i = 0;
      for (VList* v = f->vars(); v; v = v->tail(), i++) {
        unsigned k = ins[2 + i];
        if (k >= SLOTS) {
          return FAILED;
        }
        // The quantified variable is stored as a term, so that CHECK_VAR can compare it with its
        // occurrences in the body.
        _vars[k] = TermList(static_cast<unsigned>(v->head()), false);
        _varSet[k] = true;
      }
      *top() = Item{Item::FORMULA, f->qarg(), nullptr};
      _pc += 2 + n;
      return GO_ON;
    }
    case SUCCESS:
      // Items still on the stack are not looked at, nor are literals of a clause that no selection
      // picked. Callers that need the whole clause covered have to test its length themselves.
      return MATCHED;
    default:
      return FAILED;
    }
  }

  // Resumes after the most recent choice point that has an alternative left.
  bool backtrack()
  {
    // The newest choice is tried first. An equality or equivalence has one alternative, so its
    // choice point is removed before that is taken; a literal selection stays until its candidates
    // run out, and then the loop turns to the choice before it.
    while (_choiceCount) {
      ChoicePoint& cp = _choices[_choiceCount - 1];
      const unsigned char* ins = _code + cp.pc;
      switch (ins[0]) {
      case ENTER_EQUALITY: {
        // the other orientation: second argument first
        const Literal* l = static_cast<const Literal*>(cp.object);
        _choiceCount--;
        // This restores the height of the stack, not the contents: the entries below are taken as
        // they stand.
        _itemCount = cp.index;
        pushCursor(l->nthArgument(0));
        pushCursor(l->nthArgument(1));
        _pc = cp.pc + 1;
        return true;
      }
      case ENTER_IFF_COMM: {
        const Formula* f = static_cast<const Formula*>(cp.object);
        _choiceCount--;
        _itemCount = cp.index;
        pushFormula(f->left());
        pushFormula(f->right());
        _pc = cp.pc + 1;
        return true;
      }
      default: { // a literal selection: the next candidate
        unsigned n = ins[1];
        // The search resumes just after the last pick. With candidates 0 and 2, literal 0 is tried
        // first, the search from 1 then finds 2, and the search from 3 gives the clause's length,
        // which ends this choice.
        unsigned i = findLiteral(_lits[n] + 1, ins[0] == SELECT_POS, n);
        if (i == _clause->length()) {
          _choiceCount--;
          break;
        }
        _lits[n] = i;
        _itemCount = cp.index;
        pushLiteral((*_clause)[i]);
        _pc = cp.pc + 2;
        return true;
      }
      }
    }
    return false;
  }

  const unsigned char* _code;
  size_t _pc = 0;
  Item _items[MAX_ITEMS];
  size_t _itemCount;
  ChoicePoint _choices[MAX_CHOICES];
  size_t _choiceCount = 0;
  // Null until ENTER_CLAUSE has run; a selection before that fails.
  const Clause* _clause = nullptr;

  // A slot's value counts only once its flag is set. Flags start false and are not cleared during
  // a run.
  TermList _vars[SLOTS];
  bool _varSet[SLOTS] = {};
  unsigned _funs[SLOTS] = {};
  bool _funSet[SLOTS] = {};
  unsigned _preds[SLOTS] = {};
  bool _predSet[SLOTS] = {};
  unsigned _lits[SLOTS] = {};
  bool _litSet[SLOTS] = {};
};

// Skips leading universal quantifiers, however many are nested, since patterns bind free variables
// as they meet them. Quantifiers further inside stay and are matched by ENTER_FORALL.
const Formula* stripForAll(const Formula* f)
{
  while (f->connective() == FORALL) {
    f = f->qarg();
  }
  return f;
}

} // namespace

// ---------------------------------------------------------------- running programs

bool TheoryFinder::matchCode(const void* object, const unsigned char* code)
{
  // A new matcher for each run keeps bindings of one program from reaching the next.
  Matcher m(object, code);
  return m.run();
}

bool TheoryFinder::matchCode(const void* object, const unsigned char* code, unsigned long bits)
{
  if (!matchCode(object, code)) {
    return false;
  }
  // Without a property object the match still counts, only nothing is recorded.
  if (bits && _property) {
    _property->addFeatures(bits);
  }
  return true;
}

// ---------------------------------------------------------------- search

int TheoryFinder::search()
{
  // Counts units, not shapes: a unit adds one at most, as matchAll stops at the first shape that
  // fits.
  int found = 0;
  for (const Lib::List<Unit*>* cell = _units; cell; cell = cell->tail()) {
    if (matchAll(cell->head())) {
      found++;
    }
  }
  return found;
}

bool TheoryFinder::matchAll(const Unit* unit)
{
  if (unit->isClause()) {
    return matchAll(static_cast<const Clause*>(unit));
  }
  return matchAll(static_cast<const FormulaUnit*>(unit)->formula());
}

bool TheoryFinder::matchAll(const Literal* lit)
{
  // The programs tried below start from an equality without testing its sign, so a disequation
  // such as f(X,Y) != f(Y,X) has to be turned away here.
  if (lit->isNegative()) {
    return false;
  }
  return matchC(lit) || matchA(lit) || matchIdempotence(lit) || matchLeftInverse(lit) || matchLeftIdentity(lit) ||
         matchRightInverse(lit) || matchRightIdentity(lit) || matchLeftDistributivity(lit) ||
         matchRightDistributivity(lit) || matchAssociator(lit) || matchCommutator(lit) || matchAlternative(lit) ||
         matchAbsorption(lit) || matchRobbins(lit) || matchCombinatorS(lit) || matchCombinatorB(lit) ||
         matchCombinatorT(lit) || matchCombinatorO(lit) || matchCombinatorQ(lit);
}

bool TheoryFinder::matchAll(const Clause* clause)
{
  // The programs check only that the literals they pick exist and differ, not that no others
  // remain. The length test supplies that: without it, a clause of three literals could pass as
  // the subset axiom on the strength of two of them.
  switch (clause->length()) {
  case 1:
    return matchAll((*clause)[0]);
  case 2:
    return matchSubset(clause);
  case 3:
    return matchFLD2(clause) || matchCondensedDetachment1(clause) || matchCondensedDetachment2(clause) ||
           matchExtensionality(clause);
  case 4:
    return matchFLD1(clause);
  default:
    return false;
  }
}

bool TheoryFinder::matchAll(const Formula* f)
{
  // With the quantifiers gone, a formula that is a single literal takes the same path as a unit
  // clause, so both spellings of an axiom are recognised alike.
  f = stripForAll(f);
  if (f->connective() == LITERAL) {
    return matchAll(f->literal());
  }
  return matchExtensionality(f) || matchSubset(f) || matchListConstructors(f);
}

// ---------------------------------------------------------------- literal shapes

// f(X,Y) = f(Y,X)
bool TheoryFinder::matchC(const Literal* lit)
{
  static const unsigned char code[] = {13, 18, 0, 2, 0, 0, 0, 1, 19, 0, 1, 1, 1, 0, 26};
  return matchCode(lit, code);
}

// f(f(X,Y),Z) = f(X,f(Y,Z))
bool TheoryFinder::matchA(const Literal* lit)
{
  static const unsigned char code[] = {13, 18, 0, 2, 3, 0, 0, 0, 0, 1, 0, 2, 19, 0, 1, 0, 3, 0, 1, 1, 1, 2, 26};
  return matchCode(lit, code);
}

// f(X,X) = X
bool TheoryFinder::matchIdempotence(const Literal* lit)
{
  static const unsigned char code[] = {13, 18, 0, 2, 0, 0, 1, 0, 20, 0, 26};
  return matchCode(lit, code);
}

// f(g(X),X) = h, h a constant
bool TheoryFinder::matchLeftInverse(const Literal* lit)
{
  static const unsigned char code[] = {13, 18, 0, 2, 2, 1, 1, 0, 0, 1, 0, 18, 2, 0, 26};
  return matchCode(lit, code);
}

// f(X,g(X)) = h, h a constant
bool TheoryFinder::matchRightInverse(const Literal* lit)
{
  static const unsigned char code[] = {13, 18, 0, 2, 0, 0, 2, 1, 1, 1, 0, 18, 2, 0, 26};
  return matchCode(lit, code);
}

// f(g,X) = X, g a constant
bool TheoryFinder::matchLeftIdentity(const Literal* lit)
{
  static const unsigned char code[] = {13, 18, 0, 2, 2, 1, 0, 0, 0, 20, 0, 26};
  return matchCode(lit, code);
}

// f(X,g) = X, g a constant
bool TheoryFinder::matchRightIdentity(const Literal* lit)
{
  static const unsigned char code[] = {13, 18, 0, 2, 0, 0, 2, 1, 0, 20, 0, 26};
  return matchCode(lit, code);
}

// f(g(X,Y),Z) = g(f(X,Z),f(Y,Z))
bool TheoryFinder::matchLeftDistributivity(const Literal* lit)
{
  static const unsigned char code[] = {13, 18, 0, 2, 2, 1, 2, 0, 0, 0, 1, 0, 2, 19, 1,
                                       3,  0,  1, 0, 1, 2, 3, 0, 1, 1, 1, 2, 26};
  return matchCode(lit, code);
}

// f(X,g(Y,Z)) = g(f(X,Y),f(X,Z))
bool TheoryFinder::matchRightDistributivity(const Literal* lit)
{
  static const unsigned char code[] = {13, 18, 0, 2, 0, 0, 2, 1, 2, 0, 1, 0, 2, 19, 1,
                                       3,  0,  1, 0, 1, 1, 3, 0, 1, 0, 1, 2, 26};
  return matchCode(lit, code);
}

// f(X,Y,Z) = g(h(h(X,Y),Z),k(h(X,h(Y,Z))))
bool TheoryFinder::matchAssociator(const Literal* lit)
{
  static const unsigned char code[] = {13, 18, 0, 3, 0, 0, 0, 1, 0, 2, 18, 1, 2, 2, 2, 2, 3, 2, 1,
                                       0,  1,  1, 1, 2, 2, 3, 1, 3, 2, 1,  0, 3, 2, 1, 1, 1, 2, 26};
  return matchCode(lit, code);
}

// f(X,Y) = g(h(Y,X),k(h(X,Y)))
bool TheoryFinder::matchCommutator(const Literal* lit)
{
  static const unsigned char code[] = {13, 18, 0, 2, 0, 0, 0, 1, 18, 1, 2, 2, 2, 2,
                                       1,  1,  1, 0, 2, 3, 1, 3, 2,  1, 0, 1, 1, 26};
  return matchCode(lit, code);
}

// f(f(X,X),Y) = f(X,f(X,Y)), or f(f(X,Y),Y) = f(X,f(Y,Y))
bool TheoryFinder::matchAlternative(const Literal* lit)
{
  // One program for each law, because the repeated variable sits in a different place. The
  // orientation of the equality needs no further programs, as the matcher tries both.
  static const unsigned char code1[] = {13, 18, 0, 2, 3, 0, 0, 0, 1, 0, 0, 1, 19, 0, 1, 0, 3, 0, 1, 0, 1, 1, 26};
  static const unsigned char code2[] = {13, 18, 0, 2, 3, 0, 0, 0, 0, 1, 1, 1, 19, 0, 1, 0, 3, 0, 1, 1, 1, 1, 26};
  return matchCode(lit, code1) || matchCode(lit, code2);
}

// f(X,g(X,Y)) = X
bool TheoryFinder::matchAbsorption(const Literal* lit)
{
  static const unsigned char code[] = {13, 18, 0, 2, 0, 0, 2, 1, 2, 1, 0, 0, 1, 20, 0, 26};
  return matchCode(lit, code);
}

// The four forms of the Robbins axiom, with f the complement and g the join.
bool TheoryFinder::matchRobbins(const Literal* lit)
{
  // f(g(f(g(X,Y)),f(g(X,f(Y))))) = X
  static const unsigned char code1[] = {13, 18, 0, 1, 2, 1, 2, 3, 0, 3, 1, 0, 0, 0,
                                        1,  3,  0, 3, 1, 1, 0, 3, 0, 1, 1, 20, 0, 26};
  // f(g(f(g(X,Y)),f(g(f(X),Y)))) = Y
  static const unsigned char code2[] = {13, 18, 0, 1, 2, 1, 2, 3, 0, 3, 1, 0, 0, 0,
                                        1,  3,  0, 3, 1, 3, 0, 1, 0, 1, 1, 20, 1, 26};
  // f(g(f(g(X,f(Y))),f(g(X,Y)))) = X
  static const unsigned char code3[] = {13, 18, 0, 1, 2, 1, 2, 3, 0, 3, 1, 0, 0, 3,
                                        0,  0,  1, 3, 0, 3, 1, 1, 0, 1, 1, 20, 0, 26};
  // f(g(f(g(f(X),Y)),f(g(X,Y)))) = Y
  static const unsigned char code4[] = {13, 2, 0, 1, 2, 1, 2, 3, 0, 3, 1, 3, 0, 0,
                                        0,  0, 1, 3, 0, 3, 1, 1, 0, 1, 1, 1, 1, 26};
  // The matcher does not treat the join as commutative, so exchanged arguments need forms of their
  // own: the first and third differ only in the order of the two arguments of the outer g, and so
  // do the second and fourth.
  return matchCode(lit, code1) || matchCode(lit, code2) || matchCode(lit, code3) || matchCode(lit, code4);
}

// f(f(f(g,X),Y),Z) = f(f(X,Z),f(Y,Z)), g a constant
bool TheoryFinder::matchCombinatorS(const Literal* lit)
{
  // The binary f acts as application and the constant g as the combinator, so f(f(f(g,X),Y),Z) is
  // g applied to three arguments. S, T, O and Q share one feature bit, while B has its own.
  static const unsigned char code[] = {13, 18, 0, 2, 3, 0, 3, 0, 2, 1, 0, 0, 0, 0, 1, 0,
                                       2,  19, 0, 3, 0, 1, 0, 1, 2, 3, 0, 1, 1, 1, 2, 26};
  return matchCode(lit, code, bit(Property::FEAT_COMBINATORS));
}

// f(f(f(g,X),Y),Z) = f(X,f(Y,Z)), g a constant
bool TheoryFinder::matchCombinatorB(const Literal* lit)
{
  static const unsigned char code[] = {13, 18, 0, 2, 3, 0, 3, 0, 2, 1, 0, 0, 0, 0,
                                       1,  0,  2, 19, 0, 1, 0, 3, 0, 1, 1, 1, 2, 26};
  return matchCode(lit, code, bit(Property::FEAT_COMBINATOR_B));
}

// f(f(g,X),Y) = f(Y,X), g a constant
bool TheoryFinder::matchCombinatorT(const Literal* lit)
{
  static const unsigned char code[] = {13, 18, 0, 2, 3, 0, 2, 1, 0, 0, 0, 0, 1, 19, 0, 1, 1, 1, 0, 26};
  return matchCode(lit, code, bit(Property::FEAT_COMBINATORS));
}

// f(f(g,X),Y) = f(Y,f(X,Y)), g a constant
bool TheoryFinder::matchCombinatorO(const Literal* lit)
{
  static const unsigned char code[] = {13, 18, 0, 2, 3, 0, 2, 1, 0, 0, 0, 0, 1,
                                       19, 0,  1, 1, 3, 0, 1, 0, 1, 1, 26};
  return matchCode(lit, code, bit(Property::FEAT_COMBINATORS));
}

// f(f(f(g,X),Y),Z) = f(Y,f(X,Z)), g a constant
bool TheoryFinder::matchCombinatorQ(const Literal* lit)
{
  static const unsigned char code[] = {13, 18, 0, 2, 3, 0, 3, 0, 2, 1, 0, 0, 0, 0,
                                       1,  0,  2, 19, 0, 1, 1, 3, 0, 1, 0, 1, 2, 26};
  return matchCode(lit, code, bit(Property::FEAT_COMBINATORS));
}

// ---------------------------------------------------------------- clause shapes

// p(f(X,Y),X) | q(X,Y)
bool TheoryFinder::matchSubset(const Clause* c)
{
  // The literals may stand in either order. If q(X,Y) is picked first for p, the variable in its
  // first argument fails where f(X,Y) is wanted, and backtracking goes on to the other literal.
  static const unsigned char code[] = {23, 21, 0, 24, 0, 2, 2, 0, 2, 0, 0, 0, 1,
                                       1,  0,  21, 1, 24, 1, 2, 1, 0, 1, 1, 26};
  return matchCode(c, code, bit(Property::FEAT_SUBSET));
}

// ~p(f(X,Y),X) | ~p(f(X,Y),Y) | X = Y
bool TheoryFinder::matchExtensionality(const Clause* c)
{
  // Either negative literal may come first in the clause: picking ~p(f(X,Y),Y) for the first one
  // fails at its second argument, which is not X, and the next candidate is tried.
  static const unsigned char code[] = {23, 22, 0, 24, 0, 2, 2, 0, 2, 0, 0, 0, 1, 1, 0, 22, 1, 25,
                                       0,  3,  0, 1,  0, 1, 1, 1, 1, 21, 2, 13, 1, 0, 1, 1, 26};
  return matchCode(c, code, bit(Property::FEAT_EXTENSIONALITY));
}

// p(X) | ~p(Y) | ~p(f(Y,X))
bool TheoryFinder::matchCondensedDetachment1(const Clause* c)
{
  // For the clause ~p(f(Y,X)) | ~p(Y) | p(X), the positive literal 2 is picked first and binds X.
  // Literal 0 then fails as ~p(Y), since its argument is no variable, so literal 1 is taken, which
  // leaves literal 0 for the last pick.
  static const unsigned char code[] = {23, 21, 0, 24, 0, 1, 0, 0, 22, 1, 25, 0, 0,
                                       1,  22, 2, 25, 0, 2, 0, 2, 1,  1, 1,  0, 26};
  return matchCode(c, code, bit(Property::FEAT_CONDENSED_DETACHMENT_1));
}

// p(X) | ~p(Y) | ~p(f(g(Y),X))
bool TheoryFinder::matchCondensedDetachment2(const Clause* c)
{
  static const unsigned char code[] = {23, 21, 0, 24, 0, 1, 0, 0, 22, 1, 25, 0, 0, 1, 22,
                                       2,  25, 0, 2,  0, 2, 2, 1, 1,  1, 1,  1, 0, 26};
  return matchCode(c, code, bit(Property::FEAT_CONDENSED_DETACHMENT_2));
}

// p(f(g(X,Y),g(Z,Y)),g(f(X,Z),Y)) | ~q(X) | ~q(Z) | ~q(Y)
bool TheoryFinder::matchFLD1(const Clause* c)
{
  // The three negative literals may come in any order, because a pick with the wrong variable is
  // given up for the next one not yet held.
  static const unsigned char code[] = {23, 21, 0, 24, 0, 2, 2, 0, 2,  2, 1, 2, 0, 0, 0, 1, 3,
                                       1,  0,  2, 1,  1, 3, 1, 3, 0,  1, 0, 1, 2, 1, 1, 22, 1,
                                       24, 1,  1, 1,  0, 22, 2, 25, 1, 1, 2, 22, 3, 25, 1, 1, 1, 26};
  return matchCode(c, code, bit(Property::FEAT_FLD1));
}

// p(f(X),X,c) | q(h,X,h) | ~r(X), c a constant, h another one
bool TheoryFinder::matchFLD2(const Clause* c)
{
  static const unsigned char code[] = {23, 21, 0, 24, 0, 3, 2, 0, 1, 0, 0, 1,  0, 2, 0, 0, 21, 1,
                                       24, 1,  3, 2,  2, 0, 1, 0, 3, 2, 22, 2, 24, 2, 1, 1, 0,  26};
  return matchCode(c, code, bit(Property::FEAT_FLD2));
}

// ---------------------------------------------------------------- formula shapes

// p(X,Y) <=> ! [Z] : (q(Z,X) => q(Z,Y))
bool TheoryFinder::matchSubset(const Formula* f)
{
  static const unsigned char code[] = {8, 14, 24, 0, 2, 0, 0, 0, 1, 11, 1, 2, 6, 14, 24,
                                       1, 2,  1,  2, 1, 0, 14, 25, 1, 1, 2, 1, 1, 26};
  // Stripping again changes nothing for a formula that comes from matchAll, and lets the test
  // accept a quantified formula when called directly.
  return matchCode(stripForAll(f), code, bit(Property::FEAT_SUBSET));
}

// (! [X] : (p(X,Y) <=> p(X,Z))) <=> Y = Z, or the same with =>
bool TheoryFinder::matchExtensionality(const Formula* f)
{
  // The inner equivalence needs no second order of its sides: exchanging them only exchanges Y and
  // Z, and the equality is tried in both orientations anyway.
  static const unsigned char code1[] = {8, 11, 1, 0, 9, 14, 24, 0, 2, 1, 0, 0, 1, 14,
                                        25, 0, 1, 0, 0, 2, 14, 13, 20, 1, 20, 2, 26};
  static const unsigned char code2[] = {6, 11, 1, 0, 9, 14, 24, 0, 2, 1, 0, 0, 1, 14,
                                        25, 0, 1, 0, 0, 2, 14, 13, 20, 1, 20, 2, 26};
  f = stripForAll(f);
  return matchCode(f, code1, bit(Property::FEAT_EXTENSIONALITY)) ||
         matchCode(f, code2, bit(Property::FEAT_EXTENSIONALITY));
}

// X = nil | cons(head(X),tail(X)) = X, in two spellings; the last member is
// recognised only with the variable on the right.
bool TheoryFinder::matchListConstructors(const Formula* f)
{
  // There is one program for each order of the two members, since ENTER_OR offers no alternative
  // order. The names in the shape stand for any symbols of the same arities, so
  // node(left(X),right(X)) = X serves as well as the form with cons.
  static const unsigned char code1[] = {5, 2, 14, 13, 0, 0, 18, 0, 2, 2, 1, 1, 1, 0,
                                        2, 2, 1,  1,  0, 14, 13, 20, 0, 18, 3, 0, 26};
  static const unsigned char code2[] = {5, 2, 14, 13, 0, 0, 18, 0, 0, 14, 13, 20, 0, 18,
                                        1, 2, 2,  2,  1, 1, 0,  2, 3, 1,  1,  0,  26};
  f = stripForAll(f);
  return matchCode(f, code1, bit(Property::FEAT_LIST_CONSTRUCTORS)) ||
         matchCode(f, code2, bit(Property::FEAT_LIST_CONSTRUCTORS));
}

// ---------------------------------------------------------------- known extensionality clauses

bool TheoryFinder::matchKnownExtensionality(const Clause* c)
{
  // f(X,g(X,Y)) != f(Y,g(X,Y)) | X = Y
  static const unsigned char arrayCode[] = {23, 22, 0, 13, 18, 0, 2, 0, 0, 2, 1, 2, 1, 0, 0, 1, 19,
                                            0,  1,  1, 3,  1,  1, 0, 1, 1, 21, 1, 13, 20, 0, 20, 1, 26};
  // ~p(f(X,Y),X) | ~p(f(X,Y),Y) | X = Y
  static const unsigned char setCode[] = {23, 22, 0, 24, 0, 2, 2, 0, 2, 0, 0, 0, 1, 1, 0, 22, 1, 25,
                                          0,  3,  0, 1,  0, 1, 1, 1, 1, 21, 2, 13, 20, 0, 20, 1, 26};
  // ~p(X,Y) | ~p(Y,X) | X = Y
  static const unsigned char subsetCode[] = {23, 22, 0, 24, 0, 2, 0, 0, 0, 1, 22, 1, 25,
                                             0,  1,  1, 1,  0, 21, 2, 13, 20, 0, 20, 1, 26};
  // The length decides which shapes are possible and keeps out clauses with further literals.
  // These calls pass no feature bits, so a match here leaves the property untouched, even for the
  // set shape that matchExtensionality does record.
  switch (c->length()) {
  case 2:
    return matchCode(c, arrayCode);
  case 3:
    return matchCode(c, setCode) || matchCode(c, subsetCode);
  default:
    return false;
  }
}

} // namespace Shell
