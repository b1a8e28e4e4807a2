/*
 * OptionsFuzz: option values from text, on a fresh option set per input.
 * The first byte picks the entry: an option string of name=value pairs
 * (assigned or checked as forbidden), an encoded strategy, or one
 * name/value pair by long or short name (split at the first NUL byte). The
 * constraints between the options are checked afterwards, as a run would;
 * only their warnings may go to standard output.
 */
#include <iostream>
#include <string_view>

#include "FuzzSupport.hpp"
#include "Runtime/Exception.hpp"

using namespace Lib;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  Fuzz::setUpProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size == 0) {
    return 0;
  }
  unsigned entry = data[0] % 5;
  vstring text(reinterpret_cast<const char*>(data + 1), size - 1);

  Shell::Options* saved = env.options;
  Shell::Options options;
  env.options = &options;
  try {
    switch (entry) {
    case 0: options.readOptionsString(text, true); break;
    case 1: options.readOptionsString(text, false); break;
    case 2: options.readFromEncodedOptions(text); break;
    case 3:
    case 4: {
      size_t split = text.find('\0');
      vstring name = text.substr(0, split);
      vstring value = split == vstring::npos ? vstring() : text.substr(split + 1);
      options.set(name.c_str(), value.c_str(), entry == 3);
      break;
    }
    }
    {
      // a soft constraint's warning is printed straight to standard output
      // by design; it is the one print this entry may make
      Fuzz::NullBuffer discard;
      std::streambuf* previous = std::cout.rdbuf(&discard);
      try {
        options.checkGlobalOptionConstraints();
      } catch (...) {
        std::cout.rdbuf(previous);
        throw;
      }
      std::cout.rdbuf(previous);
    }
    (void)options.generateEncodedOptions();
  } catch (Exception&) {
    // a clear error is the expected end of a bad option
  }
  env.options = saved;
  return 0;
}
