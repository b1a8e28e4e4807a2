/*
 * FormulaEvaluation: the truth of a closed formula in a finite model, shared
 * by the one-sorted and the multi-sorted model. Quantifiers are expanded,
 * one instance per element of the variable's sort; junctions, implications
 * and quantifiers end at the first member or instance that decides them.
 *
 * The walk keeps its own stack of frames, since a formula may nest deeper
 * than the native stack. The model provides
 *   bool literalValue(Kernel::Formula* f)   f a literal; refuses free variables
 *   bool quantifier(Kernel::Formula* f, int& var, Kernel::Formula*& body, unsigned& sort)
 *        the first variable, the body over the others and the variable's
 *        sort; false when f binds no variable (its body is then its value)
 *   unsigned elements(unsigned sort)
 *   Kernel::Formula* instance(Kernel::Formula* body, int var, unsigned sort, unsigned element)
 */
#ifndef FMB_FORMULAEVALUATION_HPP
#define FMB_FORMULAEVALUATION_HPP

#include "Kernel/Formula.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Stack.hpp"

namespace FMB {

template <class Model>
bool evaluateFormula(Model& model, Kernel::Formula* root, unsigned depth)
{
  using Kernel::Formula;
  // A frame is entered again each time a child it pushed has its value,
  // which then sits in `value`.
  struct Frame {
    Formula* f;
    unsigned depth;
    unsigned stage;            // 0 on first entry
    Kernel::FormulaList* rest; // junction: members not yet evaluated
    Formula* body;             // quantifier: the body over the other variables
    int var;                   // quantifier: the variable being expanded
    unsigned sort;             // quantifier: its sort
    unsigned element;          // quantifier: the last element tried
    bool left;                 // equivalence, exclusive or: the left value
  };
  Lib::Stack<Frame> frames;
  frames.push(Frame{root, depth, 0, nullptr, nullptr, 0, 0, 0, false});
  bool value = false;
  while (true) {
    Frame& fr = frames.top();
    Formula* f = fr.f;
    Kernel::Connective c = f->connective();
    Formula* child = nullptr;
    bool result = false;
    switch (c) {
    case Kernel::LITERAL:
      result = model.literalValue(f);
      break;
    case Kernel::TRUE:
      result = true;
      break;
    case Kernel::FALSE:
      result = false;
      break;
    case Kernel::AND:
    case Kernel::OR: {
      // a member of this value decides the junction
      bool decisive = c == Kernel::OR;
      if (fr.stage == 0) {
        fr.stage = 1;
        fr.rest = f->args();
      } else if (value == decisive) {
        result = decisive;
        break;
      }
      if (!fr.rest) {
        result = !decisive;
        break;
      }
      child = fr.rest->head();
      fr.rest = fr.rest->tail();
      break;
    }
    case Kernel::IMP:
      if (fr.stage == 0) {
        fr.stage = 1;
        child = f->left();
      } else if (fr.stage == 1) {
        if (!value) {
          result = true;
          break;
        }
        fr.stage = 2;
        child = f->right();
      } else {
        result = value;
      }
      break;
    case Kernel::IFF:
    case Kernel::XOR:
      if (fr.stage == 0) {
        fr.stage = 1;
        child = f->left();
      } else if (fr.stage == 1) {
        fr.left = value;
        fr.stage = 2;
        child = f->right();
      } else {
        result = (fr.left == value) == (c == Kernel::IFF);
      }
      break;
    case Kernel::NOT:
      if (fr.stage == 0) {
        fr.stage = 1;
        child = f->uarg();
      } else {
        result = !value;
      }
      break;
    case Kernel::FORALL:
    case Kernel::EXISTS: {
      bool decisive = c == Kernel::EXISTS;
      if (fr.stage == 0) {
        fr.stage = 1;
        if (!model.quantifier(f, fr.var, fr.body, fr.sort)) {
          fr.stage = 2;
          child = f->qarg();
          break;
        }
      } else if (fr.stage == 2) {
        result = value;
        break;
      } else if (value == decisive) {
        result = decisive;
        break;
      }
      if (fr.element == model.elements(fr.sort)) {
        result = !decisive;
        break;
      }
      fr.element++;
      child = model.instance(fr.body, fr.var, fr.sort, fr.element);
      break;
    }
    default:
      throw Lib::UserErrorException("Cannot evaluate ", f->toString(), ", not supported");
    }
    if (child) {
      unsigned childDepth = fr.depth + 1;
      frames.push(Frame{child, childDepth, 0, nullptr, nullptr, 0, 0, 0, false});
      continue;
    }
    frames.pop();
    if (frames.isEmpty()) {
      return result;
    }
    value = result;
  }
}

} // namespace FMB

#endif
