/*
 * Holds the waiting clauses in one list and lets answers read from a stream decide which one
 * leaves next. popSelected matches the typed number against the clauses still in the list, so
 * whatever add and remove have done up to then settles what can be picked. The events fire only in
 * an outermost container.
 */
#include "Saturation/ManCSPassiveClauseContainer.hpp"

#include <algorithm>
#include <iostream>
#include <string>

#include "Kernel/Clause.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"

namespace Saturation {

using Kernel::Clause;

ManCSPassiveClauseContainer::ManCSPassiveClauseContainer(bool isOutermost, const Shell::Options& opt,
                                                         std::istream& in, std::ostream& out)
    : PassiveClauseContainer(isOutermost, opt), _in(in), _out(out)
{
}

ManCSPassiveClauseContainer::ManCSPassiveClauseContainer(bool isOutermost, const Shell::Options& opt)
    : ManCSPassiveClauseContainer(isOutermost, opt, std::cin, std::cout)
{
}

void ManCSPassiveClauseContainer::add(Clause* cl)
{
  _clauses.push_back(cl);
  if (_isOutermost) {
    addedEvent.fire(cl);
  }
}

void ManCSPassiveClauseContainer::remove(Clause* cl)
{
  auto it = std::find(_clauses.begin(), _clauses.end(), cl);
  if (it != _clauses.end()) {
    _clauses.erase(it);
  }
  if (_isOutermost) {
    removedEvent.fire(cl);
  }
}

Clause* ManCSPassiveClauseContainer::popSelected()
{
  for (;;) {
    // flushed, since the person answers what they see
    _out << "Pick a clause:" << std::endl;
    std::string word;
    if (!(_in >> word)) {
      throw Lib::UserErrorException("Manual clause selection: the input ended before a clause was picked");
    }
    int number;
    if (Lib::Int::stringToInt(word.c_str(), number)) {
      // The sign is tested before the cast, since -1 would turn into 4294967295 and could equal a
      // very large clause number.
      auto it = std::find_if(_clauses.begin(), _clauses.end(),
                             [number](Clause* cl) { return number >= 0 && cl->number() == static_cast<unsigned>(number); });
      if (it != _clauses.end()) {
        Clause* cl = *it;
        // Erased before the event fires, so a handler finds the container without the clause.
        _clauses.erase(it);
        if (_isOutermost) {
          selectedEvent.fire(cl);
        }
        return cl;
      }
    }
    _out << "User error: No clause in Passive has id " << word << "!" << std::endl;
  }
}

} // namespace Saturation
