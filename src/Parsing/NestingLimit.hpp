/*
 * NestingLimit: the depth of if-then-else, let and formula terms a reader
 * takes. The readers keep their work on explicit stacks, but the stages
 * after reading (rectification, FOOL elimination, printing) recurse once
 * for each level of these terms, so a unit nesting them deeper than the
 * limit is refused while it is read, well before the stack would overflow
 * there.
 */
#ifndef PARSING_NESTINGLIMIT_HPP
#define PARSING_NESTINGLIMIT_HPP

#include "Kernel/Formula.hpp"
#include "Runtime/VString.hpp"

namespace Parse {

constexpr unsigned MAX_SPECIAL_TERM_DEPTH = 2000;

// The deepest nesting of special terms in f, one level for each
// if-then-else, let or formula argument written, and for each binding of a
// let: its bindings are lets nested one in the other, which the stages
// after reading recurse on as on any.
unsigned specialTermDepth(Kernel::Formula* f);

inline bool specialTermsTooDeep(Kernel::Formula* f) { return specialTermDepth(f) > MAX_SPECIAL_TERM_DEPTH; }

// The refusal's words, which the reader completes with where it stands.
Lib::vstring specialTermDepthMessage();

} // namespace Parse

#endif
