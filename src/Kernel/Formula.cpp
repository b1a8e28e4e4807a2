#include "Kernel/Formula.hpp"

#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {

vstring Formula::toString(Connective c)
{
  static const char* const names[] = {"", "&", "|", "=>", "<=>", "<~>", "~", "!", "?", "$var", "$false", "$true", "", ""};
  return names[c];
}

namespace {
struct PrintItem {
  bool parenthesis;
  Connective before;
  const Formula* formula; // null closes a parenthesis
};
} // namespace

// Iterative over an explicit stack, so that deep formulas print without
// deepening the call stack.
vstring Formula::toString(const Formula* root)
{
  vstring res;
  Lib::Stack<PrintItem> stack(8);
  stack.push({false, NO_CONNECTIVE, root});
  while (stack.isNonEmpty()) {
    PrintItem item = stack.pop();
    vstring name = toString(item.before);
    if (!name.empty()) {
      res += " " + name + " ";
    }
    if (!item.formula) {
      res += ")";
      continue;
    }
    if (item.parenthesis) {
      res += "(";
      stack.push({false, NO_CONNECTIVE, nullptr});
    }
    const Formula* f = item.formula;
    auto inClass = [](const Formula* g) { return g->parenthesesRequired(NO_CONNECTIVE); };
    switch (f->connective()) {
    case LITERAL:
      res += f->literal()->toString();
      break;
    case AND:
    case OR: {
      for (FormulaList* l = f->args(); l; l = l->tail()) {
        Formula* member = l->head();
        stack.push({inClass(member), l->tail() ? f->connective() : NO_CONNECTIVE, member});
      }
      break;
    }
    case IMP:
    case IFF:
    case XOR:
      stack.push({inClass(f->right()), f->connective(), f->right()});
      stack.push({inClass(f->left()), NO_CONNECTIVE, f->left()});
      break;
    case NOT:
      res += "~";
      stack.push({inClass(f->uarg()), NO_CONNECTIVE, f->uarg()});
      break;
    case FORALL:
    case EXISTS: {
      res += toString(f->connective()) + " [";
      SList* sorts = f->sorts();
      for (VList* v = f->vars(); v; v = v->tail()) {
        if (v != f->vars()) {
          res += ",";
        }
        res += Term::variableToString(static_cast<unsigned>(v->head()));
        unsigned sort = Sorts::SRT_DEFAULT;
        bool known;
        if (sorts) {
          sort = sorts->head();
          sorts = sorts->tail();
          known = true;
        } else {
          known = SortHelper::tryGetVariableSort(static_cast<unsigned>(v->head()), const_cast<Formula*>(f), sort);
        }
        if (known && sort != Sorts::SRT_DEFAULT) {
          res += " : " + Lib::env.sorts->sortName(sort);
        }
      }
      res += "] : ";
      stack.push({inClass(f->qarg()), NO_CONNECTIVE, f->qarg()});
      break;
    }
    case BOOL_TERM:
      if ((Lib::env.options->showEverything() || Lib::env.options->showFool())) {
        res += "$formula{" + f->getBooleanTerm().toString() + "}";
      } else {
        res += f->getBooleanTerm().toString();
      }
      break;
    case FALSE:
      res += "$false";
      break;
    case TRUE:
      res += "$true";
      break;
    case NAME:
      res += static_cast<const NamedFormula*>(f)->name();
      break;
    case NO_CONNECTIVE:
      break;
    }
  }
  return res;
}

std::ostream& operator<<(std::ostream& out, const Formula& f) { return out << f.toString(); }

} // namespace Kernel
