/*
 * Lib::DHMap against std::unordered_map: insert a million integer keys,
 * then look each up and look up as many absent keys, in one run. Keys are
 * scattered by a fixed multiplicative sequence, so both tables see the same
 * keys in the same order. Prints the times and the ratios (DHMap / standard
 * map; below 1 is faster).
 */
#include <chrono>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "Runtime/DHMap.hpp"

namespace {

constexpr unsigned KEYS = 1000000;

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

struct Times {
  double insert;
  double find;
  unsigned long checksum;
};

// Distinct keys (odd multiplier modulo 2^32 is a bijection); absent keys
// are the images of numbers past KEYS.
std::vector<unsigned> makeKeys(unsigned from, unsigned count)
{
  std::vector<unsigned> keys(count);
  for (unsigned i = 0; i < count; i++) {
    keys[i] = (from + i) * 2654435761u;
  }
  return keys;
}

template <class Insert, class Find>
Times run(const std::vector<unsigned>& present, const std::vector<unsigned>& absent, Insert insert, Find find)
{
  Times t{0, 0, 0};
  auto t0 = Clock::now();
  for (unsigned i = 0; i < present.size(); i++) {
    insert(present[i], i);
  }
  auto t1 = Clock::now();
  for (unsigned k : present) {
    t.checksum += find(k);
  }
  for (unsigned k : absent) {
    t.checksum += find(k);
  }
  auto t2 = Clock::now();
  t.insert = seconds(t0, t1);
  t.find = seconds(t1, t2);
  return t;
}

Times runDHMap(const std::vector<unsigned>& present, const std::vector<unsigned>& absent)
{
  Lib::DHMap<unsigned, unsigned, Lib::IdentityHash, Lib::Hash> map;
  return run(
      present, absent, [&](unsigned k, unsigned v) { map.insert(k, v); },
      [&](unsigned k) {
        unsigned v = 0;
        return map.find(k, v) ? v + 1 : 0u;
      });
}

Times runStd(const std::vector<unsigned>& present, const std::vector<unsigned>& absent)
{
  std::unordered_map<unsigned, unsigned> map;
  return run(
      present, absent, [&](unsigned k, unsigned v) { map.emplace(k, v); },
      [&](unsigned k) {
        auto it = map.find(k);
        return it != map.end() ? it->second + 1 : 0u;
      });
}

} // namespace

int main()
{
  std::vector<unsigned> present = makeKeys(0, KEYS);
  std::vector<unsigned> absent = makeKeys(KEYS, KEYS);
  // one warm-up round each, then the measured one
  runDHMap(present, absent);
  runStd(present, absent);
  Times d = runDHMap(present, absent);
  Times s = runStd(present, absent);
  std::printf("hash map: %u integer keys inserted, then %u present and %u absent looked up\n", KEYS, KEYS, KEYS);
  std::printf("  insert  Lib::DHMap %.3f s  std::unordered_map %.3f s  ratio %.2f\n", d.insert, s.insert,
              d.insert / s.insert);
  std::printf("  find    Lib::DHMap %.3f s  std::unordered_map %.3f s  ratio %.2f\n", d.find, s.find,
              d.find / s.find);
  std::printf("  checksums %lu %lu\n", d.checksum, s.checksum);
  return 0;
}
