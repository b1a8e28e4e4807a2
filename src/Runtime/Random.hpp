/*
 * Random: the single pseudo-random source of the process.
 *
 * The numbers come from the C library's generator, seeded with srandom and
 * drawn with rand, which share one state: a seed fixes every later draw, and
 * with it the random strategies, symbol weights, sort pivots and skip-list
 * heights. Forked workers inherit a copy of the state.
 */
#ifndef LIB_RANDOM_HPP
#define LIB_RANDOM_HPP

namespace Lib {

class Random {
public:
  // ---- seeding
  // Also drops the bits left over from the last draw.
  static void setSeed(int s);
  static int seed() { return _seed; }

  // ---- drawing
  // rand() mod n, for n above 0.
  static int getInteger(int n);
  // One bit of a draw, lowest first; a draw gives bitsPerInt() bits.
  static bool getBit();
  // Strictly between min and max.
  static double getDouble(double min, double max);
  static long double getDouble(long double min, long double max);

  static constexpr int bitsPerInt() { return 31; }

  // ---- state
  static int _seed;           // the last seed set; 1 before any
  static unsigned _bits;      // what is left of the last draw for single bits
  static int _bitsPerInt;     // bits taken from one draw
  static int _remainingBits;  // bits of _bits still unused
};

} // namespace Lib

#endif
