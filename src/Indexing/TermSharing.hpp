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
  // arguments) the caller already took, right after find or findLiteral
  // found no object with its functor and arguments (then it goes to the
  // cell where that search ended); the arguments of a commutative one
  // already in argument order.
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
  void prefetchLiteral(unsigned hash) const { __builtin_prefetch(&_literals.cells[_literals.homeOf(hash)]); }
  // The second step for a literal that is likely stored: once its cell is
  // loaded, starts loading the stored literal the lookup will compare.
  void prefetchStoredLiteral(unsigned hash) const
  {
    uint64_t tag = Table<Kernel::Literal>::tagOf(hash);
    for (unsigned i = _literals.homeOf(hash); _literals.cells[i] != 0; i = (i + 1) & _literals.mask) {
      if ((_literals.cells[i] & Table<Kernel::Literal>::TAG_MASK) == tag) {
        __builtin_prefetch(Table<Kernel::Literal>::itemOf(_literals.cells[i]));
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
  unsigned termTableCapacity() const { return _terms.capacity(); }
  unsigned literalTableCapacity() const { return _literals.capacity(); }

private:
  // Linear probing over a power-of-two array of one-word cells: the item's
  // address in the low 48 bits and the top 16 bits of its hash above them,
  // so that a probe passes over other entries without loading them and a
  // cache line holds eight cells. A zero word is an empty cell. The home
  // cell is the top bits of the hash times a Fibonacci constant, so that
  // every bit of the hash moves it. Grows to twice
  // its capacity (from 32) at the start of an insertion once half of its
  // cells are taken; nothing visits the cells in order, so their layout
  // decides no output.
  template <class T>
  struct Table {
    using Cell = uint64_t;
    static constexpr unsigned TAG_SHIFT = 48;
    static constexpr Cell ITEM_MASK = (Cell(1) << TAG_SHIFT) - 1;
    static constexpr Cell TAG_MASK = ~ITEM_MASK;

    unsigned mask;       // capacity - 1
    unsigned homeShift;  // 32 - log2 of the capacity
    unsigned nonEmpty;
    unsigned maxEntries; // half of the capacity
    Cell* cells;
    // The empty cell where the last unsuccessful find stopped and the hash
    // it looked for; null once the table grew.
    Cell* vacant;
    unsigned vacantHash;

    Table();
    ~Table();
    unsigned capacity() const { return mask + 1; }
    unsigned homeOf(unsigned hash) const { return (hash * 2654435769u) >> homeShift; }
    static Cell tagOf(unsigned hash) { return Cell(hash >> 16) << TAG_SHIFT; }
    static T* itemOf(Cell c) { return reinterpret_cast<T*>(c & ITEM_MASK); }
    static Cell cellOf(T* item, unsigned hash);
    void growIfFull();
    // The cell holding an item of this hash that eq accepts, or the empty
    // cell that ended the search.
    template <class Eq>
    Cell* search(unsigned hash, Eq eq);
    // The stored item equal to item, after growing if full; item itself is
    // destroyed unless it is the stored one. Null when item was not there:
    // it is then stored and the caller fills in its fields. hash is the
    // item's.
    T* findOrStore(T* item, unsigned hash);
    // The lookup of find and findLiteral: the stored item of this hash that
    // eq accepts, after growing if full; else null, and the cell where the
    // search ended becomes vacant.
    template <class Eq>
    T* findBeforeStore(unsigned hash, Eq eq);
    // The search of findBeforeStore for the same object ended at vacant:
    // store it there without searching again, unless the table grew or the
    // cell was taken.
    T* storeAfterFind(T* item, unsigned hash);
    // Both stores end here: item goes into the empty cell; null, as the
    // callers return for an item that was not there.
    T* storeAt(Cell* cell, T* item, unsigned hash);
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
