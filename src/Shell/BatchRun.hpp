/*
 * runBatchMode: the frame around a batch mode of the entry point. A batch
 * that ran to its end exits with 0 whatever it solved; one that died of a
 * system failure did not run to its end and must not look like success, so
 * it gets the status of an error caught by the entry point, 4, after the
 * failure has been told on standard error.
 */
#ifndef SHELL_BATCHRUN_HPP
#define SHELL_BATCHRUN_HPP

#include <unistd.h>

#include <iostream>

#include "Runtime/Exception.hpp"

namespace Shell {

// The exit status of the batch: 0 after its end, 4 after a system failure.
template <class Batch>
int runBatchMode(Batch batch)
{
  try {
    batch();
  } catch (Lib::SystemFailException& e) {
    std::cerr << "Process " << getpid() << " received SystemFailException" << std::endl;
    e.cry(std::cerr);
    std::cerr << " and will now die" << std::endl;
    return 4;
  }
  return 0;
}

} // namespace Shell

#endif
