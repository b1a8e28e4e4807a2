/*
 * The replay of the regression cases a campaign's findings were saved as.
 */
#ifndef TESTS_TOOLS_ANSWERFUZZ_REPLAY_HPP
#define TESTS_TOOLS_ANSWERFUZZ_REPLAY_HPP

#include <string>

#include "Runs.hpp"

namespace AnswerFuzz {

// The regression cases of a folder, each run as its "run:" lines say; the
// answers must not contradict the expected one nor each other. A case
// named in the folder's `pending` file (a fault whose mend is not in yet)
// is reported but does not fail.
int replay(const Tools& t, const std::string& dir, const std::string& work);

} // namespace AnswerFuzz

#endif
