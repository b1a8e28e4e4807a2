/*
 * Checks the text that exceptions print, the message they carry, and the static counter that
 * tracks live exceptions. Copies of one exception count once, which matters because throwing and
 * catching by value both copy. The last tests cover which handlers match and which prefix is
 * printed through a base reference.
 */
#include "Runtime/Exception.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sstream>

using namespace Lib;

namespace {

// Takes the exception by reference so that the subclass's own printing is reached; passing it by
// value would slice it down to the base and lose the prefix.
std::string cried(const Exception& e)
{
  std::ostringstream s;
  e.cry(s);
  return s.str();
}

TEST(Exception, EachClassPrintsItsPrefix)
{
  EXPECT_EQ("plain\n", cried(Exception("plain")));
  EXPECT_EQ("User error: bad value\n", cried(UserErrorException("bad value")));
  EXPECT_EQ("Invalid operation: no size\n", cried(InvalidOperationException("no size")));
  EXPECT_EQ("Not implemented at Kernel/F.cpp:42\n", cried(NotImplementedException("Kernel/F.cpp", 42)));
  EXPECT_EQ("\n", cried(ValueNotFoundException()));
  EXPECT_EQ("The time limit exceeded\n", cried(TimeLimitExceededException()));
  EXPECT_EQ("The activation limit exceeded\n", cried(ActivationLimitExceededException()));
  // The wording for an error number differs between platforms, so the expected text asks strerror
  // for it instead of spelling it out.
  std::string sys = std::string("System fail: Call to waitpid() function failed. error 10: ") + std::strerror(10) + "\n";
  EXPECT_EQ(sys, cried(SystemFailException("Call to waitpid() function failed.", 10)));
}

TEST(Exception, VariadicMessageConcatenatesArguments)
{
  UserErrorException e("Unknown option ", "foo", " at ", 3);
  EXPECT_EQ("Unknown option foo at 3", e.msg());
  // The character is joined as the letter b, not as its numeric code.
  Exception f("a", 1, 'b', 2.5);
  EXPECT_EQ("a1b2.5", f.msg());
}

// The refusal must be a user error (status 4), not a plain one, and read the
// same for a singular and a plural subject.
TEST(Exception, NotAvailableYetIsAUserErrorAgreeingWithItsSubject)
{
  struct Case {
    const char* what;
    const char* verb;
    const char* cry;
  };
  const Case cases[] = {
      {"LaTeX output (option latex_output)", "is",
       "User error: LaTeX output (option latex_output) is not available in this build yet\n"},
      {"Interpolants (option show_interpolant)", "are",
       "User error: Interpolants (option show_interpolant) are not available in this build yet\n"},
  };
  for (const Case& c : cases) {
    try {
      notAvailableYet(c.what, c.verb);
      // Reached only if the call returns; without this line a missing throw would pass unnoticed.
      ADD_FAILURE() << "no refusal for " << c.what;
    } catch (const UserErrorException& e) {
      EXPECT_EQ(c.cry, cried(e));
    }
  }
  try {
    // Leaves out the verb, so the message must fall back to "is".
    notAvailableYet("Proof search (the saturation loop)");
  } catch (const UserErrorException& e) {
    EXPECT_EQ("Proof search (the saturation loop) is not available in this build yet", e.msg());
  }
}

TEST(Exception, CopiesShareOneCount)
{
  // The checks compare against this starting value, so they do not depend on the counter being
  // zero when the test begins.
  int base = Exception::s_exceptionCounter;
  try {
    try {
      throw UserErrorException("x");
    } catch (UserErrorException& thrown) {
      // a copy caught by value shares the count of the thrown object
      UserErrorException e(thrown);
      EXPECT_EQ(base + 1, Exception::s_exceptionCounter);
      UserErrorException second(e);
      EXPECT_EQ(base + 1, Exception::s_exceptionCounter);
      // Throws a further copy. Unwinding then destroys both local copies, yet the count stays at
      // base + 1 because the object in flight still holds its share.
      throw e;
    }
  } catch (UserErrorException& e) {
    EXPECT_EQ(base + 1, Exception::s_exceptionCounter);
    EXPECT_EQ("x", e.msg());
  }
  EXPECT_EQ(base, Exception::s_exceptionCounter);
  {
    // Two exceptions constructed separately count as two, unlike copies.
    Exception a("a");
    Exception b("b");
    EXPECT_EQ(base + 2, Exception::s_exceptionCounter);
  }
  EXPECT_EQ(base, Exception::s_exceptionCounter);
}

TEST(Exception, SystemFailKeepsErrorNumber)
{
  SystemFailException e("Call to kill() function failed.", ESRCH);
  EXPECT_EQ(ESRCH, e.err());
  SystemFailException copy(e);
  EXPECT_EQ(ESRCH, copy.err());
  EXPECT_EQ(e.msg(), copy.msg());
}

// Derives from ThrowableBase directly, beside Exception and not below it, so code that handles
// Exception lets it pass.
struct ControlSignal : public ThrowableBase {};

TEST(Exception, HandlerForExceptionDoesNotCatchOtherThrowables)
{
  bool caughtAsException = false;
  bool caughtAsThrowable = false;
  try {
    try {
      throw ControlSignal();
    } catch (Exception&) {
      caughtAsException = true;
    }
  } catch (ThrowableBase&) {
    caughtAsThrowable = true;
  }
  EXPECT_FALSE(caughtAsException);
  EXPECT_TRUE(caughtAsThrowable);
}

TEST(Exception, CryThroughBaseReferenceUsesSubclassPrefix)
{
  try {
    throw InvalidOperationException("Unallowed write to pipe.");
  } catch (Exception& e) {
    EXPECT_EQ("Invalid operation: Unallowed write to pipe.\n", cried(e));
  }
}

} // namespace
