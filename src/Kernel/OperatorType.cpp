/*
 * Interns the types of symbols, so that asking twice for the same sorts returns the same object. A
 * getter builds a key with one of the setupKey functions, writes the result sort or the predicate
 * marker into its last entry and passes it to getTypeFromKey, which finds or inserts it in one
 * process-wide table. That last entry has to be written before the lookup, because hashing and
 * equality read the whole key. A type and its table entry share one key, which must not change
 * once inserted.
 */
#include "Kernel/OperatorType.hpp"

#include "Kernel/Sorts.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Hash.hpp"
#include "Runtime/DHMap.hpp"

namespace Kernel {

// The interning table. Its destructor runs at process exit and frees every
// type with its key.
struct OperatorType::DeletingOperatorTypes : public Lib::DHMap<OperatorKey*, OperatorType*, OperatorKeyHash, OperatorKeyHash> {
  ~DeletingOperatorTypes()
  {
    // Deleting the type also deallocates its key through the destructor, and that key is the very
    // pointer stored in the table, so it must not be freed here a second time.
    auto it = this->items();
    while (it.hasNext()) {
      OperatorType* type = it.next().second;
      delete type;
    }
  }
};

OperatorType::~OperatorType() { _key->deallocate(); }

OperatorType::DeletingOperatorTypes& OperatorType::operatorTypes()
{
  // process-wide by design: the one table that makes equal types one object
  static DeletingOperatorTypes _operatorTypes;
  return _operatorTypes;
}

unsigned OperatorType::OperatorKeyHash::hash(const OperatorKey* key)
{
  unsigned h = 2166136261u;
  for (size_t i = 0; i < key->length(); i++) {
    unsigned e = (*key)[i];
    unsigned b = Lib::Hash::hash(reinterpret_cast<const unsigned char*>(&e), sizeof(e));
    h ^= b + 2654435769u + (h << 6) + (h >> 2);
  }
  return h;
}

// Equality goes by content, which lets a freshly built key find an older one at another address.
// The length test comes first and keeps the index into b within range.
bool OperatorType::OperatorKeyHash::equals(const OperatorKey* a, const OperatorKey* b)
{
  if (a->length() != b->length()) {
    return false;
  }
  for (size_t i = 0; i < a->length(); i++) {
    if ((*a)[i] != (*b)[i]) {
      return false;
    }
  }
  return true;
}

// Sorts {3, 5} give the entries 3, 5, 0. With null sorts the argument entries stay 0 as well, to
// be filled in by the caller.
OperatorType::OperatorKey* OperatorType::setupKey(unsigned arity, const unsigned* sorts)
{
  OperatorKey* key = OperatorKey::allocate(arity + 1);
  for (unsigned i = 0; i <= arity; i++) {
    (*key)[i] = 0;
  }
  if (sorts) {
    for (unsigned i = 0; i < arity; i++) {
      (*key)[i] = sorts[i];
    }
  }
  return key;
}

OperatorType::OperatorKey* OperatorType::setupKey(std::initializer_list<unsigned> sorts)
{
  OperatorKey* key = setupKey(static_cast<unsigned>(sorts.size()));
  unsigned i = 0;
  for (unsigned s : sorts) {
    (*key)[i++] = s;
  }
  return key;
}

OperatorType::OperatorKey* OperatorType::setupKeyUniformRange(unsigned arity, unsigned argsSort)
{
  OperatorKey* key = setupKey(arity);
  for (unsigned i = 0; i < arity; i++) {
    (*key)[i] = argsSort;
  }
  return key;
}

// The caller must not touch the key after this call: on a hit it is already freed, on a miss it
// belongs to the new type.
OperatorType* OperatorType::getTypeFromKey(OperatorKey* key)
{
  DeletingOperatorTypes& table = operatorTypes();
  OperatorType* found;
  if (table.find(key, found)) {
    key->deallocate();
    return found;
  }
  OperatorType* type = new OperatorType(key);
  table.insert(key, type);
  return type;
}

OperatorType* OperatorType::getConstantsType(unsigned resultSort)
{
  OperatorKey* key = setupKey(0);
  (*key)[0] = resultSort;
  return getTypeFromKey(key);
}

OperatorType* OperatorType::getFunctionType(unsigned arity, const unsigned* sorts, unsigned resultSort)
{
  OperatorKey* key = setupKey(arity, sorts);
  (*key)[arity] = resultSort;
  return getTypeFromKey(key);
}

OperatorType* OperatorType::getFunctionType(std::initializer_list<unsigned> sorts, unsigned resultSort)
{
  OperatorKey* key = setupKey(sorts);
  (*key)[sorts.size()] = resultSort;
  return getTypeFromKey(key);
}

// Sorts {3, 5} end up as 3, 5, PREDICATE_FLAG, so a predicate type differs from every function
// type whose result is an ordinary sort.
OperatorType* OperatorType::getPredicateType(unsigned arity, const unsigned* sorts)
{
  OperatorKey* key = setupKey(arity, sorts);
  (*key)[arity] = PREDICATE_FLAG;
  return getTypeFromKey(key);
}

OperatorType* OperatorType::getPredicateType(std::initializer_list<unsigned> sorts)
{
  OperatorKey* key = setupKey(sorts);
  (*key)[sorts.size()] = PREDICATE_FLAG;
  return getTypeFromKey(key);
}

OperatorType* OperatorType::getFunctionTypeUniformRange(unsigned arity, unsigned argsSort, unsigned resultSort)
{
  OperatorKey* key = setupKeyUniformRange(arity, argsSort);
  (*key)[arity] = resultSort;
  return getTypeFromKey(key);
}

OperatorType* OperatorType::getPredicateTypeUniformRange(unsigned arity, unsigned argsSort)
{
  OperatorKey* key = setupKeyUniformRange(arity, argsSort);
  (*key)[arity] = PREDICATE_FLAG;
  return getTypeFromKey(key);
}

// The marker of a predicate type is not a sort and is left out, so a predicate type without
// arguments passes for any sort.
bool OperatorType::isSingleSortType(unsigned sort) const
{
  for (unsigned i = 0; i < arity(); i++) {
    if (arg(i) != sort) {
      return false;
    }
  }
  return isPredicateType() || result() == sort;
}

vstring OperatorType::argsToString() const
{
  vstring res = "(";
  for (unsigned i = 0; i < arity(); i++) {
    if (i > 0) {
      res += " * ";
    }
    res += Lib::env.sorts->sortName(arg(i));
  }
  return res + ")";
}

vstring OperatorType::toString() const
{
  vstring resultText = isPredicateType() ? vstring("$o") : Lib::env.sorts->sortName(result());
  if (arity() == 0) {
    return resultText;
  }
  return argsToString() + " > " + resultText;
}

} // namespace Kernel
