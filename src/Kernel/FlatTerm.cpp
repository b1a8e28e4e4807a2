/*
 * Builds, copies and rearranges flat terms in blocks taken from the current allocator. The
 * create() functions compute the length first and then fill the array in one walk over the term,
 * while copy() duplicates the entries and so shares the term pointers. allocate() and destroy()
 * must compute the same block size.
 */
#include "Kernel/FlatTerm.hpp"

#include <cstring>
#include <new>

#include "Kernel/TermIterators.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DArray.hpp"

namespace Kernel {

FlatTerm* FlatTerm::allocate(size_t entryCount)
{
  // The constructor sets the first entry even for length 0, so room for one is always taken.
  void* mem = Lib::Allocator::current->allocateKnown(bytes(entryCount == 0 ? 1 : entryCount));
  return ::new (mem) FlatTerm(entryCount);
}


FlatTerm* FlatTerm::create(Term* t)
{
  size_t n = getEntryCount(t);
  FlatTerm* res = allocate(n);
  unsigned top = t->isLiteral() ? codeHeader(static_cast<Literal*>(t)) : t->functor();
  res->_data[0] = Entry(Functor, top);
  res->_data[1] = Entry(t);
  res->_data[2] = Entry(SubtermLength, static_cast<unsigned>(n));
  size_t p = 3;
  SubtermIterator sti(t);
  while (sti.hasNext()) {
    TermList s = sti.next();
    if (s.isVar()) {
      res->_data[p++] = Entry(Variable, s.var());
      continue;
    }
    Term* st = s.term();
    res->_data[p] = Entry(Functor, st->functor());
    res->_data[p + 1] = Entry(st);
    res->_data[p + 2] = Entry(SubtermLength, static_cast<unsigned>(getEntryCount(st)));
    p += 3;
  }
  return res;
}

FlatTerm* FlatTerm::create(TermList t)
{
  if (t.isTerm()) {
    return create(t.term());
  }
  FlatTerm* res = allocate(1);
  res->_data[0] = Entry(Variable, t.var());
  return res;
}

FlatTerm* FlatTerm::copy(const FlatTerm* ft)
{
  FlatTerm* res = allocate(ft->_length);
  std::memcpy(res->_data, ft->_data, ft->_length * sizeof(Entry));
  return res;
}

void FlatTerm::destroy()
{
  Lib::Allocator::current->deallocateKnown(this, bytes(_length == 0 ? 1 : _length));
}

void FlatTerm::swapCommutativePredicateArguments()
{
  auto blockLength = [this](size_t at) -> size_t {
    return _data[at].isFun() ? _data[at + 2].number() : 1;
  };
  // For f(X) = a the blocks have 4 and 3 entries: f(X) moves from 3-6 to 6-9 and a from 7-9 to
  // 3-5. The total is unchanged, so the length in entry 2 stays right.
  size_t a = blockLength(3);
  size_t c = blockLength(3 + a);
  // process-wide scratch for the first block; kept to exit so that swaps
  // allocate nothing once it has grown (the swap never nests)
  static Lib::DArray<Entry> scratch;
  scratch.ensure(a); // grows to max(a, 2 * capacity), never shrinks
  std::memcpy(scratch.array(), _data + 3, a * sizeof(Entry));
  std::memmove(_data + 3, _data + 3 + a, c * sizeof(Entry));
  std::memcpy(_data + 3 + c, scratch.array(), a * sizeof(Entry));
}

} // namespace Kernel
