/*
 * Whether the preprocessing passes print their "[PP]" lines: asked for by
 * show_preprocessing, and by show_everything.
 */
#ifndef SHELL_PREPROCESSINGTRACE_HPP
#define SHELL_PREPROCESSINGTRACE_HPP

#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"

namespace Shell {

inline bool tracingPreprocessing()
{
  return Lib::env.options->showPreprocessing() || Lib::env.options->showEverything();
}

} // namespace Shell

#endif
