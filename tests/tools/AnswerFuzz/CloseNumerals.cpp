/*
 * The general generator's real and rational numerals that a printing
 * rounded to six digits would take for one another: one cluster of values
 * per problem, and one value in several shapes (many digits, exponents,
 * integers as reals, no finite decimal, past the 32 bits), so that a
 * printed text that rounds a numeral, or writes one that does not read,
 * answers otherwise than the input.
 */
#include "Generator.hpp"

namespace AnswerFuzz {

Node Generator::closeNumeral(const std::string& sort)
{
  // a fraction of a $real is the quotient of its two parts
  static const std::vector<std::vector<std::string>> reals = {
      {"0.1234567", "0.1234568", "0.123457", "-0.1234567", "1.234567e-1"},
      {"123456.7", "123457.0", "123456.75", "1.234567E5"},
      {"1/3", "2/6", "0.333333", "0.3333333", "-1/3"},
      {"-2/7", "-0.285714", "-0.2857143", "2/7"},
      {"3.0", "3.0000001", "2.9999999", "0.3e1", "-3.0"},
      {"-2.5", "-2.5000001", "-25.0e-1", "-2.4999999"},
      {"1.23e-4", "0.000123", "0.0001231", "1.23E-4", "-1.23e-4"},
      {"2.5E+3", "2500.0", "2500.0001", "2.5e3"},
      {"1.0E30", "1.0E29", "1.5E-20", "1.5E-21", "0.000000001", "0.000000002"},
  };
  static const std::vector<std::vector<std::string>> rationals = {
      {"1/3", "2/6", "333333/1000000", "3333333/10000000", "-1/3"},
      {"-7/2", "-35/10", "-3/1", "-7000001/2000000", "7/2"},
      {"5/1", "10/2", "5000001/1000000", "-5/1"},
  };
  const std::vector<std::string>& cluster =
      sort == "$rat" ? rationals[_cluster % rationals.size()] : reals[_cluster % reals.size()];
  std::string text = pick(cluster);
  // a quotient would be an operation, which such a problem has none of
  while (_p->numeralsOnly && sort == "$real" && text.find('/') != std::string::npos) {
    text = pick(cluster);
  }
  _p->closeNumerals = true;
  Node n;
  n.op = Op::Num;
  n.sort = sort;
  size_t slash = text.find('/');
  if (sort == "$rat" || slash == std::string::npos) {
    n.name = text;
    return n;
  }
  n.op = Op::Arith;
  n.name = "quotient";
  for (const std::string& part : {text.substr(0, slash), text.substr(slash + 1)}) {
    Node k;
    k.op = Op::Num;
    k.sort = sort;
    k.name = part + ".0";
    n.kids.push_back(k);
  }
  return n;
}

} // namespace AnswerFuzz
