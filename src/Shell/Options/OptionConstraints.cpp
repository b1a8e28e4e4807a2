/*
 * Option constraints: how a broken constraint is reported, the texts of the
 * conditions on the input problem, and their conjunctions and disjunctions.
 * What the conditions test of a problem's property is in
 * Shell/Preprocessing/PropertyConditions.cpp, the layer that knows the property.
 *
 * The reporting settings (mode, bad_option, random_strategy) are always read
 * from the process-wide options object, so a copy being checked reports as
 * the run was asked to.
 */
#include <iostream>

#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
#include "Shell/Options/OptionValues.hpp"
#include "Shell/Options/OutputConventions.hpp"

namespace Shell {

// Where ordinary output is not allowed (smtcomp, brisel) standard output
// carries only the answer, and in the problem modes only the problem, so
// warnings go to standard error. Each line is flushed at once: text left in
// the buffer would be printed again by every forked worker.
static void warn(const vstring& line)
{
  std::ostream& out = outputAllowed() && !warningToStandardError(false) ? std::cout : std::cerr;
  out << line << std::endl;
}

bool reportBrokenConstraint(bool hard, const vstring& message)
{
  if (OptionReporting::briselMode()) {
    reportBriselFail();
    throw Lib::UserErrorException("\nBroken Constraint: ", message);
  }
  if (hard) {
    if (OptionReporting::drawingRandomly()) {
      return false;
    }
    throw Lib::UserErrorException("\nBroken Constraint: ", message);
  }
  switch (OptionReporting::badOption()) {
  case OptionReporting::HARD:
  case OptionReporting::FORCED:
    throw Lib::UserErrorException("\nBroken Constraint: ", message);
  case OptionReporting::OFF:
    return false;
  case OptionReporting::SOFT:
    warn("WARNING Broken Constraint: " + message);
    return false;
  }
  return false;
}

bool reportFailedForce(const vstring& message)
{
  throw Lib::UserErrorException("\nCould not force Constraint: ", message);
}

bool reportBrokenProblemConstraint(const vstring& longName, const vstring& message)
{
  if (OptionReporting::briselMode()) {
    reportBriselFail();
    throw Lib::UserErrorException("WARNING: ", longName, message);
  }
  if (OptionReporting::badOption() != OptionReporting::OFF) {
    warn("WARNING: " + longName + message);
  }
  return false;
}

const char* CategoryCondition::categoryName(int category)
{
  static const char* const names[] = {"NEQ", "HEQ", "PEQ", "HNE", "NNE", "FEQ", "FNE", "EPR", "UEQ"};
  return (category >= 0 && category <= 8) ? names[category] : "???";
}

vstring CategoryCondition::msg()
{
  vstring m = " not useful for property ";
  if (_hasCategory) {
    m += "not";
  }
  return m + " in category " + categoryName(_category);
}

vstring AtomConstraint::msg()
{
  return vstring(" not with ") + (_greater ? "more" : "less") + " than " + Lib::Int::toString(_atoms) + " atoms";
}

ManyOptionProblemConstraints::~ManyOptionProblemConstraints()
{
  while (!_members.isEmpty()) {
    delete _members.pop();
  }
}

bool ManyOptionProblemConstraints::check(Property* prop)
{
  bool result = _isAnd;
  for (unsigned i = _members.size(); i-- > 0;) {
    bool r = _members[i]->check(prop);
    result = _isAnd ? (result && r) : (result || r);
  }
  return result;
}

vstring ManyOptionProblemConstraints::msg()
{
  if (_members.isEmpty()) {
    return vstring();
  }
  vstring m = _members.top()->msg();
  for (unsigned i = _members.size() - 1; i-- > 0;) {
    m += ",and\n" + _members[i]->msg();
  }
  return m;
}

OptionProblemConstraint* And(OptionProblemConstraint* a, OptionProblemConstraint* b)
{
  ManyOptionProblemConstraints* c = new ManyOptionProblemConstraints(true);
  c->add(a);
  c->add(b);
  return c;
}

OptionProblemConstraint* And(OptionProblemConstraint* a, OptionProblemConstraint* b, OptionProblemConstraint* c)
{
  ManyOptionProblemConstraints* m = new ManyOptionProblemConstraints(true);
  m->add(a);
  m->add(b);
  m->add(c);
  return m;
}

OptionProblemConstraint* Or(OptionProblemConstraint* a, OptionProblemConstraint* b)
{
  ManyOptionProblemConstraints* c = new ManyOptionProblemConstraints(false);
  c->add(a);
  c->add(b);
  return c;
}

OptionProblemConstraint* Or(OptionProblemConstraint* a, OptionProblemConstraint* b, OptionProblemConstraint* c)
{
  ManyOptionProblemConstraints* m = new ManyOptionProblemConstraints(false);
  m->add(a);
  m->add(b);
  m->add(c);
  return m;
}

} // namespace Shell
