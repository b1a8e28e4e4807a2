/*
 * A fixture that gives each test its own sort table, signature and
 * term-sharing table (and puts the environment's back afterwards), so that
 * symbol numbers, fresh names and term ids start from a known state
 * whatever ran before in the same process. Options changed through
 * setOption are reset to their defaults at the end.
 */
#ifndef TESTS_SUPPORT_FRESHSIGNATURE_HPP
#define TESTS_SUPPORT_FRESHSIGNATURE_HPP

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "Kernel/Signature.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/FreshTables.hpp"

namespace TestSupport {

class FreshSignature : public ::testing::Test {
protected:
  void SetUp() override { _tables.emplace(); }

  void TearDown() override
  {
    for (auto& o : _changedOptions) {
      Lib::env.options->set(o.first, o.second);
    }
    _tables.reset();
  }

  void setOption(const char* name, const char* value, const char* defaultValue)
  {
    _changedOptions.emplace_back(name, defaultValue);
    Lib::env.options->set(vstring(name), vstring(value));
  }

  // ---- building blocks
  static Kernel::Signature* sig() { return Lib::env.signature; }
  static Kernel::TermList X(unsigned n) { return Kernel::TermList(n, false); }
  static Kernel::TermList S(unsigned n) { return Kernel::TermList(n, true); }
  static unsigned fun(const char* name, unsigned arity) { return sig()->addFunction(name, arity); }
  static unsigned pred(const char* name, unsigned arity) { return sig()->addPredicate(name, arity); }
  static Kernel::TermList c(const char* name) { return Kernel::TermList(Kernel::Term::createConstant(name)); }
  static Kernel::TermList f1(const char* name, Kernel::TermList a)
  {
    return Kernel::TermList(Kernel::Term::create1(fun(name, 1), a));
  }
  static Kernel::TermList f2(const char* name, Kernel::TermList a, Kernel::TermList b)
  {
    return Kernel::TermList(Kernel::Term::create2(fun(name, 2), a, b));
  }

private:
  std::optional<FreshTables> _tables;
  std::vector<std::pair<vstring, vstring>> _changedOptions;
};

} // namespace TestSupport

#endif
