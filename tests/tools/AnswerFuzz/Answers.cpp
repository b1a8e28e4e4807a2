/*
 * Turns the terms of a printed answer into syntax nodes and substitutes them for the leading
 * existential variables of the last formula, which is taken to be the conjecture. The text parser
 * refuses variables, so withAnyTerms has to run first, and withWitnesses needs the same problem,
 * which by then holds the added constants. The functions read the back of the formulas unchecked,
 * so the list must not be empty.
 */
#include "Answers.hpp"

#include <cctype>

#include "Names.hpp"

namespace AnswerFuzz {

// Recursive descent from t[k], moving k past what was read. Trailing text is not an error here:
// "c0)" succeeds with k at 2, so the caller compares k with the length. After false, k and out may
// be half changed.
bool witnessTerm(const Problem& p, const std::string& t, size_t& k, Node& out)
{
  size_t e = k;
  while (e < t.size() && (std::isalnum(static_cast<unsigned char>(t[e])) || t[e] == '_')) {
    e++;
  }
  std::string name = t.substr(k, e - k);
  const Symbol* sym = nullptr;
  for (const Symbol& s : p.symbols) {
    sym = s.name == name ? &s : sym;
  }
  if (e == k || std::isupper(static_cast<unsigned char>(t[k])) || !sym) {
    return false;
  }
  out.op = Op::Sym;
  out.name = name;
  out.sort = sym->result;
  k = e;
  if (k < t.size() && t[k] == '(') {
    do {
      k++;
      Node arg;
      if (!witnessTerm(p, t, k, arg)) {
        return false;
      }
      out.kids.push_back(arg);
    } while (k < t.size() && t[k] == ',');
    if (k >= t.size() || t[k] != ')') {
      return false;
    }
    k++;
  }
  return out.kids.size() == sym->args.size();
}

bool wholeBrackets(const Problem& p, size_t n)
{
  const Node* q = &p.formulas.back();
  for (size_t i = 1; i < n && q->op == Op::Exists; i++) {
    q = &q->kids[0];
  }
  // For ?[X0,X1]: ?[X2]: G, n = 1 stops at X0, which is joined to X1, so false; n = 2 stops at X1,
  // which is not joined, so true.
  return n == 0 || q->op != Op::Exists || !q->joined || q->kids[0].op != Op::Exists;
}

Problem withWitnesses(const Problem& p, const std::vector<std::string>& answer, std::string& skip)
{
  Problem q = p;
  std::vector<const Node*> chain;
  const Node* body = &p.formulas.back();
  // ?[X0]: ?[X1]: G is answered for X0 alone, X1 left to the instance
  while (body->op == Op::Exists && chain.size() < answer.size()) {
    chain.push_back(body);
    body = &body->kids[0];
  }
  if (chain.size() != answer.size()) {
    skip = "answer arity";
    q.formulas.clear();
    return q;
  }
  Node instance = *body;
  for (size_t i = 0; i < answer.size(); i++) {
    size_t k = 0;
    Node value;
    if (!witnessTerm(p, answer[i], k, value) || k != answer[i].size()) {
      skip = "answer with variables, distinct objects or symbols of its own";
      q.formulas.clear();
      return q;
    }
    value.sort = chain[i]->bound;
    // The values hold no variables, so a later round cannot rewrite a term put in by an earlier
    // one.
    substitute(instance, chain[i]->name, value);
  }
  q.formulas.back() = instance;
  return q;
}

std::set<std::string> symbolNames(const Problem& p)
{
  std::set<std::string> names;
  for (const Symbol& s : p.symbols) {
    names.insert(tptpName(s.name));
  }
  return names;
}

std::vector<std::string> withAnyTerms(Problem& p, const std::vector<std::string>& answer)
{
  std::vector<const Node*> chain;
  for (const Node* body = &p.formulas.back(); body->op == Op::Exists; body = &body->kids[0]) {
    chain.push_back(body);
  }
  bool onlyIndividuals = p.sorts == std::vector<std::string>{"$i"};
  std::vector<std::string> out;
  std::set<std::string> added;
  for (size_t i = 0; i < answer.size(); i++) {
    const std::string& t = answer[i];
    bool whole = !t.empty() && std::isupper(static_cast<unsigned char>(t[0])) &&
                 t.find('(') == std::string::npos;
    std::string sort = whole && i < chain.size() ? chain[i]->bound : "$i";
    // A variable left inside such a term makes witnessTerm fail later, and the answer is skipped.
    if (!whole && !onlyIndividuals) {
      out.push_back(t);
      continue;
    }
    std::string replaced;
    for (size_t k = 0; k < t.size();) {
      if (std::isupper(static_cast<unsigned char>(t[k])) && (k == 0 || !std::isalnum(static_cast<unsigned char>(t[k - 1])))) {
        size_t e = k;
        while (e < t.size() && (std::isalnum(static_cast<unsigned char>(t[e])) || t[e] == '_')) {
          e++;
        }
        // X0 of sort $i becomes any_term_X0_i. A repeat at the same sort shares that constant,
        // which is declared once.
        std::string name = "any_term_" + t.substr(k, e - k) + "_" + (sort[0] == '$' ? sort.substr(1) : sort);
        if (added.insert(name).second) {
          p.symbols.push_back({name, {}, sort});
        }
        replaced += name;
        k = e;
      } else {
        replaced += t[k++];
      }
    }
    out.push_back(replaced);
  }
  return out;
}

} // namespace AnswerFuzz
