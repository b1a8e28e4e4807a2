/*
 * QuotedNumerals: the numerals of fof and cnf text, quoted while a TPTP text
 * is printed (a printed problem, a saturated set, a TPTP proof, a finite
 * model). Such a numeral is an uninterpreted constant of $i, which another
 * numeral may equal, but other readers (E, cvc5) take a bare 1 for a
 * number, distinct from 2. Quoted, as '1' (or '1_1' and on where a symbol
 * already prints so), it is a constant to every reader, zelmarn included,
 * and differs from every other symbol of the text.
 *
 * The scope renames the symbols in the signature and restores their names
 * at its end, so that other output (a LaTeX file, the native proof) keeps
 * the numerals' own. A scope opened inside another leaves the names as the
 * outer one made them.
 */
#ifndef KERNEL_QUOTEDNUMERALS_HPP
#define KERNEL_QUOTEDNUMERALS_HPP

#include <utility>
#include <vector>

#include "Runtime/VString.hpp"

namespace Kernel {

class QuotedNumerals {
public:
  QuotedNumerals();
  ~QuotedNumerals();
  QuotedNumerals(const QuotedNumerals&) = delete;
  QuotedNumerals& operator=(const QuotedNumerals&) = delete;

  // the function is a numeral such a scope quotes: one of $i, which only
  // fof and cnf text gives
  static bool quotes(unsigned function);

private:
  // (function number, its name before), in the order renamed
  std::vector<std::pair<unsigned, vstring>> _renamed;
  // some scope has renamed the numerals and not yet restored them
  static bool s_open;
  bool _outermost;
};

} // namespace Kernel

#endif
