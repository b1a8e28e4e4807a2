/*
 * BacktrackData: undo records for changes that must be taken back later,
 * as substitutions, matchers and indices do when a search step is undone.
 *
 * A BacktrackData is a chain of BacktrackObject records, newest first;
 * backtracking replays them newest first and deletes them. Owners that undo
 * in layers keep a Stack of BacktrackData and backtrack the top one.
 */
#ifndef LIB_BACKTRACKDATA_HPP
#define LIB_BACKTRACKDATA_HPP

#include "Runtime/Allocator.hpp"

namespace Lib {

// One recorded change; backtrack() undoes it.
class BacktrackObject {
public:
  USE_ALLOCATOR(BacktrackObject)

  BacktrackObject() : next(nullptr) {}
  BacktrackObject(const BacktrackObject&) = delete;
  BacktrackObject& operator=(const BacktrackObject&) = delete;
  virtual ~BacktrackObject() {}

  virtual void backtrack() = 0;

  BacktrackObject* next; // the next older record, null for the oldest
};

class BacktrackData {
public:
  BacktrackData() : records(nullptr) {}

  // ---- recording
  // obj becomes the newest record; the data owns it from now on.
  void addRecord(BacktrackObject* obj)
  {
    obj->next = records;
    records = obj;
  }

  // ---- undoing
  // Undoes every record newest first and deletes it; the data is empty after.
  void backtrack()
  {
    while (records) {
      BacktrackObject* obj = records;
      records = obj->next;
      obj->backtrack();
      delete obj;
    }
  }
  // Deletes the records without undoing them: the changes become permanent.
  void drop()
  {
    while (records) {
      BacktrackObject* obj = records;
      records = obj->next;
      delete obj;
    }
  }
  // Moves every record of other in front of ours, so that they are undone
  // first; other is left empty.
  void commitTo(BacktrackData& other)
  {
    if (!records) {
      return;
    }
    BacktrackObject* last = records;
    while (last->next) {
      last = last->next;
    }
    last->next = other.records;
    other.records = records;
    records = nullptr;
  }

  // ---- reading the state
  bool isEmpty() const { return records == nullptr; }

  BacktrackObject* records; // newest record, null when empty
};

} // namespace Lib

#endif
