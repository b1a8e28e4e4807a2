/*
 * How a printed finite model is judged: its text cut from a run's output,
 * the input of --mode model_check for one over $i alone, and the SMT-LIB
 * script in which cvc5 finds whether it is a model.
 */
#ifndef TESTS_TOOLS_ANSWERFUZZ_MODELS_HPP
#define TESTS_TOOLS_ANSWERFUZZ_MODELS_HPP

#include <string>

#include "Runs.hpp"
#include "Syntax.hpp"
#include "Support/LibraryProblems.hpp"

namespace AnswerFuzz {

// The text of the finite model a run printed, "" when it printed none.
std::string printedModel(const std::string& out);

// The input of --mode model_check for a finite model over $i alone of a
// problem over $i alone, "" for any other.
std::string modelCheckInput(const Problem& p, const Files& f, const std::string& model);

// What --mode model_check said: "" when every unit holds, else which does
// not; `decided` false when it judged none.
std::string modelCheckFault(const std::string& result, bool& decided);

// The index and value sorts of an array sort of a model, $array(I,V).
bool modelArraySort(const std::string& sort, std::string& index, std::string& value);

// The SMT-LIB script in which cvc5 judges a printed finite model: the
// problem's SMT-LIB form (the conjecture negated) with each sort's elements
// as pairwise distinct constants that are all there is, each symbol defined
// by its table and each constructor, selector and tester held to its
// entries. Unsatisfiable means the model is no model. "" with the reason in
// `skip` where the model has what the script cannot say. A run that read
// the SMT-LIB form names a sort S of it S() and has an $i of its own.
std::string cvc5ModelScript(const Problem& p, bool smtForm, const std::string& model, std::string& skip);

} // namespace AnswerFuzz

#endif
