/*
 * OperatorType: the type of a function or predicate symbol, its argument
 * sorts followed by its result sort (or the predicate marker).
 *
 * Types are interned: one object per distinct key for the whole process, so
 * two symbols have the same type exactly when they hold the same pointer,
 * and type pointers serve as hash keys. The interning table owns every type
 * and key; a key handed to getTypeFromKey belongs to the table from then on
 * (a duplicate is freed at once).
 */
#ifndef KERNEL_OPERATORTYPE_HPP
#define KERNEL_OPERATORTYPE_HPP

#include <initializer_list>

#include "Runtime/Allocator.hpp"
#include "Runtime/Vector.hpp"
#include "Runtime/VString.hpp"

namespace Kernel {

class OperatorType {
public:
  typedef Lib::Vector<unsigned> OperatorKey;
  // Result entry of a predicate type.
  static constexpr unsigned PREDICATE_FLAG = 0xFFFFFFFFu;

  USE_ALLOCATOR(OperatorType);

  // ---- keys: n argument entries then the result entry (left 0 here)
  static OperatorKey* setupKey(unsigned arity, const unsigned* sorts = nullptr);
  static OperatorKey* setupKey(std::initializer_list<unsigned> sorts);
  static OperatorKey* setupKeyUniformRange(unsigned arity, unsigned argsSort);

  // ---- interning
  static OperatorType* getTypeFromKey(OperatorKey* key);

  static OperatorType* getConstantsType(unsigned resultSort);
  static OperatorType* getFunctionType(unsigned arity, const unsigned* sorts, unsigned resultSort);
  static OperatorType* getFunctionType(std::initializer_list<unsigned> sorts, unsigned resultSort);
  static OperatorType* getPredicateType(unsigned arity, const unsigned* sorts = nullptr);
  static OperatorType* getPredicateType(std::initializer_list<unsigned> sorts);
  static OperatorType* getFunctionTypeUniformRange(unsigned arity, unsigned argsSort, unsigned resultSort);
  static OperatorType* getPredicateTypeUniformRange(unsigned arity, unsigned argsSort);

  // ---- reading
  unsigned arity() const { return static_cast<unsigned>(_key->length()) - 1; }
  unsigned arg(unsigned idx) const { return (*_key)[idx]; }
  unsigned result() const { return (*_key)[arity()]; }
  bool isPredicateType() const { return result() == PREDICATE_FLAG; }
  bool isFunctionType() const { return !isPredicateType(); }
  bool isSingleSortType(unsigned sort) const;
  const OperatorKey* key() const { return _key; }

  // ---- printing: "(s1 * s2) > r", a constant as its sort alone
  vstring argsToString() const;
  vstring toString() const;

  // The interning table, created on first use and freed at exit.
  class OperatorKeyHash {
  public:
    static unsigned hash(const OperatorKey* key);
    static bool equals(const OperatorKey* a, const OperatorKey* b);
  };

private:
  explicit OperatorType(OperatorKey* key) : _key(key) {}
  ~OperatorType();

  struct DeletingOperatorTypes;
  static DeletingOperatorTypes& operatorTypes();

  OperatorKey* _key; // owned, never changed after creation
};

} // namespace Kernel

#endif
