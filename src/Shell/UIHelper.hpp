/*
 * UIHelper and the output-mode conventions every printing component follows.
 */
#ifndef SHELL_UIHELPER_HPP
#define SHELL_UIHELPER_HPP

#include <ostream>

namespace Shell {

// Ordinary progress text, warnings and diagnostics are printed only when true.
bool outputAllowed(bool debug = false);
bool szsOutputMode();
std::ostream& addCommentSignForSZS(std::ostream& out);

// The one-line outcome report of the benchmark-runner output mode.
void reportBriselStatus(char status);
void reportBriselFail();

class UIHelper {
public:
  static bool portfolioParent;
};

} // namespace Shell

#endif
