/*
 * Option values: one object per option of the prover, holding its names,
 * help text, default and current value, the constraints that tie its value
 * to other options and to the input problem, and the lists from which a
 * random strategy draws its value.
 *
 * Values travel as text: setValue reads a text into the current value and
 * reports a bad one by a false result (only the time values throw), and
 * getStringOfActual gives a text that setValue reads back to the same value.
 * Copies of the whole options object, encoded strategies and random draws all
 * rely on that round trip.
 *
 * Ownership: an option value owns every constraint, condition and value list
 * attached to it, and deletes them with itself; a constraint object is
 * attached to exactly one list. Option values are never copied, only moved
 * once from a freshly built temporary into the options object's member.
 *
 * The classes live in namespace Shell; class Options names them as its own
 * members (Options::BoolOptionValue and so on).
 */
#ifndef SHELL_OPTIONVALUES_HPP
#define SHELL_OPTIONVALUES_HPP

#include <initializer_list>
#include <ostream>
#include <utility>

#include "Runtime/Allocator.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"

namespace Shell {

class Options;
class Property;

template <typename T>
class OptionValue;
template <typename T>
class OptionValueConstraint;
class OptionProblemConstraint;
class AbstractWrappedConstraint;

// The settings of the process-wide options object that decide how a broken
// constraint is reported and which random lists apply. Read at the moment of
// each check, from Lib::env's options, never from the object being checked.
struct OptionReporting {
  static bool briselMode();
  static bool randomStrategyNocheck();
  // The position of bad_option's value among hard, forced, off, soft.
  enum BadOptionSetting { HARD = 0, FORCED = 1, OFF = 2, SOFT = 3 };
  static BadOptionSetting badOption();

  // True while a random strategy is being drawn. Only there is a broken
  // hard constraint a silent "draw again"; everywhere else it is an error.
  static bool drawingRandomly();
  // Marks a random draw for its lifetime (draws may nest).
  class RandomDraw {
  public:
    RandomDraw();
    ~RandomDraw();
    RandomDraw(const RandomDraw&) = delete;
    RandomDraw& operator=(const RandomDraw&) = delete;
  };
};

// The names of an enumeration's values; position i names the enumerator i.
class OptionChoiceValues {
public:
  OptionChoiceValues() {}
  OptionChoiceValues(std::initializer_list<vstring> list);

  // Position of the name equal to `name` byte for byte, or -1.
  int find(vstring name) const;
  unsigned length() const { return names.size(); }
  const vstring& operator[](unsigned i) const { return names[i]; }

  Lib::Stack<vstring> names;
};

class AbstractOptionValue {
public:
  USE_ALLOCATOR(AbstractOptionValue)

  // One list of candidate texts for a random draw, under an optional
  // condition on the problem. Both pointers are owned.
  struct RandomChoice {
    OptionProblemConstraint* condition; // null: no condition
    Lib::DArray<vstring>* values;
  };

  AbstractOptionValue();
  AbstractOptionValue(vstring longName, vstring shortName);
  AbstractOptionValue(const AbstractOptionValue&) = delete;
  AbstractOptionValue& operator=(const AbstractOptionValue&) = delete;
  AbstractOptionValue& operator=(AbstractOptionValue&& other);
  virtual ~AbstractOptionValue();

  // ---- the value as text
  // True when the text was accepted; a refused text leaves what the class
  // says (mostly: nothing changed).
  virtual bool setValue(const vstring& value) = 0;
  // Draws from the random-choice list that applies; false when none does.
  virtual bool randomize(Property* prop) = 0;

  // ---- constraints
  virtual bool checkConstraints() = 0;
  virtual bool checkProblemConstraints(Property* prop) = 0;

  // ---- reading the value
  virtual vstring getStringOfActual() const = 0;
  virtual bool isDefault() const = 0;

  // ---- help: the option's block in the option listing
  virtual void output(std::ostream& out, bool lineWrap) const;

  // ---- random-choice lists, in the order added
  void setRandomChoices(std::initializer_list<vstring> list);
  void setRandomChoices(OptionProblemConstraint* condition, std::initializer_list<vstring> list);
  // Two entries: the first applies under random_strategy on, the second
  // under random_strategy sat.
  void setRandomChoices(std::initializer_list<vstring> onList, std::initializer_list<vstring> satList);

  // ---- who the option is
  vstring longName;     // never empty once declared; the lookup key
  vstring shortName;    // empty when the option has none
  vstring description;  // help text, may hold line feeds
  bool experimental;    // listed only with show_experimental_options
  // Given a value by name, by decoding, by copy or by a random draw; the
  // encoder writes only set options and the random strategy skips them.
  bool isSet;
  bool shouldCopy;      // false only for decode
  int tag;              // help group, 0..14; 14 is "Global"
  Lib::Stack<unsigned> modes;              // values of `mode` listing the option; empty: all
  Lib::Stack<RandomChoice> randomChoices;

protected:
  void writeRandomChoice(OptionProblemConstraint* condition, std::initializer_list<vstring> list);
  // Draws a text from the list that applies and hands it to setValue.
  bool randomizeFrom(Property* prop, bool hasProblemConstraints);
  // The first line of an enumeration's help block after its default.
  static void outputValuesLine(std::ostream& out, const Lib::Stack<vstring>& names, bool lineWrap);
};

template <typename T>
class OptionValue : public AbstractOptionValue {
public:
  OptionValue() : defaultValue(), actualValue() {}
  OptionValue(vstring longName, vstring shortName, T def)
      : AbstractOptionValue(std::move(longName), std::move(shortName)), defaultValue(def), actualValue(def)
  {
  }
  OptionValue& operator=(OptionValue&& other);
  ~OptionValue() override;

  bool randomize(Property* prop) override { return randomizeFrom(prop, !problemConstraints.isEmpty()); }
  bool checkConstraints() override;
  bool checkProblemConstraints(Property* prop) override;
  vstring getStringOfActual() const override { return getStringOfValue(actualValue); }
  bool isDefault() const override { return actualValue == defaultValue; }
  void output(std::ostream& out, bool lineWrap) const override;

  virtual vstring getStringOfValue(T value) const = 0;
  // A new soft constraint that holds while the option is off its default.
  virtual OptionValueConstraint<T>* getNotDefault();

  // ---- attaching constraints; each takes ownership of its argument
  void addConstraint(OptionValueConstraint<T>* c) { constraints.push(c); }
  void addHardConstraint(OptionValueConstraint<T>* c);
  void addProblemConstraint(OptionProblemConstraint* c) { problemConstraints.push(c); }
  // While this option is off its default, w must hold.
  void reliesOn(AbstractWrappedConstraint* w);
  // The constraint c bound to this option, as a condition for other options.
  AbstractWrappedConstraint* is(OptionValueConstraint<T>* c);

  T defaultValue; // never changed after construction
  T actualValue;
  Lib::Stack<OptionValueConstraint<T>*> constraints;      // owned, checked newest first
  Lib::Stack<OptionProblemConstraint*> problemConstraints; // owned, checked newest first
};

class BoolOptionValue : public OptionValue<bool> {
public:
  BoolOptionValue() {}
  BoolOptionValue(vstring l, vstring s, bool def) : OptionValue(std::move(l), std::move(s), def) {}
  bool setValue(const vstring& value) override;
  vstring getStringOfValue(bool value) const override { return value ? "on" : "off"; }
};

class IntOptionValue : public OptionValue<int> {
public:
  IntOptionValue() {}
  IntOptionValue(vstring l, vstring s, int def) : OptionValue(std::move(l), std::move(s), def) {}
  bool setValue(const vstring& value) override;
  vstring getStringOfValue(int value) const override;
};

class UnsignedOptionValue : public OptionValue<unsigned> {
public:
  UnsignedOptionValue() {}
  UnsignedOptionValue(vstring l, vstring s, unsigned def) : OptionValue(std::move(l), std::move(s), def) {}
  bool setValue(const vstring& value) override;
  vstring getStringOfValue(unsigned value) const override;
};

class LongOptionValue : public OptionValue<long> {
public:
  LongOptionValue() {}
  LongOptionValue(vstring l, vstring s, long def) : OptionValue(std::move(l), std::move(s), def) {}
  bool setValue(const vstring& value) override;
  vstring getStringOfValue(long value) const override;
};

class FloatOptionValue : public OptionValue<float> {
public:
  FloatOptionValue() {}
  FloatOptionValue(vstring l, vstring s, float def) : OptionValue(std::move(l), std::move(s), def) {}
  bool setValue(const vstring& value) override;
  vstring getStringOfValue(float value) const override;
};

// The non-goal weight also keeps its value as a fraction, which the clause
// selection reads.
class NonGoalWeightOptionValue : public OptionValue<float> {
public:
  NonGoalWeightOptionValue() : numerator(1), denominator(1) {}
  NonGoalWeightOptionValue(vstring l, vstring s, float def)
      : OptionValue(std::move(l), std::move(s), def), numerator(1), denominator(1)
  {
  }
  NonGoalWeightOptionValue& operator=(NonGoalWeightOptionValue&& other);
  bool setValue(const vstring& value) override;
  vstring getStringOfValue(float value) const override;

  int numerator;
  int denominator;
};

// "<empty>" is the text of the empty string, both ways.
class StringOptionValue : public OptionValue<vstring> {
public:
  StringOptionValue() {}
  StringOptionValue(vstring l, vstring s, vstring def) : OptionValue(std::move(l), std::move(s), std::move(def)) {}
  bool setValue(const vstring& value) override;
  vstring getStringOfValue(vstring value) const override { return value.empty() ? vstring("<empty>") : value; }
};

// A literal-selection number: one of 41 values.
class SelectionOptionValue : public OptionValue<int> {
public:
  SelectionOptionValue() {}
  SelectionOptionValue(vstring l, vstring s, int def) : OptionValue(std::move(l), std::move(s), def) {}
  bool setValue(const vstring& value) override;
  void output(std::ostream& out, bool lineWrap) const override;
  vstring getStringOfValue(int value) const override;

  static bool isSelectionNumber(int n);
};

// A time in deciseconds, read with an optional unit letter (d, s, m, h, D;
// none means seconds) and printed in deciseconds with "d". A bad text is a
// user error whatever ignore_missing says.
class TimeLimitOptionValue : public OptionValue<int> {
public:
  TimeLimitOptionValue() {}
  TimeLimitOptionValue(vstring l, vstring s, float def)
      : OptionValue(std::move(l), std::move(s), static_cast<int>(def))
  {
  }
  bool setValue(const vstring& value) override;
  void output(std::ostream& out, bool lineWrap) const override;
  vstring getStringOfValue(int value) const override;
};

// Two numbers with a separator; the value proper is the left one. A lone
// number n reads as 1 to n.
class RatioOptionValue : public OptionValue<int> {
public:
  RatioOptionValue() : separator(':'), defaultOtherValue(0), otherValue(0) {}
  RatioOptionValue(vstring l, vstring s, int def, int other, char sep)
      : OptionValue(std::move(l), std::move(s), def), separator(sep), defaultOtherValue(other), otherValue(other)
  {
  }
  RatioOptionValue& operator=(RatioOptionValue&& other);

  bool setValue(const vstring& value) override { return readRatio(value.c_str(), separator); }
  vstring getStringOfActual() const override;
  bool isDefault() const override { return actualValue == defaultValue && otherValue == defaultOtherValue; }
  void output(std::ostream& out, bool lineWrap) const override;
  // Nothing asks a ratio for the text of one number; this gives the number.
  vstring getStringOfValue(int value) const override;
  OptionValueConstraint<int>* getNotDefault() override;

  // Reads left, separator, right, or one number n meaning 1 to n; stores
  // only a text it accepts, so a refused text leaves the ratio unchanged.
  bool readRatio(const char* text, char sep);

  char separator;
  int defaultOtherValue;
  int otherValue;
};

// Setting the input file also names the problem after it.
class InputFileOptionValue : public OptionValue<vstring> {
public:
  InputFileOptionValue() : parent(nullptr) {}
  InputFileOptionValue(vstring l, vstring s, vstring def, Options* p)
      : OptionValue(std::move(l), std::move(s), std::move(def)), parent(p)
  {
  }
  InputFileOptionValue& operator=(InputFileOptionValue&& other);
  bool setValue(const vstring& value) override;
  void output(std::ostream& out, bool lineWrap) const override;
  vstring getStringOfValue(vstring value) const override { return value; }

  // The problem name of a file name: after the last "/", before the last "."
  // that follows it.
  static vstring problemNameOf(const vstring& fileName);

  Options* parent; // not owned
};

// Setting decode applies an encoded strategy to the holding options at once;
// the option itself keeps no text, so it is always at its default.
class DecodeOptionValue : public OptionValue<vstring> {
public:
  DecodeOptionValue() : parent(nullptr) { shouldCopy = false; }
  DecodeOptionValue(vstring l, vstring s, vstring def, Options* p)
      : OptionValue(std::move(l), std::move(s), std::move(def)), parent(p)
  {
    shouldCopy = false;
  }
  DecodeOptionValue& operator=(DecodeOptionValue&& other);
  bool setValue(const vstring& value) override;
  vstring getStringOfValue(vstring value) const override { return value; }

  Options* parent; // not owned
};

// An enumeration whose values are the positions of its choice names.
template <typename E>
class ChoiceOptionValue : public OptionValue<E> {
public:
  ChoiceOptionValue() {}
  ChoiceOptionValue(vstring l, vstring s, E def, OptionChoiceValues c)
      : OptionValue<E>(std::move(l), std::move(s), def), choices(std::move(c))
  {
  }
  ChoiceOptionValue& operator=(ChoiceOptionValue&& other)
  {
    OptionValue<E>::operator=(std::move(other));
    choices.names.reset();
    choices.names.swap(other.choices.names);
    return *this;
  }

  bool setValue(const vstring& value) override
  {
    int pos = choices.find(value);
    if (pos == -1) {
      return false;
    }
    this->actualValue = static_cast<E>(pos);
    return true;
  }
  void output(std::ostream& out, bool lineWrap) const override
  {
    AbstractOptionValue::output(out, lineWrap);
    out << "\tdefault: " << choices[static_cast<unsigned>(this->defaultValue)] << "\n";
    AbstractOptionValue::outputValuesLine(out, choices.names, lineWrap);
  }
  vstring getStringOfValue(E value) const override { return choices[static_cast<unsigned>(value)]; }

  OptionChoiceValues choices;
};

// ======================================================================
// Value constraints: conditions on one option's current value. Each carries
// a hard flag; a broken hard constraint is an error whatever bad_option says.

template <typename T>
class OptionValueConstraint {
public:
  USE_ALLOCATOR(OptionValueConstraint)

  OptionValueConstraint() : _hard(false) {}
  virtual ~OptionValueConstraint() {}
  virtual bool check(const OptionValue<T>& value) = 0;
  virtual vstring msg(const OptionValue<T>& value) = 0;
  // What a report of the constraint broken says; a bound says what the
  // value must be, where msg, read as a statement, would claim the very
  // relation that fails.
  virtual vstring brokenMsg(const OptionValue<T>& value) { return msg(value); }
  // No kind of constraint can make itself hold; kept as the hook that the
  // forced setting of bad_option asks.
  virtual bool force(OptionValue<T>*) { return false; }

  bool isHard() const { return _hard; }
  void setHard() { _hard = true; }

private:
  bool _hard;
};

template <typename T>
class Equal : public OptionValueConstraint<T> {
public:
  explicit Equal(T v) : _value(v) {}
  bool check(const OptionValue<T>& o) override { return o.actualValue == _value; }
  vstring msg(const OptionValue<T>& o) override
  {
    return o.longName + "(" + o.getStringOfActual() + ") is equal to " + o.getStringOfValue(_value);
  }

private:
  T _value;
};

template <typename T>
class NotEqual : public OptionValueConstraint<T> {
public:
  explicit NotEqual(T v) : _value(v) {}
  bool check(const OptionValue<T>& o) override { return !(o.actualValue == _value); }
  vstring msg(const OptionValue<T>& o) override
  {
    return o.longName + "(" + o.getStringOfActual() + ") is not equal to " + o.getStringOfValue(_value);
  }

private:
  T _value;
};

// "name(value)", the relation and the bound as the option prints it.
template <typename T>
vstring boundText(const OptionValue<T>& o, const char* relation, T bound)
{
  return o.longName + "(" + o.getStringOfActual() + relation + o.getStringOfValue(bound);
}

template <typename T>
class LessThan : public OptionValueConstraint<T> {
public:
  LessThan(T v, bool orEqual = false) : _value(v), _orEqual(orEqual) {}
  bool check(const OptionValue<T>& o) override
  {
    return o.actualValue < _value || (_orEqual && o.actualValue == _value);
  }
  vstring msg(const OptionValue<T>& o) override
  {
    return boundText(o, _orEqual ? ") is less than or equal to " : ") is less than ", _value);
  }
  vstring brokenMsg(const OptionValue<T>& o) override
  {
    return boundText(o, _orEqual ? ") must be at most " : ") must be less than ", _value);
  }

private:
  T _value;
  bool _orEqual;
};

template <typename T>
class GreaterThan : public OptionValueConstraint<T> {
public:
  GreaterThan(T v, bool orEqual = false) : _value(v), _orEqual(orEqual) {}
  bool check(const OptionValue<T>& o) override
  {
    return o.actualValue > _value || (_orEqual && o.actualValue == _value);
  }
  vstring msg(const OptionValue<T>& o) override
  {
    return boundText(o, _orEqual ? ") is greater than or equal to " : ") is greater than ", _value);
  }
  vstring brokenMsg(const OptionValue<T>& o) override
  {
    return boundText(o, _orEqual ? ") must be at least " : ") must be greater than ", _value);
  }

private:
  T _value;
  bool _orEqual;
};

// Holds while the option is off its default; keeps no link to the option.
template <typename T>
class NotDefaultConstraint : public OptionValueConstraint<T> {
public:
  bool check(const OptionValue<T>& o) override { return !(o.actualValue == o.defaultValue); }
  vstring msg(const OptionValue<T>& o) override
  {
    return o.longName + "(" + o.getStringOfActual() + ") is not default(" + o.getStringOfValue(o.defaultValue) + ")";
  }
};

// The not-default test of a ratio, which looks at both numbers.
class NotDefaultRatioConstraint : public OptionValueConstraint<int> {
public:
  bool check(const OptionValue<int>& o) override;
  vstring msg(const OptionValue<int>& o) override;
};

// For an integer option: a lookahead literal selection (11, 1011 and their
// negatives).
class isLookAheadSelectionConstraint : public OptionValueConstraint<int> {
public:
  bool check(const OptionValue<int>& o) override;
  vstring msg(const OptionValue<int>& o) override;
};

// A condition bound to one option, for use in another option's constraints.
class AbstractWrappedConstraint {
public:
  USE_ALLOCATOR(AbstractWrappedConstraint)
  virtual bool check() = 0;
  virtual vstring msg() = 0;
  virtual ~AbstractWrappedConstraint() {}
};

template <typename T>
class WrappedConstraint : public AbstractWrappedConstraint {
public:
  WrappedConstraint(OptionValue<T>& option, OptionValueConstraint<T>* c) : _option(option), _con(c) {}
  ~WrappedConstraint() override { delete _con; }
  bool check() override { return _con->check(_option); }
  vstring msg() override { return _con->msg(_option); }

private:
  OptionValue<T>& _option;       // not owned
  OptionValueConstraint<T>* _con; // owned
};

// Holds when the first condition holds, else when the second does.
class WrappedConstraintOrWrapper : public AbstractWrappedConstraint {
public:
  WrappedConstraintOrWrapper(AbstractWrappedConstraint* a, AbstractWrappedConstraint* b) : _first(a), _second(b) {}
  ~WrappedConstraintOrWrapper() override
  {
    delete _second;
    delete _first;
  }
  bool check() override { return _first->check() || _second->check(); }
  vstring msg() override { return _first->msg() + " or " + _second->msg(); }

private:
  AbstractWrappedConstraint* _first;  // owned
  AbstractWrappedConstraint* _second; // owned
};

// A condition on another option, carried as a constraint of this one; this
// option's own value plays no part.
template <typename T>
class UnWrappedConstraint : public OptionValueConstraint<T> {
public:
  explicit UnWrappedConstraint(AbstractWrappedConstraint* w) : _wrapped(w) {}
  ~UnWrappedConstraint() override { delete _wrapped; }
  bool check(const OptionValue<T>&) override { return _wrapped->check(); }
  vstring msg(const OptionValue<T>&) override { return _wrapped->msg(); }

private:
  AbstractWrappedConstraint* _wrapped; // owned
};

// Holds when the condition fails or the consequence holds; the consequence
// is asked only when the condition holds.
template <typename T>
class IfThenConstraint : public OptionValueConstraint<T> {
public:
  IfThenConstraint(OptionValueConstraint<T>* cond, OptionValueConstraint<T>* then) : _cond(cond), _then(then) {}
  ~IfThenConstraint() override
  {
    delete _then;
    delete _cond;
  }
  bool check(const OptionValue<T>& o) override { return !_cond->check(o) || _then->check(o); }
  vstring msg(const OptionValue<T>& o) override { return "if " + _cond->msg(o) + " then " + _then->msg(o); }

private:
  OptionValueConstraint<T>* _cond; // owned
  OptionValueConstraint<T>* _then; // owned
};

// The first half of If(condition).then(wrapped).
template <typename T>
class IfConstraint {
public:
  explicit IfConstraint(OptionValueConstraint<T>* cond) : _cond(cond) {}
  OptionValueConstraint<T>* then(AbstractWrappedConstraint* w)
  {
    return new IfThenConstraint<T>(_cond, new UnWrappedConstraint<T>(w));
  }

private:
  OptionValueConstraint<T>* _cond; // handed on by then()
};

template <typename T>
class OptionValueConstraintAndWrapper : public OptionValueConstraint<T> {
public:
  OptionValueConstraintAndWrapper(OptionValueConstraint<T>* a, OptionValueConstraint<T>* b) : _first(a), _second(b) {}
  ~OptionValueConstraintAndWrapper() override
  {
    delete _second;
    delete _first;
  }
  bool check(const OptionValue<T>& o) override { return _first->check(o) && _second->check(o); }
  vstring msg(const OptionValue<T>& o) override { return _first->msg(o) + " and " + _second->msg(o); }

private:
  OptionValueConstraint<T>* _first;
  OptionValueConstraint<T>* _second;
};

template <typename T>
class OptionValueConstraintOrWrapper : public OptionValueConstraint<T> {
public:
  OptionValueConstraintOrWrapper(OptionValueConstraint<T>* a, OptionValueConstraint<T>* b) : _first(a), _second(b) {}
  ~OptionValueConstraintOrWrapper() override
  {
    delete _second;
    delete _first;
  }
  bool check(const OptionValue<T>& o) override { return _first->check(o) || _second->check(o); }
  vstring msg(const OptionValue<T>& o) override { return _first->msg(o) + " or " + _second->msg(o); }

private:
  OptionValueConstraint<T>* _first;
  OptionValueConstraint<T>* _second;
};

// ---- builders, for the declarations of the catalogue; each result is owned
// by whoever it is handed to.
template <typename T>
OptionValueConstraint<T>* equal(T v) { return new Equal<T>(v); }
template <typename T>
OptionValueConstraint<T>* notEqual(T v) { return new NotEqual<T>(v); }
template <typename T>
OptionValueConstraint<T>* lessThan(T v, bool orEqual = false) { return new LessThan<T>(v, orEqual); }
template <typename T>
OptionValueConstraint<T>* greaterThan(T v, bool orEqual = false) { return new GreaterThan<T>(v, orEqual); }
template <typename T>
OptionValueConstraint<T>* notDefault() { return new NotDefaultConstraint<T>(); }
inline OptionValueConstraint<int>* isLookAheadSelection() { return new isLookAheadSelectionConstraint(); }
template <typename T>
IfConstraint<T> If(OptionValueConstraint<T>* cond) { return IfConstraint<T>(cond); }
template <typename T>
OptionValueConstraint<T>* And(OptionValueConstraint<T>* a, OptionValueConstraint<T>* b)
{
  return new OptionValueConstraintAndWrapper<T>(a, b);
}
template <typename T>
OptionValueConstraint<T>* Or(OptionValueConstraint<T>* a, OptionValueConstraint<T>* b)
{
  return new OptionValueConstraintOrWrapper<T>(a, b);
}
inline AbstractWrappedConstraint* Or(AbstractWrappedConstraint* a, AbstractWrappedConstraint* b)
{
  return new WrappedConstraintOrWrapper(a, b);
}
// More operands nest to the right: Or(a, Or(b, ...)).
template <typename... Ws>
  requires(sizeof...(Ws) >= 1)
AbstractWrappedConstraint* Or(AbstractWrappedConstraint* a, AbstractWrappedConstraint* b, Ws... rest)
{
  return new WrappedConstraintOrWrapper(a, Or(b, rest...));
}

// ======================================================================
// Problem constraints: conditions on the input problem under which setting
// an option makes sense, also the conditions of random-choice lists.

class OptionProblemConstraint {
public:
  USE_ALLOCATOR(OptionProblemConstraint)
  virtual bool check(Property* prop) = 0;
  virtual vstring msg() = 0;
  virtual ~OptionProblemConstraint() {}
};

// The problem is (hasCategory) or is not (!hasCategory) of one category.
// Categories by number: NEQ 0, HEQ 1, PEQ 2, HNE 3, NNE 4, FEQ 5, FNE 6,
// EPR 7, UEQ 8.
class CategoryCondition : public OptionProblemConstraint {
public:
  enum Category { NEQ = 0, HEQ = 1, PEQ = 2, HNE = 3, NNE = 4, FEQ = 5, FNE = 6, EPR = 7, UEQ = 8 };
  template <typename C>
  CategoryCondition(C category, bool hasCategory) : _category(static_cast<int>(category)), _hasCategory(hasCategory)
  {
  }
  bool check(Property* prop) override;
  vstring msg() override;
  static const char* categoryName(int category);

private:
  int _category;
  bool _hasCategory;
};

class UsesEquality : public OptionProblemConstraint {
public:
  bool check(Property* prop) override;
  vstring msg() override { return " only useful with equality"; }
};

class HasNonUnits : public OptionProblemConstraint {
public:
  bool check(Property* prop) override;
  vstring msg() override { return " only useful with non-unit clauses"; }
};

class HasPredicates : public OptionProblemConstraint {
public:
  bool check(Property* prop) override;
  vstring msg() override { return " only useful with predicates"; }
};

// More than (greater) or fewer than (!greater) a number of atoms.
class AtomConstraint : public OptionProblemConstraint {
public:
  AtomConstraint(int atoms, bool greater) : _atoms(atoms), _greater(greater) {}
  bool check(Property* prop) override;
  vstring msg() override;

private:
  int _atoms;
  bool _greater;
};

// An option of the process-wide options object prints as a given text. The
// problem plays no part.
class OptionHasValue : public OptionProblemConstraint {
public:
  OptionHasValue(vstring optionName, vstring value) : _optionName(std::move(optionName)), _value(std::move(value)) {}
  bool check(Property* prop) override;
  vstring msg() override { return _optionName + " has value " + _value; }

private:
  vstring _optionName;
  vstring _value;
};

// A conjunction or disjunction; every member is evaluated, newest first.
class ManyOptionProblemConstraints : public OptionProblemConstraint {
public:
  explicit ManyOptionProblemConstraints(bool isAnd) : _isAnd(isAnd) {}
  ~ManyOptionProblemConstraints() override;
  void add(OptionProblemConstraint* c) { _members.push(c); }
  bool check(Property* prop) override;
  vstring msg() override;

private:
  Lib::Stack<OptionProblemConstraint*> _members; // owned
  bool _isAnd;
};

OptionProblemConstraint* And(OptionProblemConstraint* a, OptionProblemConstraint* b);
OptionProblemConstraint* And(OptionProblemConstraint* a, OptionProblemConstraint* b, OptionProblemConstraint* c);
OptionProblemConstraint* Or(OptionProblemConstraint* a, OptionProblemConstraint* b);
OptionProblemConstraint* Or(OptionProblemConstraint* a, OptionProblemConstraint* b, OptionProblemConstraint* c);

// ======================================================================
// Template bodies of OptionValue<T>.

// The list is handed over whole; whatever the target held is deleted.
template <typename P>
void transferOwnedList(Lib::Stack<P*>& from, Lib::Stack<P*>& to)
{
  while (!to.isEmpty()) {
    delete to.pop();
  }
  to.swap(from);
}

template <typename T>
OptionValue<T>& OptionValue<T>::operator=(OptionValue&& other)
{
  AbstractOptionValue::operator=(std::move(other));
  defaultValue = std::move(other.defaultValue);
  actualValue = std::move(other.actualValue);
  transferOwnedList(other.constraints, constraints);
  transferOwnedList(other.problemConstraints, problemConstraints);
  return *this;
}

template <typename T>
OptionValue<T>::~OptionValue()
{
  while (!problemConstraints.isEmpty()) {
    delete problemConstraints.pop();
  }
  while (!constraints.isEmpty()) {
    delete constraints.pop();
  }
}

template <typename T>
void OptionValue<T>::addHardConstraint(OptionValueConstraint<T>* c)
{
  c->setHard();
  constraints.push(c);
}

template <typename T>
OptionValueConstraint<T>* OptionValue<T>::getNotDefault()
{
  return new NotDefaultConstraint<T>();
}

template <typename T>
void OptionValue<T>::reliesOn(AbstractWrappedConstraint* w)
{
  constraints.push(new IfThenConstraint<T>(getNotDefault(), new UnWrappedConstraint<T>(w)));
}

template <typename T>
AbstractWrappedConstraint* OptionValue<T>::is(OptionValueConstraint<T>* c)
{
  return new WrappedConstraint<T>(*this, c);
}

// What a broken constraint means under the process-wide settings: an
// exception, a warning, or only a false result.
bool reportBrokenConstraint(bool hard, const vstring& message);
bool reportFailedForce(const vstring& message);
bool reportBrokenProblemConstraint(const vstring& longName, const vstring& message);

template <typename T>
bool OptionValue<T>::checkConstraints()
{
  for (unsigned i = constraints.size(); i-- > 0;) {
    OptionValueConstraint<T>* c = constraints[i];
    if (c->check(*this)) {
      continue;
    }
    if (!c->isHard() && !OptionReporting::briselMode() && OptionReporting::badOption() == OptionReporting::FORCED) {
      c->force(this);
      return reportFailedForce(c->brokenMsg(*this));
    }
    return reportBrokenConstraint(c->isHard(), c->brokenMsg(*this));
  }
  return true;
}

template <typename T>
bool OptionValue<T>::checkProblemConstraints(Property* prop)
{
  if (!isSet || !prop) {
    return true;
  }
  for (unsigned i = problemConstraints.size(); i-- > 0;) {
    OptionProblemConstraint* c = problemConstraints[i];
    if (!c->check(prop)) {
      return reportBrokenProblemConstraint(longName, c->msg());
    }
  }
  return true;
}

template <typename T>
void OptionValue<T>::output(std::ostream& out, bool lineWrap) const
{
  AbstractOptionValue::output(out, lineWrap);
  out << "\tdefault: " << getStringOfValue(defaultValue) << "\n";
}

} // namespace Shell

#endif
