/*
 * Integers, reals and single bits all come from rand(); getBit alone stores a draw and spends it
 * across calls.
 */
#include "Runtime/Random.hpp"

#include <cstdlib>

namespace Lib {

int Random::_seed = 1;
unsigned Random::_bits = 0;
int Random::_bitsPerInt = Random::bitsPerInt();
int Random::_remainingBits = 0;

void Random::setSeed(int s)
{
  _seed = s;
  // Otherwise getBit would first serve bits drawn under the old seed, and equal seeds could give
  // different runs.
  _remainingBits = 0;
  srandom(static_cast<unsigned>(s));
}

int Random::getInteger(int n) { return std::rand() % n; }

bool Random::getBit()
{
  if (_remainingBits == 0) {
    _remainingBits = _bitsPerInt;
    _bits = static_cast<unsigned>(std::rand());
  }
  // A draw of 6 (binary 110) gives 0, 1, 1, then 28 zeros.
  bool bit = _bits & 1u;
  _bits >>= 1;
  _remainingBits--;
  return bit;
}

// k runs from 1 to 2147483645, so neither bound comes out.
double Random::getDouble(double min, double max)
{
  double k = static_cast<double>(std::rand() % 2147483645 + 1);
  return (k * (max - min)) / 2147483647 + min;
}

long double Random::getDouble(long double min, long double max)
{
  long double k = static_cast<long double>(std::rand() % 2147483645 + 1);
  return min + (max - min) * k / 2147483647;
}

} // namespace Lib
