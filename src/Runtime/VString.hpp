/*
 * vstring and vstringstream: the standard string and string streams with
 * their storage on the program's allocator.
 */
#ifndef LIB_VSTRING_HPP
#define LIB_VSTRING_HPP

#include <sstream>
#include <string>

#include "Runtime/STLAllocator.hpp"

namespace Lib {
using vstring = std::basic_string<char, std::char_traits<char>, STLAllocator<char>>;
using vstringstream = std::basic_stringstream<char, std::char_traits<char>, STLAllocator<char>>;
using vostringstream = std::basic_ostringstream<char, std::char_traits<char>, STLAllocator<char>>;
using vistringstream = std::basic_istringstream<char, std::char_traits<char>, STLAllocator<char>>;
} // namespace Lib

using Lib::vstring;

#endif
