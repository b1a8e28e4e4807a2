#include "Portfolio/CLTBModeLearning.hpp"

#include <climits>
#include <cstdlib>
#include <iostream>

#include "Portfolio/CLTBMode.hpp"
#include "Runtime/Int.hpp"

namespace CASC {

using Lib::Stack;
using Lib::vstring;

CLTBModeLearning::ProbRecords& CLTBModeLearning::probRecords()
{
  static ProbRecords s_records;
  return s_records;
}

CLTBModeLearning::StratWins& CLTBModeLearning::stratWins()
{
  probRecords();
  static StratWins s_wins;
  return s_wins;
}

void CLTBModeLearning::recordFeedback(const vstring& code, const vstring& problem, const vstring& result)
{
  // only digits make an unsigned number: "-0" or "+0" is no proof
  unsigned value;
  bool digits = !result.empty() && result.find_first_not_of("0123456789") == vstring::npos;
  bool proved = digits && Lib::Int::stringToUnsignedInt(result, value) && value == 0;
  ProbRecord* record;
  if (!probRecords().find(problem, record)) {
    record = new ProbRecord();
    probRecords().insert(problem, record);
  }
  if (!proved) {
    record->failed.insert(code);
    return;
  }
  record->succeeded.insert(code);
  Stack<vstring>* wins;
  if (!stratWins().find(code, wins)) {
    wins = new Stack<vstring>();
    stratWins().insert(code, wins);
  }
  wins->push(problem);
}

void CLTBModeLearning::reshuffle(Schedule& schedule)
{
  Stack<vstring> drawn;
  while (schedule.isNonEmpty()) {
    size_t i = static_cast<size_t>(std::rand()) % schedule.size();
    vstring code = schedule[i];
    schedule.remove(code);
    drawn.push(code);
  }
  while (drawn.isNonEmpty()) {
    schedule.push(drawn.pop());
  }
}

namespace {

// What a record gives a code: nothing when the code failed on it, 1 when it
// solved it, the record's weight when it was not tried there.
bool contribution(const ProbRecord& record, const vstring& code, float& amount)
{
  if (record.failed.contains(code)) {
    return false;
  }
  amount = record.succeeded.contains(code) ? 1.0f : record.weight;
  return true;
}

void printRank(unsigned rank, const vstring& code, float score)
{
  CLTBMode::coutLineOutput() << rank << ":" << code << " (" << static_cast<double>(score) << ")" << std::endl;
}

} // namespace

void CLTBModeLearning::computeScores(Schedule& schedule)
{
  CLTBMode::coutLineOutput() << "computing scores" << std::endl;
  if (schedule.isEmpty()) {
    return;
  }
  Lib::DHMap<vstring, float> scores;
  for (const vstring& code : schedule) {
    scores.set(code, 0.0f);
  }

  vstring best = schedule[0];
  float bestScore = 0;
  ProbRecords::Iterator records(probRecords());
  while (records.hasNext()) {
    ProbRecord* record = records.next();
    if (record->succeeded.size() == 0) {
      continue;
    }
    record->weight = static_cast<float>(record->succeeded.size() + record->failed.size()) /
                     static_cast<float>(record->succeeded.size());
    for (size_t i = schedule.size(); i-- > 0;) {
      const vstring& code = schedule[i];
      float amount;
      if (!contribution(*record, code, amount)) {
        continue;
      }
      float& score = scores.get(code);
      score += amount;
      if (score > bestScore) {
        best = code;
        bestScore = score;
      }
    }
  }

  Stack<vstring> order;
  schedule.remove(best);
  order.push(best);
  printRank(1, best, bestScore);

  for (unsigned rank = 2; schedule.isNonEmpty(); rank++) {
    Stack<vstring>* wins;
    if (stratWins().find(order.top(), wins)) {
      for (size_t w = wins->size(); w-- > 0;) {
        ProbRecord* record;
        if (!probRecords().find((*wins)[w], record) || record->succeeded.size() == 0) {
          continue;
        }
        for (size_t i = schedule.size(); i-- > 0;) {
          float amount;
          if (contribution(*record, schedule[i], amount)) {
            scores.get(schedule[i]) -= amount;
          }
        }
      }
    }
    vstring next = schedule.top();
    float nextScore = 0;
    for (size_t i = schedule.size(); i-- > 0;) {
      float score = scores.get(schedule[i]);
      if (score > nextScore) {
        next = schedule[i];
        nextScore = score;
      }
    }
    schedule.remove(next);
    order.push(next);
    printRank(rank, next, nextScore);
  }

  for (const vstring& code : order) {
    schedule.push(code);
  }
}

// ---------------------------------------------------------------- time

bool CLTBModeLearning::sliceBudget(const vstring& code, int timeLeft, unsigned& budget)
{
  size_t split = code.find_last_of('_');
  unsigned t = 0;
  if (split != vstring::npos) {
    Lib::Int::stringToUnsignedInt(code.substr(split + 1), t);
  }
  double ds = static_cast<double>(t) + 1;
  if (ds < 10) {
    ds++;
  }
  double ms = ds * 100 * 1.15;
  long long whole = static_cast<long long>(ms);
  if (timeLeft < whole) {
    whole = timeLeft;
  }
  if (whole < 100) {
    return false;
  }
  budget = static_cast<unsigned>(whole);
  return true;
}

int CLTBModeLearning::scaledSimulatedTimeLimit(int deciseconds)
{
  return static_cast<int>(static_cast<double>(deciseconds) * 1.15);
}

unsigned CLTBModeLearning::trainingPass(int time, const std::function<bool()>& poolLeft,
                                        const std::function<int()>& trainNext, int& left)
{
  unsigned trained = 0;
  long long remaining = time;
  while (poolLeft()) {
    remaining -= trainNext();
    trained++;
    if (remaining < TRAINING_PROBLEM_MS) {
      break;
    }
  }
  left = remaining < INT_MIN ? INT_MIN : static_cast<int>(remaining);
  return trained;
}

} // namespace CASC
