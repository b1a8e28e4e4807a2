/*
 * A chain problem: p0(a) and steps implications from each pi to the next,
 * to the conjecture p<steps>(a), whose proof has as many steps. Its length
 * is what the tests of long outputs need; SInE needs a depth of steps to
 * select it whole.
 */
#ifndef TESTS_SUPPORT_CHAINPROBLEM_HPP
#define TESTS_SUPPORT_CHAINPROBLEM_HPP

#include <fstream>
#include <string>

namespace TestSupport {

inline void writeChainProblem(const std::string& path, int steps)
{
  std::ofstream out(path);
  out << "fof(a0,axiom,p0(a)).\n";
  for (int i = 0; i < steps; i++) {
    out << "fof(a" << i + 1 << ",axiom,![X]:(p" << i << "(X)=>p" << i + 1 << "(X))).\n";
  }
  out << "fof(c,conjecture,p" << steps << "(a)).\n";
}

} // namespace TestSupport

#endif
