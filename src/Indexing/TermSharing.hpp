/*
 * TermSharing: the hash-consing bank that keeps exactly one copy of every
 * shared term and of every shared literal, so that pointer equality is term
 * equality.
 *
 * Callers build a fresh unshared object whose arguments are variables or
 * shared terms and hand it in; they get back the stored equal object (the
 * new one is then destroyed) or the new object, now shared, with its id,
 * weight, variable count, colour and interpreted-constant flag filled in.
 * Because arguments are already shared, lookup hashes and compares argument
 * words only: a term is found in time proportional to its arity. The two
 * arguments of a commutative object are put in argument order first, so
 * s = t and t = s are one literal. Entries are never removed.
 */
#ifndef INDEXING_TERMSHARING_HPP
#define INDEXING_TERMSHARING_HPP

#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Stack.hpp"

namespace Indexing {

class TermSharing {
public:
  USE_ALLOCATOR(TermSharing);

  TermSharing();
  ~TermSharing();

  // ---- sharing new objects
  Kernel::Term* insert(Kernel::Term* t);
  Kernel::Literal* insert(Kernel::Literal* l);
  Kernel::Literal* insertVariableEquality(Kernel::Literal* l, unsigned sort);
  // Shares a term whose subterms may still be unshared, innermost first.
  Kernel::Term* insertRecurrently(Kernel::Term* t);

  // Share a new object whose hash (Term::hash of its functor or header and
  // arguments) the caller already took; never for a commutative one, whose
  // arguments insertion may swap.
  Kernel::Term* insert(Kernel::Term* t, unsigned hash);
  Kernel::Literal* insert(Kernel::Literal* l, unsigned hash);

  // ---- looking up without inserting
  // The shared literal with the same predicate and arguments and the
  // opposite polarity, or null.
  Kernel::Literal* tryGetOpposite(Kernel::Literal* l);
  // The shared term, or the shared literal of this polarity, with this
  // functor and these arguments (in argument order, each a variable or a
  // shared term), or null; hash is Term::hash of them (with the literal's
  // header for a literal). For a non-commutative symbol, and no equality:
  // the instances that substitutions build are mostly there already, and
  // this finds them without building a copy first. It stands in for an
  // insertion, so it grows a full table first as insertion does.
  Kernel::Term* find(unsigned functor, unsigned arity, const Kernel::TermList* args, unsigned hash);
  Kernel::Literal* findLiteral(unsigned predicate, bool polarity, unsigned arity, const Kernel::TermList* args,
                               unsigned hash);
  // Starts loading the table cell where a literal of this hash would be
  // found, so that a builder that knows the literals it makes next lets
  // their cache misses overlap instead of waiting for each in turn.
  void prefetchLiteral(unsigned hash) const
  {
    __builtin_prefetch(&_literals.cells[Table<Kernel::Literal>::codeOf(hash) % _literals.capacity]);
  }
  // The second step for a literal that is likely stored: once its cell is
  // loaded, starts loading the stored literal the lookup will compare.
  void prefetchStoredLiteral(unsigned hash) const
  {
    unsigned code = Table<Kernel::Literal>::codeOf(hash);
    const auto* c = &_literals.cells[code % _literals.capacity];
    const auto* end = _literals.cells + _literals.capacity;
    for (; c->code != 0; c = (c + 1 == end) ? _literals.cells : c + 1) {
      if (c->code == code) {
        __builtin_prefetch(c->item);
        return;
      }
    }
  }

  // ---- the order and equalities the tables use
  // Terms before ordinary variables before special variables; terms by id,
  // variables by number.
  static bool argNormGt(Kernel::TermList s, Kernel::TermList t);
  static bool equals(const Kernel::Term* s, const Kernel::Term* t);
  static bool equals(const Kernel::Literal* l1, const Kernel::Literal* l2, bool opposite = false);
  static unsigned hash(const Kernel::Term* t) { return t->hash(); }
  static unsigned hash(const Kernel::Literal* l) { return l->hash(); }

  // ---- reading
  unsigned termCount() const { return _totalTerms; }
  unsigned literalCount() const { return _totalLiterals; }
  unsigned termTableCapacity() const { return _terms.capacity; }
  unsigned literalTableCapacity() const { return _literals.capacity; }

private:
  // Linear probing with stored codes: code 0 marks an empty cell, a stored
  // code is the hash or 2 when the hash is below 2. Grows to twice its
  // capacity (from 31) at the start of an insertion once 80 % of its cells
  // are taken.
  template <class T>
  struct Table {
    struct Cell {
      unsigned code;
      T* item;
    };
    unsigned capacity;
    unsigned nonEmpty;
    unsigned maxEntries;
    Cell* cells;

    Table();
    ~Table();
    static unsigned codeOf(unsigned hash) { return hash < 2 ? 2 : hash; }
    void growIfFull();
    // The cell holding an item equal to probe under eq, or the empty cell
    // that ended the search.
    template <class Eq>
    Cell* search(unsigned code, Eq eq);
    // The stored item equal to item, after growing if full; item itself is
    // destroyed unless it is the stored one. Null when item was not there:
    // it is then stored and the caller fills in its fields. hash is the
    // item's.
    T* findOrStore(T* item, unsigned hash);
  };

  Kernel::Term* completeInsertion(Kernel::Term* t, Kernel::Term* stored);
  Kernel::Literal* completeInsertion(Kernel::Literal* l, Kernel::Literal* stored);
  void fillTermFields(Kernel::Term* t);
  void fillLiteralFields(Kernel::Literal* l);
  static void normaliseArguments(Kernel::Term* t);

  Table<Kernel::Term> _terms;
  Table<Kernel::Literal> _literals;
  unsigned _totalTerms;    // id of the next new term
  unsigned _totalLiterals; // id of the next new literal

  // ---- work areas of insertRecurrently (nothing it calls inserts
  // recurrently)
  Lib::Stack<Kernel::TermList*> _insertPositions;
  Lib::Stack<Kernel::TermList*> _insertToShare;
};

} // namespace Indexing

#endif
