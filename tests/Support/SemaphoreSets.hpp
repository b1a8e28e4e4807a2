#ifndef TESTS_SUPPORT_SEMAPHORESETS_HPP
#define TESTS_SUPPORT_SEMAPHORESETS_HPP

#include <chrono>
#include <iterator>
#include <set>
#include <thread>

namespace TestSupport {

// Keeps in `left` only the semaphore sets that are still there after up to
// ten seconds (`current` lists the sets that exist now): sets of runs beside
// this one, in other tests, end with their run; a set this run left stays.
template <class Current>
void keepSetsThatStay(std::set<int>& left, Current current)
{
  for (int i = 0; i < 100 && !left.empty(); i++) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::set<int> now = current();
    for (auto it = left.begin(); it != left.end();) {
      it = now.count(*it) ? std::next(it) : left.erase(it);
    }
  }
}

} // namespace TestSupport

#endif
