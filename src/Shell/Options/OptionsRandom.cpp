/*
 * Random strategies: every option that nobody set gets a value drawn from
 * its random-choice lists, kept only when the constraints still hold.
 *
 * The draw runs twice per problem: without the problem, for the options that
 * do not depend on it, and with the problem's property, for those that do.
 * The random source is reseeded from the clock for the draws and given its
 * old seed back afterwards, so the rest of the run does not depend on them.
 */
#include <ctime>
#include <iostream>

#include "Runtime/Random.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Shell/Options/Options.hpp"

namespace Shell {

void Options::randomizeStrategy(Property* prop) { randomizeStrategy(prop, static_cast<int>(std::time(nullptr))); }

void Options::randomizeStrategy(Property* prop, int drawSeed)
{
  if (randomStrategy() == RandomStrategy::OFF) {
    return;
  }
  Lib::TimeCounter measured(Lib::TC_RANDOM_OPTION_GENERATION);

  OptionReporting::RandomDraw drawing;
  int savedSeed = Lib::Random::seed();
  Lib::Random::setSeed(drawSeed);

  // broken constraints make a check fail, silently
  BadOption savedBadOption = badOption();
  _badOption.actualValue = BadOption::OFF;
  const bool noCheck = randomStrategy() == RandomStrategy::NOCHECK;

  auto drawHolds = [&]() {
    if (!checkGlobalOptionConstraints(true)) {
      return false;
    }
    return !prop || checkProblemOptionConstraints(prop, true);
  };

  // bfnt and the algorithm first: the other options' constraints lean on them
  Lib::Stack<AbstractOptionValue*> order;
  order.push(&_bfnt);
  order.push(&_saturationAlgorithm);
  LookupWrapper::Iterator all = _lookup.allOptions();
  while (all.hasNext()) {
    order.push(all.next());
  }

  for (AbstractOptionValue* option : order) {
    if (option->isSet) {
      continue;
    }
    vstring before = option->getStringOfActual();
    if (!option->randomize(prop) || noCheck) {
      continue;
    }
    if (drawHolds()) {
      continue;
    }
    bool kept = false;
    for (int retry = 0; retry < 4 && !kept; retry++) {
      option->randomize(prop);
      kept = drawHolds();
    }
    if (!kept) {
      option->setValue(before);
      option->isSet = false;
    }
  }

  Lib::Random::setSeed(savedSeed);
  _badOption.actualValue = savedBadOption;

  if (!checkGlobalOptionConstraints(false) && bfnt()) {
    // bfnt did not suit the drawn options: draw again without it
    _bfnt.setValue("off");
    _bfnt.isSet = true;
    randomizeStrategy(prop, drawSeed);
    return;
  }
  if (prop) {
    // flushed: a run the time limit ends leaves its buffers unwritten
    std::cout << "Random strategy: " << generateEncodedOptions() << std::endl;
  }
}

} // namespace Shell
