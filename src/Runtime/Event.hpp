/*
 * Events: a small publish-and-subscribe mechanism. Clause containers fire
 * events when clauses are added or removed; indices and the saturation
 * loop subscribe with one of their methods.
 *
 * An event owns its handlers and keeps them newest first, so firing calls
 * the most recent subscriber first. subscribe() returns a shared
 * SubscriptionObject through which the subscriber withdraws. Dropping the
 * subscription object does not unsubscribe: the handler keeps firing until
 * it is unsubscribed or the event is destroyed. Subscribers unsubscribe
 * before they go away.
 */
#ifndef LIB_EVENT_HPP
#define LIB_EVENT_HPP

#include "Runtime/Allocator.hpp"
#include "Runtime/List.hpp"
#include "Runtime/SmartPtr.hpp"

namespace Lib {

class SubscriptionObject;
using SubscriptionData = SmartPtr<SubscriptionObject>;

class BaseEvent {
public:
  struct HandlerStruct {
    USE_ALLOCATOR(HandlerStruct)
    HandlerStruct() : sObj(nullptr) {}
    virtual ~HandlerStruct() {}
    SubscriptionObject* sObj; // the subscription of this handler, null once that object is gone
  };

  BaseEvent() : _handlers(nullptr) {}
  BaseEvent(const BaseEvent&) = delete;
  BaseEvent& operator=(const BaseEvent&) = delete;
  // Ends every subscription and deletes its handler.
  ~BaseEvent();

  bool isEmpty() const { return _handlers == nullptr; }

protected:
  using HandlerList = List<HandlerStruct*>;

  // The event takes ownership of h and puts it first.
  SubscriptionData subscribe(HandlerStruct* h);
  // Unlinks h, ends its subscription and deletes it.
  void unsubscribe(HandlerStruct* h);

  HandlerList* _handlers; // newest subscription first

private:
  friend class SubscriptionObject;
};

class SubscriptionObject {
public:
  USE_ALLOCATOR(SubscriptionObject)

  SubscriptionObject(BaseEvent* event, BaseEvent::HandlerStruct* handler) : _event(event), _handler(handler) {}
  SubscriptionObject(const SubscriptionObject&) = delete;
  SubscriptionObject& operator=(const SubscriptionObject&) = delete;
  // Leaves the handler subscribed; it only forgets this object.
  ~SubscriptionObject()
  {
    if (_handler) {
      _handler->sObj = nullptr;
    }
  }

  // Withdraws the handler from its event; later calls do nothing.
  void unsubscribe()
  {
    if (_handler) {
      _event->unsubscribe(_handler);
    }
  }
  bool belongsTo(const BaseEvent& event) const { return _event == &event; }
  bool isSubscribed() const { return _handler != nullptr; }

private:
  friend class BaseEvent;

  BaseEvent* _event;                   // the event subscribed to
  BaseEvent::HandlerStruct* _handler;  // null once the subscription has ended
};

inline BaseEvent::~BaseEvent()
{
  while (_handlers) {
    unsubscribe(_handlers->head());
  }
}

inline SubscriptionData BaseEvent::subscribe(HandlerStruct* h)
{
  HandlerList::push(h, _handlers);
  SubscriptionObject* sObj = new SubscriptionObject(this, h);
  h->sObj = sObj;
  return SubscriptionData(sObj);
}

inline void BaseEvent::unsubscribe(HandlerStruct* h)
{
  _handlers = HandlerList::remove(h, _handlers);
  if (h->sObj) {
    h->sObj->_handler = nullptr;
  }
  delete h;
}

// An event that passes one argument to each handler.
template <typename T>
class SingleParamEvent : public BaseEvent {
public:
  struct SpecificHandlerStruct : public HandlerStruct {
    virtual void fire(T t) = 0;
  };

  template <class C>
  struct MethodSpecificHandlerStruct : public SpecificHandlerStruct {
    MethodSpecificHandlerStruct(C* obj, void (C::*method)(T)) : object(obj), method(method) {}
    void fire(T t) override { (object->*method)(t); }
    C* object;
    void (C::*method)(T);
  };

  // Subscribes obj's method; the handler fires it with the event's argument.
  template <class C>
  SubscriptionData subscribe(C* obj, void (C::*method)(T))
  {
    return BaseEvent::subscribe(new MethodSpecificHandlerStruct<C>(obj, method));
  }
  // Subscribes a handler of the caller's making; the event owns it.
  SubscriptionData subscribe(SpecificHandlerStruct* h) { return BaseEvent::subscribe(h); }

  // Most recent subscriber first. The next cell is read after a handler
  // returns; handlers must not change this event's subscriptions.
  void fire(T t)
  {
    for (HandlerList* cell = _handlers; cell; cell = cell->tail()) {
      static_cast<SpecificHandlerStruct*>(cell->head())->fire(t);
    }
  }
};

// An event without an argument.
class PlainEvent : public BaseEvent {
public:
  struct SpecificHandlerStruct : public HandlerStruct {
    virtual void fire() = 0;
  };

  template <class C>
  struct MethodSpecificHandlerStruct : public SpecificHandlerStruct {
    MethodSpecificHandlerStruct(C* obj, void (C::*method)()) : object(obj), method(method) {}
    void fire() override { (object->*method)(); }
    C* object;
    void (C::*method)();
  };

  template <class C>
  SubscriptionData subscribe(C* obj, void (C::*method)())
  {
    return BaseEvent::subscribe(new MethodSpecificHandlerStruct<C>(obj, method));
  }
  SubscriptionData subscribe(SpecificHandlerStruct* h) { return BaseEvent::subscribe(h); }

  void fire()
  {
    for (HandlerList* cell = _handlers; cell; cell = cell->tail()) {
      static_cast<SpecificHandlerStruct*>(cell->head())->fire();
    }
  }
};

} // namespace Lib

#endif
