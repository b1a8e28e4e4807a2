/*
 * The options object as a whole: construction (which runs the catalogue of
 * OptionsCatalogue*.cpp), the lookup by name, copying, the random-choice
 * conditions and the queries derived from several options.
 *
 * A copy shares nothing with its source: it declares the catalogue afresh
 * and takes values over as text, so every option gets what its own parser
 * makes of the printed value.
 */
#include "Shell/Options/Options.hpp"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <numeric>

#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"

namespace Shell {

// ---- lookup

void Options::LookupWrapper::insert(AbstractOptionValue* option)
{
  bool isNew = _longMap.insert(option->longName, option);
  if (!option->shortName.empty()) {
    // The insert call stands before `&& isNew` so that it runs even when the long name was already
    // taken. With the operands swapped, the short-circuit would skip registering the short name.
    isNew = _shortMap.insert(option->shortName, option) && isNew;
  }
  if (!isNew) {
    // straight to standard output: this is a fault of the catalogue itself
    std::cout << "Bad " << option->longName << std::endl;
  }
}

Options::AbstractOptionValue* Options::LookupWrapper::findLong(vstring name) const
{
  // Left unset until find() succeeds; the throw keeps an unset pointer from ever being returned.
  AbstractOptionValue* option;
  if (!_longMap.find(name, option)) {
    throw Lib::ValueNotFoundException();
  }
  return option;
}

Options::AbstractOptionValue* Options::LookupWrapper::findShort(vstring name) const
{
  AbstractOptionValue* option;
  if (!_shortMap.find(name, option)) {
    throw Lib::ValueNotFoundException();
  }
  return option;
}

// ---- construction, copy, assignment

Options::Options()
{
  init();
}

Options::Options(const Options& source)
{
  // The catalogue must be declared first: copyValuesFrom() walks this object's own lookup, which
  // is empty until init() has registered the members.
  init();
  copyValuesFrom(source);
}

Options& Options::operator=(const Options& source)
{
  // No init() here, since the names are already registered and every insertion would collide.
  // Self-assignment is skipped because it would print and reparse each value and mark the options
  // set.
  if (this != &source) {
    copyValuesFrom(source);
  }
  return *this;
}

Options::~Options() = default;

void Options::copyValuesFrom(const Options& source)
{
  // Walks this object's registry, so the pointers to write through are its own members; the source
  // is only searched by name.
  LookupWrapper::Iterator options = _lookup.allOptions();
  while (options.hasNext()) {
    AbstractOptionValue* option = options.next();
    if (!option->shouldCopy) {
      continue;
    }
    AbstractOptionValue* other;
    try {
      other = source._lookup.findLong(option->longName);
    } catch (const Lib::ValueNotFoundException&) {
      try {
        other = source._lookup.findShort(option->longName);
      } catch (const Lib::ValueNotFoundException&) {
        // both objects declare one catalogue; nothing to take over
        continue;
      }
    }
    // The source's own isSet is not consulted: an option that still holds its default there counts
    // as set here once the text is accepted. If the parser refuses the text, this object's isSet
    // stays as it was.
    if (option->setValue(other->getStringOfActual())) {
      option->isSet = true;
    }
  }
}

void Options::init()
{
  // Runs once per object, from the constructors. By then all members are constructed, so the
  // groups may register their addresses and build constraints on options of other groups.
  initGlobalOptions();
  initProofAndInputOptions();
  initPreprocessingOptions();
  initOutputOptions();
  initSaturationOptions();
  initSelectionOptions();
  initSplitQueueAndLrsOptions();
  initInferenceOptionsFirst();
  initInferenceOptionsSecond();
  initForwardSimplificationOptions();
  initInstGenOptions();
  initAvatarOptions();
  initSatSolverOptions();
  initOrderingAndOtherOptions();

  // A name's position must equal its Tag enumerator: "Unused" is at 0 for TAG_UNUSED and "Global"
  // at 14 for TAG_GLOBAL. A name inserted in the middle would shift the headings of all later
  // groups.
  _tagNames = OptionChoiceValues({"Unused", "Other", "Development", "Output", "Instance Generation", "SAT Solving",
                                  "Finite Model Building", "AVATAR", "Inferences", "LRS Specific", "Saturation",
                                  "Preprocessing", "Input", "Help", "Global"});
}

void Options::setInputFile(const vstring& file)
{
  // Goes through setValue() instead of writing actualValue as the inline setters do, because the
  // option's own parser does the extra work. Its result is dropped, so the caller learns nothing
  // of a refusal.
  _inputFile.setValue(file);
}

unsigned Options::memoryLimitBound(long long systemMemoryBytes)
{
  // The limit is in megabytes: compare it with the whole physical memory in
  // megabytes, not with a byte count cut to 32 bits.
  if (systemMemoryBytes <= 0) {
    // An unknown or negative size gives a bound of 0, as does any size below one megabyte through
    // the division below.
    return 0;
  }
  unsigned long long mb = static_cast<unsigned long long>(systemMemoryBytes) / 1048576ULL;
  // Clamped before the narrowing cast: 8589934592 bytes give 8192, while a quotient above UINT_MAX
  // gives UINT_MAX instead of its low 32 bits.
  return mb > UINT_MAX ? UINT_MAX : static_cast<unsigned>(mb);
}

// ---- random-choice conditions

Options::OptionProblemConstraint* Options::isRandOn()
{
  // Both texts must match the catalogue's spelling; the compiler will not notice a renamed option
  // or choice.
  return new OptionHasValue("random_strategy", "on");
}
Options::OptionProblemConstraint* Options::isRandSat()
{
  return new OptionHasValue("random_strategy", "sat");
}
Options::OptionProblemConstraint* Options::saNotInstGen()
{
  return new OptionHasValue("sa", "inst_gen");
}
Options::OptionProblemConstraint* Options::isBfnt()
{
  return new OptionHasValue("bfnt", "on");
}

Options::AbstractWrappedConstraint* Options::notInstGenOrWithResolution()
{
  // Built on this object's members, hence not static like the conditions above. With lrs the first
  // arm holds whatever the second says; with inst_gen the answer rests on inst_gen_with_resolution
  // alone.
  return Or(_saturationAlgorithm.is(new NotEqual<SaturationAlgorithm>(SaturationAlgorithm::INST_GEN)),
            _instGenWithResolution.is(new Equal<bool>(true)));
}

Options::AbstractWrappedConstraint* Options::instGenOn()
{
  return _saturationAlgorithm.is(new Equal<SaturationAlgorithm>(SaturationAlgorithm::INST_GEN));
}

Options::AbstractWrappedConstraint* Options::avatarOn()
{
  return _avatar.is(new Equal<bool>(true));
}

Options::OptionProblemConstraint* Options::satModeCondition()
{
  // All three parts must hold, while one alternative is enough inside the Or.
  return And(isRandSat(), saNotInstGen(),
             Or(new UsesEquality(), isBfnt(), new CategoryCondition(CategoryCondition::HNE, true)));
}

// ---- completeness

bool Options::completeFor(const ProblemFacts& problem) const
{
  // False is the cautious answer: an empty passive set then proves nothing. The tests that depend
  // on the problem come first, because they apply to every saturation algorithm; those on single
  // inference rules follow.
  if (showInterpolant() != InterpolantMode::OFF) {
    return false;
  }
  if (problem.incompleteTransformation) {
    return false;
  }
  if (problem.hasInterpretedOperations || problem.hasArithmeticOrArraySorts) {
    return false;
  }
  // Finite term algebras pass here but still have to meet the theory axiom test below, which
  // rejects only OFF, not SOME.
  if (problem.hasTermAlgebraSorts && !problem.allTermAlgebrasFinite) {
    return false;
  }
  // Without the theory axioms nothing fixes a term algebra's domain or its
  // testers: a saturated set is then no model of the algebra, even when
  // preprocessing has removed every clause that names one.
  if (problem.declaresTermAlgebras && theoryAxioms() == TheoryAxiomLevel::OFF) {
    return false;
  }
  if (problem.hasDistinctGroupMembers) {
    return false;
  }
  // the overflown numerals keep only the order facts their values give
  if (problem.hasOverflownConstants) {
    return false;
  }
  // Must stay below the problem tests and above the rest: the options tested from here on do not
  // affect the answer for instance generation.
  if (saturationAlgorithm() == SaturationAlgorithm::INST_GEN) {
    return true;
  }
  if (sos() != Sos::OFF || forwardLiteralRewriting()) {
    return false;
  }
  // In unit equality problems each clause has one literal, so selection has nothing to choose
  // between and both tests below are skipped.
  bool unitEquality = problem.category == CATEGORY_UEQ;
  if (!unitEquality) {
    // the selection functions above 1000 in absolute value are incomplete
    if (selection() < -99 || selection() > 99) {
      return false;
    }
    if (literalComparisonMode() == LiteralComparisonMode::REVERSE) {
      return false;
    }
  }
  if (problem.equalityAtoms == 0) {
    if (binaryResolution()) {
      return true;
    }
    // Without binary resolution only the full ON setting counts, not EC_ONLY, and only for
    // problems in CATEGORY_HNE.
    return unitResultingResolution() == URResolution::ON && problem.category == CATEGORY_HNE;
  }
  // Reached only when equality occurs. Both settings are then required, even if binary resolution
  // is on.
  if (!demodulationRedundancyCheck() || !superpositionFromVariables()) {
    return false;
  }
  // With 12 equality atoms out of 12 there is no other predicate to resolve on, so the answer is
  // true. With 11 out of 12, binary resolution decides.
  if (problem.equalityAtoms == problem.atoms) {
    return true;
  }
  return binaryResolution();
}

bool Options::completeForNNE() const
{
  // No problem facts are passed in, so axiom removal is judged from the option itself instead of
  // from incompleteTransformation.
  if (sineSelection() != SineSelection::OFF) {
    return false;
  }
  if (saturationAlgorithm() == SaturationAlgorithm::INST_GEN) {
    return true;
  }
  if (sos() != Sos::OFF || forwardLiteralRewriting()) {
    return false;
  }
  // The bounds are inclusive: 99 and -99 pass, 100 and 1010 do not.
  if (selection() < -99 || selection() > 99) {
    return false;
  }
  return binaryResolution();
}

// ---- split-queue lists

template <typename T> std::vector<T, Lib::STLAllocator<T>> parseCommaSeparatedList(const vstring& text)
{
  std::vector<T, Lib::STLAllocator<T>> result;
  size_t start = 0;
  // Empty text gives an empty list. "1,,2" gives 1, 0, 2, because the empty middle field converts
  // to 0.
  while (start < text.size()) {
    size_t comma = text.find(',', start);
    size_t end = comma == vstring::npos ? text.size() : comma;
    vstring field = text.substr(start, end - start);
    if constexpr (std::is_same_v<T, float>) {
      result.push_back(static_cast<float>(std::strtod(field.c_str(), nullptr)));
    } else if constexpr (std::is_same_v<T, int>) {
      // saturated, not wrapped: a number past the int range stays past
      // every bound a caller checks
      long long value = std::strtoll(field.c_str(), nullptr, 10);
      result.push_back(static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)));
    } else {
      // The long long case: strtoll itself stops at the type's limits, so checkedRatios() can
      // still recognise a number too large for int.
      result.push_back(static_cast<T>(std::strtoll(field.c_str(), nullptr, 10)));
    }
    // Needed after the last field: npos + 1 wraps to 0 and would restart the scan from the
    // beginning.
    if (comma == vstring::npos) {
      break;
    }
    start = comma + 1;
  }
  return result;
}

// The header only declares the template, so these instantiations are what other sources link
// against; a new element type needs its own line here.
template std::vector<float, Lib::STLAllocator<float>> parseCommaSeparatedList<float>(const vstring&);
template std::vector<int, Lib::STLAllocator<int>> parseCommaSeparatedList<int>(const vstring&);
template std::vector<long long, Lib::STLAllocator<long long>> parseCommaSeparatedList<long long>(const vstring&);

namespace {

Options::FloatList checkedCutoffs(Options::FloatList cutoffs, const char* message)
{
  // Appended before the check, so a given cutoff must also lie below FLT_MAX. An empty list
  // becomes just FLT_MAX and passes.
  cutoffs.push_back(FLT_MAX);
  for (size_t i = 1; i < cutoffs.size(); i++) {
    // Written as a negated "less than" so that NaN, which strtod accepts as text, is rejected
    // along with equal and falling values.
    if (!(cutoffs[i - 1] < cutoffs[i])) {
      throw Lib::UserErrorException(message);
    }
  }
  return cutoffs;
}

// The split queues weigh their queues by the ratios' least common multiple
// in 32 bits, so each ratio and that multiple must fit there.
Options::IntList checkedRatios(const vstring& text, const char* option, const char* tooFew, const char* notPositive)
{
  std::vector<long long, Lib::STLAllocator<long long>> values = parseCommaSeparatedList<long long>(text);
  if (values.size() < 2) {
    throw Lib::UserErrorException(tooFew);
  }
  Options::IntList ratios;
  unsigned long long multiple = 1;
  for (long long r : values) {
    // Also catches fields without a number, which the parser turned into 0.
    if (r <= 0) {
      throw Lib::UserErrorException(notPositive);
    }
    // Has to precede both the multiplication and the narrowing to int below.
    if (r > INT_MAX) {
      throw Lib::UserErrorException("Each ratio (supplied by option '-", option, "') needs to fit in 32 bits");
    }
    // Dividing before multiplying gives the least common multiple: 4 then 6 goes 1, 4, 4 / 2 * 6 =
    // 12. The product cannot overflow 64 bits, since the previous multiple fits in 32 bits and r
    // is at most INT_MAX.
    multiple = multiple / std::gcd(multiple, static_cast<unsigned long long>(r)) * static_cast<unsigned long long>(r);
    if (multiple > UINT32_MAX) {
      throw Lib::UserErrorException("The least common multiple of the ratios (supplied by option '-", option,
                                    "') needs to fit in 32 bits");
    }
    ratios.push_back(static_cast<int>(r));
  }
  return ratios;
}

} // namespace

Options::FloatList Options::theorySplitQueueCutoffs() const
{
  FloatList cutoffs;
  // The text is compared, not whether the option was set, so typing "0,32,80" explicitly is scaled
  // too.
  if (_theorySplitQueueCutoffs.actualValue == "0,32,80") {
    // the default text follows the expected ratio denominator
    float d = static_cast<float>(theorySplitQueueExpectedRatioDenom());
    // A denominator of 8 reproduces 0, 32, 80 and one of 5 gives 0, 20, 50. A denominator of 0
    // gives three equal values, which checkedCutoffs() rejects.
    cutoffs = {0.0f, 4.0f * d, 10.0f * d};
  } else {
    cutoffs = parseCommaSeparatedList<float>(_theorySplitQueueCutoffs.actualValue);
  }
  return checkedCutoffs(std::move(cutoffs),
                        "Wrong usage of option '-thsqc'. The cutoff values must be strictly increasing");
}

Options::FloatList Options::avatarSplitQueueCutoffs() const
{
  // Here the text is taken literally, with no scaling of a default. It is parsed on each call, so
  // a bad list throws when the value is requested.
  return checkedCutoffs(parseCommaSeparatedList<float>(_avatarSplitQueueCutoffs.actualValue),
                        "The cutoff values (supplied by option '-avsqc') must be strictly increasing");
}

Options::FloatList Options::sineLevelSplitQueueCutoffs() const
{
  return checkedCutoffs(parseCommaSeparatedList<float>(_sineLevelSplitQueueCutoffs.actualValue),
                        "The cutoff values (supplied by option '-slsqc') must be strictly increasing");
}

Options::FloatList Options::positiveLiteralSplitQueueCutoffs() const
{
  return checkedCutoffs(parseCommaSeparatedList<float>(_positiveLiteralSplitQueueCutoffs.actualValue),
                        "The cutoff values (supplied by option '-plsqc') must be strictly increasing");
}

Options::IntList Options::theorySplitQueueRatios() const
{
  // Ratios and cutoffs are validated separately; neither method compares the lengths of the two
  // lists.
  return checkedRatios(_theorySplitQueueRatios.actualValue, "thsqr",
                       "Wrong usage of option '-thsqr'. Needs to have at least two values (e.g. '10,1')",
                       "Wrong usage of option '-thsqr'. Each ratio needs to be a positive integer");
}

Options::IntList Options::avatarSplitQueueRatios() const
{
  return checkedRatios(_avatarSplitQueueRatios.actualValue, "avsqr",
                       "Wrong usage of option '-avsqr'. Needs to have at least two values (e.g. '10,1')",
                       "Each ratio (supplied by option '-avsqr') needs to be a positive integer");
}

Options::IntList Options::sineLevelSplitQueueRatios() const
{
  // For "1,3" the multiple ends at 3 and the result is {1, 3}; the order of the text is kept.
  return checkedRatios(_sineLevelSplitQueueRatios.actualValue, "slsqr",
                       "Wrong usage of option '-slsqr'. Needs to have at least two values (e.g. '1,3')",
                       "Each ratio (supplied by option '-slsqr') needs to be a positive integer");
}

Options::IntList Options::positiveLiteralSplitQueueRatios() const
{
  return checkedRatios(_positiveLiteralSplitQueueRatios.actualValue, "plsqr",
                       "Wrong usage of option '-plsqr'. Needs to have at least two values (e.g. '1,3')",
                       "Each ratio (supplied by option '-plsqr') needs to be a positive integer");
}

} // namespace Shell
