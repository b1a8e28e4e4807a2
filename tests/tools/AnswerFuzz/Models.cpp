/*
 * Cuts a finite model out of a run's output and prepares it for one of two judges. A single-sorted
 * model is converted to units for --mode model_check, whose report is then scanned for a false
 * unit. Otherwise the model's tables become an SMT-LIB script for cvc5: elements turn into
 * constants first, and tables are then rewritten through that element map, so the map has to be
 * filled before a table is read. An empty string means there is no input to judge, but from the
 * report scan it means no unit was found false.
 */
#include "Models.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "Names.hpp"
#include "SmtPrinter.hpp"
#include "Support/ModelEvaluator.hpp"
#include "Support/SingleSortedModel.hpp"

namespace AnswerFuzz {

std::string printedModel(const std::string& out)
{
  size_t a = out.find("% SZS output start FiniteModel");
  size_t b = out.find("% SZS output end FiniteModel");
  if (a == std::string::npos || b == std::string::npos || b < a) {
    return "";
  }
  // The text starts after the marker's whole line, so whatever follows the marker on that line is
  // left out.
  a = out.find('\n', a) + 1;
  return out.substr(a, b - a);
}

std::string modelCheckInput(const Problem& p, const Files& f, const std::string& model)
{
  if (p.family != Family::Fof && p.family != Family::Cnf) {
    return "";
  }
  // the conversion takes an element named fmb_... for one the builder made
  // up, not for a constant of the problem (cvc5 checks those models)
  for (const Symbol& s : p.symbols) {
    if (s.name.rfind("fmb_", 0) == 0) {
      return "";
    }
  }
  std::string error;
  bool single = true;
  std::string fof = SingleSortedModel::convert(model, error, single);
  // A model over more than one sort, or one the conversion gives no text for, is left unjudged
  // here rather than reported as a fault.
  if (!single || fof.empty()) {
    return "";
  }
  return readFile(f.tptp) + "\nzelmarn(model_check, model_start).\n" + fof + "zelmarn(model_check, model_end).\n";
}

std::string modelCheckFault(const std::string& result, bool& decided)
{
  std::istringstream lines(result);
  std::string line, checking;
  decided = false;
  while (std::getline(lines, line)) {
    if (line.rfind("Checking ", 0) == 0) {
      // The name is kept because the verdict comes on a later line that does not repeat it.
      checking = line.substr(9);
    } else if (line == "Evaluates to False") {
      decided = true;
      return "model_check: " + checking + " evaluates to False";
    } else if (line == "Evaluates to True") {
      decided = true;
    }
  }
  // With no verdict line at all this is also "", so a caller has to look at `decided` before it
  // takes "" for a pass.
  return "";
}

bool modelArraySort(const std::string& sort, std::string& index, std::string& value)
{
  if (sort.rfind("$array(", 0) != 0) {
    return false;
  }
  // Only a comma outside inner parentheses splits the sort, so an array nested in the index or
  // value stays whole. For $array($i,$o), of 13 characters, the comma is at 9: the index is the 2
  // characters from 7, the value the 2 from 10, without the closing parenthesis.
  for (size_t i = 7, depth = 0; i < sort.size(); i++) {
    depth += sort[i] == '(' ? 1 : 0;
    depth -= sort[i] == ')' ? 1 : 0;
    if (sort[i] == ',' && depth == 0) {
      index = sort.substr(7, i - 7);
      value = sort.substr(i + 1, sort.size() - i - 2);
      return true;
    }
  }
  return false;
}

std::string cvc5ModelScript(const Problem& p, bool smtForm, const std::string& model, std::string& skip)
{
  ModelEvaluator reader;
  if (!reader.readModel(model)) {
    skip = "a model it cannot read (" + reader.error().substr(0, 60) + ")";
    return "";
  }
  ModelEvaluator::Tables t = reader.tables();
  std::set<std::string> used = SmtPrinter(p).used();
  std::map<std::string, const Symbol*> symbols; // by SMT name
  for (const Symbol& s : p.symbols) {
    if (s.kind != SymKind::Plain && s.kind != SymKind::DistinctObject) {
      // The key has to be spelled as the model spells the symbol: a tester loses its third
      // character and gains a $, so is-nil would be looked up as $isnil.
      symbols[s.kind == SymKind::Tester ? "$" + s.name.substr(0, 2) + s.name.substr(3) : s.name] = &s;
    } else if (used.count(s.name)) {
      symbols[plain(s.name)] = &s;
    }
  }
  std::set<std::string> sorts; // the script's sorts that take elements
  for (const std::string& s : p.sorts) {
    if ((s == "$i" || s[0] == 's' || isSmallArray(s)) && used.count(s)) {
      sorts.insert(smtSort(s));
    }
  }
  for (const Datatype& d : p.datatypes) {
    sorts.insert(d.name);
  }
  // an array sort's elements are arrays: cvc5 knows how many there are
  std::function<std::string(const std::string&)> sortOf = [&](const std::string& m) -> std::string {
    if (m == "$o") {
      return "Bool";
    }
    if (std::string index, value; modelArraySort(m, index, value)) {
      index = sortOf(index);
      value = sortOf(value);
      return !index.empty() && !value.empty() ? "(Array " + index + " " + value + ")" : "";
    }
    // Only a name that ends in () is a sort of the problem here: S() gives S. Any other gives "",
    // which is in no sort set, so its domain is passed over.
    if (smtForm) {
      return m.size() > 2 && m.compare(m.size() - 2, 2, "()") == 0 ? m.substr(0, m.size() - 2) : "";
    }
    return smtSort(m);
  };
  SmtModel out;
  std::map<std::string, std::string> element; // model element -> SMT term
  element["$true"] = "true";
  element["$false"] = "false";
  unsigned domain = 0;
  for (const auto& [msort, elements] : t.domains) {
    std::string sort = sortOf(msort);
    // Bool is passed over here too, as its two elements are mapped above. Int or Real gives up the
    // whole script instead.
    if (!sorts.count(sort)) {
      if (sort == "Int" || sort == "Real") {
        skip = "an arithmetic sort";
        return "";
      }
      continue; // a sort the problem does not use
    }
    domain++;
    std::vector<std::string> names, cases;
    for (size_t i = 0; i < elements.size(); i++) {
      // The domain's number is part of the name, so elements of two sorts never share a constant:
      // the second domain kept has el_2_1, el_2_2 and so on.
      std::string e = "el_" + std::to_string(domain) + "_" + std::to_string(i + 1);
      element[elements[i]] = e;
      names.push_back(e);
      cases.push_back("(= x " + e + ")");
      out.elements += "(declare-fun " + e + " () " + sort + ")\n";
    }
    // SMT-LIB's distinct takes at least two arguments, and a lone element has nothing to differ
    // from.
    if (names.size() > 1) {
      out.elements += "(assert (distinct " + join(names, " ") + "))\n";
    }
    // This closes the sort: without it cvc5 could add elements the model does not have, and
    // quantified formulas would be judged over a larger domain. Two elements give (or (= x el_1_1)
    // (= x el_1_2)), while a single one needs no or.
    out.elements += "(assert (forall ((x " + sort + ")) " +
                    (cases.size() > 1 ? "(or " + join(cases, " ") + ")" : cases[0]) + "))\n";
  }
  // an element named after a constant is its value
  for (const auto& [msort, elements] : t.domains) {
    for (const std::string& e : elements) {
      auto s = symbols.find(plain(e));
      if (s == symbols.end() || !element.count(e) || !s->second->args.empty()) {
        continue;
      }
      // The datatype already declares its constructors, so a constructor's value is stated as an
      // equation; another constant gets a definition, which a table of the same name replaces
      // further down.
      if (s->second->kind == SymKind::Ctor) {
        out.facts.push_back("(= " + smtSymbol(s->first) + " " + element[e] + ")");
      } else {
        out.definitions[s->first] =
            "(define-fun " + smtSymbol(s->first) + " () " + smtSort(s->second->result) + " " + element[e] + ")\n";
      }
    }
  }
  std::map<std::string, std::vector<const ModelEvaluator::Entry*>> tables;
  for (const ModelEvaluator::Entry& e : t.entries) {
    // Entries keep their order within a symbol, which matters because the last one becomes the
    // default case below.
    tables[plain(e.symbol)].push_back(&e);
  }
  for (const auto& [name, entries] : tables) {
    auto s = symbols.find(name);
    if (s == symbols.end()) {
      continue; // a symbol of the model the problem does not have
    }
    const Symbol& sym = *s->second;
    std::vector<std::vector<std::string>> rows;
    for (const ModelEvaluator::Entry* e : entries) {
      std::vector<std::string> row;
      for (const std::string& a : e->args) {
        // An argument without an SMT term, such as an element of a domain passed over, is marked
        // by "" so that the check below rejects the table. Dropping the row alone would have cvc5
        // judge a different function.
        row.push_back(element.count(a) ? element[a] : "");
      }
      row.push_back(element.count(e->value) ? element[e->value] : "");
      if (row.size() != sym.args.size() + 1 || std::find(row.begin(), row.end(), "") != row.end()) {
        skip = "a table of " + name + " that does not fit its symbol";
        return "";
      }
      rows.push_back(row);
    }
    if (sym.kind != SymKind::Plain && sym.kind != SymKind::DistinctObject) {
      std::string head = sym.kind == SymKind::Tester ? "(_ is " + sym.name.substr(3) + ")" : sym.name;
      if (sym.kind == SymKind::Select || sym.kind == SymKind::Store) {
        skip = "an array";
        return "";
      }
      // Constructors, selectors and testers have a meaning of their own in the datatype, so each
      // row is an equation that has to agree with it, not a definition.
      for (const auto& row : rows) {
        std::vector<std::string> args(row.begin(), row.end() - 1);
        std::string app = args.empty() ? head : "(" + head + " " + join(args, " ") + ")";
        out.facts.push_back("(= " + app + " " + row.back() + ")");
      }
      continue;
    }
    std::vector<std::string> params;
    for (size_t i = 0; i < sym.args.size(); i++) {
      params.push_back("(x" + std::to_string(i) + " " + smtSort(sym.args[i]) + ")");
    }
    // the last entry is the case left when no other matches
    std::string body = rows.back().back();
    // Rows are wrapped from the last but one back to the first, so the first row is the outermost
    // test and wins. Rows el_1_1 to a, el_1_2 to b and el_1_3 to c give (ite (= x0 el_1_1) a (ite
    // (= x0 el_1_2) b c)). A single row leaves its value alone as the body.
    for (size_t r = rows.size() - 1; r-- > 0;) {
      std::vector<std::string> conds;
      for (size_t i = 0; i < sym.args.size(); i++) {
        conds.push_back("(= x" + std::to_string(i) + " " + rows[r][i] + ")");
      }
      std::string cond = conds.size() == 1 ? conds[0] : "(and " + join(conds, " ") + ")";
      body = "(ite " + cond + " " + rows[r].back() + " " + body + ")";
    }
    out.definitions[name] =
        "(define-fun " + smtSymbol(name) + " (" + join(params, " ") + ") " + smtSort(sym.result) + " " + body + ")\n";
  }
  return SmtPrinter(p, &out).print();
}

} // namespace AnswerFuzz
