/*
 * Hash: the hash functions behind every hash container, and the small hash
 * functors that the containers take as template arguments.
 *
 * Everything is built on the 32-bit FNV-1a step. The byte hash walks its
 * bytes from the last to the first, so on a little-endian machine a number is
 * hashed from its most significant byte down. The containers iterate their
 * cells in index order, so these functions fix the order in which the
 * program visits keys: they must not change.
 *
 * A functor offers `hash(key)` (unsigned 32-bit) and `equals(a, b)`.
 */
#ifndef LIB_HASH_HPP
#define LIB_HASH_HPP

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "Runtime/VString.hpp"

namespace Lib {

// A key type with a hash of its own specialises KeyHash beside its
// definition: `static constexpr bool defined = true;` and
// `static unsigned hash(const T&)`. Hash::hash then uses it for that type.
template <typename T>
struct KeyHash {
  static constexpr bool defined = false;
};

namespace HashDetail {
template <typename T>
struct IsPair : std::false_type {};
template <typename A, typename B>
struct IsPair<std::pair<A, B>> : std::true_type {};

template <typename T>
constexpr bool isCharPointer =
    std::is_pointer_v<T> && std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char>;

// The low 32 bits of a pointer, an enumeration value or a number.
template <typename T>
unsigned low32(const T& x)
{
  if constexpr (std::is_pointer_v<T>) {
    return static_cast<unsigned>(reinterpret_cast<uintptr_t>(x));
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<unsigned>(static_cast<std::underlying_type_t<T>>(x));
  } else {
    return static_cast<unsigned>(x);
  }
}
} // namespace HashDetail

class Hash {
public:
  static constexpr unsigned FNV_OFFSET_BASIS = 2166136261u;
  static constexpr unsigned FNV_PRIME = 16777619u;

  // ---- the hash functions
  // Byte hash: FNV-1a over the bytes from the last to the first.
  static unsigned hash(const unsigned char* bytes, unsigned long length)
  {
    return hash(bytes, length, FNV_OFFSET_BASIS);
  }
  static unsigned hash(const unsigned char* bytes, unsigned long length, unsigned int seed)
  {
    unsigned h = seed;
    while (length > 0) {
      length--;
      h = (h ^ bytes[length]) * FNV_PRIME;
    }
    return h;
  }
  // The byte hash of a number as it lies in memory on a little-endian
  // machine, most significant byte first, continued from seed: the hash of
  // terms and of banked variables, taken without loading byte by byte.
  // Written out: these run once per argument of every term built.
  static unsigned hashNumber(uint64_t number, unsigned seed)
  {
    unsigned h = hashNumber(static_cast<uint32_t>(number >> 32), seed);
    return hashNumber(static_cast<uint32_t>(number), h);
  }
  static unsigned hashNumber(uint32_t number, unsigned seed)
  {
    unsigned h = (seed ^ (number >> 24)) * FNV_PRIME;
    h = (h ^ ((number >> 16) & 0xffu)) * FNV_PRIME;
    h = (h ^ ((number >> 8) & 0xffu)) * FNV_PRIME;
    return (h ^ (number & 0xffu)) * FNV_PRIME;
  }
  // String hash: characters are taken as signed bytes widened to 32 bits, so
  // a character of code 128 or above also flips the upper 24 bits.
  static unsigned hash(const char* text)
  {
    unsigned h = FNV_OFFSET_BASIS;
    for (; *text; text++) {
      h = (h ^ static_cast<unsigned>(static_cast<int>(static_cast<signed char>(*text)))) * FNV_PRIME;
    }
    return h;
  }
  // Stops at the first zero character, like the C-string form.
  static unsigned hash(const vstring& text) { return hash(text.c_str()); }
  // The unit hash of a unit with this number: its 4 bytes, most significant
  // first (equal to the byte hash of the number on a little-endian machine).
  static unsigned unitNumberHash(unsigned number)
  {
    unsigned h = FNV_OFFSET_BASIS;
    for (int shift = 24; shift >= 0; shift -= 8) {
      h = (h ^ ((number >> shift) & 0xffu)) * FNV_PRIME;
    }
    return h;
  }
  static constexpr unsigned NULL_UNIT_HASH = 75663234u;

  static unsigned combineHashes(unsigned int a, unsigned int b) { return (a * FNV_PRIME) ^ (b + FNV_OFFSET_BASIS); }

  // Hash of a container key: a type's own KeyHash where it has one, strings
  // by their text, pairs by the hashes of their components, anything else by
  // its bytes.
  template <typename T>
  static unsigned hash(const T& key)
  {
    if constexpr (KeyHash<T>::defined) {
      return KeyHash<T>::hash(key);
    } else if constexpr (HashDetail::IsPair<T>::value) {
      return pairHash(hash(key.first), hash(key.second));
    } else if constexpr (HashDetail::isCharPointer<T>) {
      return hash(static_cast<const char*>(key));
    } else if constexpr (std::is_convertible_v<const T&, const vstring&>) {
      return hash(static_cast<const vstring&>(key).c_str());
    } else {
      static_assert(std::is_trivially_copyable_v<T>, "Lib::Hash hashes plain keys by their bytes");
      return hash(reinterpret_cast<const unsigned char*>(&key), sizeof(T));
    }
  }

  // ---- equality of keys
  template <typename T>
  static bool equals(const T& a, const T& b)
  {
    if constexpr (HashDetail::isCharPointer<T>) {
      return std::strcmp(a, b) == 0;
    } else {
      return a == b;
    }
  }

private:
  // Byte hash of the 8-byte record: first hash, then second, each least
  // significant byte first.
  static unsigned pairHash(unsigned first, unsigned second)
  {
    unsigned char record[8];
    for (int i = 0; i < 4; i++) {
      record[i] = static_cast<unsigned char>(first >> (8 * i));
      record[4 + i] = static_cast<unsigned char>(second >> (8 * i));
    }
    return hash(record, 8);
  }
};

// An unsigned or int key is its own hash.
struct IdentityHash {
  template <typename T>
  static unsigned hash(const T& key)
  {
    return HashDetail::low32(key);
  }
  template <typename T>
  static bool equals(const T& a, const T& b)
  {
    return a == b;
  }
};

// A pointer key hashes to the low 32 bits of its address.
struct PtrIdentityHash {
  template <typename T>
  static unsigned hash(T* key)
  {
    return HashDetail::low32(key);
  }
  template <typename T>
  static bool equals(T* a, T* b)
  {
    return a == b;
  }
};

// Pairs of unsigned numbers (a, b): a ^ (a << 1) ^ b.
struct IntPairSimpleHash {
  template <typename P>
  static unsigned hash(const P& key)
  {
    unsigned a = static_cast<unsigned>(key.first);
    unsigned b = static_cast<unsigned>(key.second);
    return a ^ (a << 1) ^ b;
  }
  template <typename P>
  static bool equals(const P& a, const P& b)
  {
    return a == b;
  }
};

// The same formula on the low 32 bits of pointers, enumeration values or
// numbers.
struct GeneralPairSimpleHash {
  template <typename P>
  static unsigned hash(const P& key)
  {
    unsigned a = HashDetail::low32(key.first);
    unsigned b = HashDetail::low32(key.second);
    return a ^ (a << 1) ^ b;
  }
  template <typename P>
  static bool equals(const P& a, const P& b)
  {
    return a == b;
  }
};

// The first hash that the program's maps and sets use for a kind of key,
// and so the default of the hash containers: numbers of up to 32 bits hash
// to themselves, pointers to their address, pairs of numbers, pointers or
// enumeration values by the simple pair formula; strings, enumeration values
// and everything else go through Hash.
template <typename K>
struct DefaultFirstHash {
  using Type = Hash;
};
template <typename K>
  requires(std::is_integral_v<K> && sizeof(K) <= 4)
struct DefaultFirstHash<K> {
  using Type = IdentityHash;
};
template <typename K>
  requires std::is_pointer_v<K>
struct DefaultFirstHash<K> {
  using Type = PtrIdentityHash;
};
template <typename A, typename B>
  requires(std::is_integral_v<A> && std::is_integral_v<B> && sizeof(A) <= 4 && sizeof(B) <= 4)
struct DefaultFirstHash<std::pair<A, B>> {
  using Type = IntPairSimpleHash;
};
template <typename A, typename B>
  requires((std::is_pointer_v<A> || std::is_enum_v<A> || std::is_integral_v<A>) &&
           (std::is_pointer_v<B> || std::is_enum_v<B> || std::is_integral_v<B>) &&
           !(std::is_integral_v<A> && std::is_integral_v<B> && sizeof(A) <= 4 && sizeof(B) <= 4))
struct DefaultFirstHash<std::pair<A, B>> {
  using Type = GeneralPairSimpleHash;
};
template <typename K>
using FirstHashOf = typename DefaultFirstHash<K>::Type;

} // namespace Lib

#endif
