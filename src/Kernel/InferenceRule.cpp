/*
 * The printed names of the inference rules: a fixed table by number, with
 * the theory axioms 102..143 named by their number.
 */
#include "Kernel/InferenceRule.hpp"

namespace Kernel {

namespace {

// Null entries have no name of their own (block delimiters and reserved
// numbers) and print as the external theory axiom. 102..143 are built.
const char* const RULE_NAMES[INFERENCE_RULE_COUNT] = {
  /*   0 */ "input",
  /*   1 */ nullptr,
  /*   2 */ "negated conjecture",
  /*   3 */ "answer literal",
  /*   4 */ "claim definition",
  /*   5 */ "rectify",
  /*   6 */ "closure",
  /*   7 */ "flattening",
  /*   8 */ "ennf transformation",
  /*   9 */ "nnf transformation",
  /*  10 */ "true and false elimination",
  /*  11 */ "definition folding",
  /*  12 */ "theory normalization",
  /*  13 */ "skolemisation",
  /*  14 */ "cnf transformation",
  /*  15 */ nullptr,
  /*  16 */ nullptr,
  /*  17 */ "literal reordering",
  /*  18 */ "duplicate literal removal",
  /*  19 */ "trivial inequality removal",
  /*  20 */ "equality resolution",
  /*  21 */ "subsumption resolution",
  /*  22 */ "forward demodulation",
  /*  23 */ "backward demodulation",
  /*  24 */ "forward subsumption demodulation",
  /*  25 */ "backward subsumption demodulation",
  /*  26 */ "forward literal rewriting",
  /*  27 */ "inner rewriting",
  /*  28 */ "condensation",
  /*  29 */ "evaluation",
  /*  30 */ "interpreted simplification",
  /*  31 */ "theory flattening",
  /*  32 */ "term algebras distinctness",
  /*  33 */ "term algebras injectivity",
  /*  34 */ "hyper superposition",
  /*  35 */ "global subsumption",
  /*  36 */ "distinct equality removal",
  /*  37 */ "gaussian variable elimination",
  /*  38 */ nullptr,
  /*  39 */ nullptr,
  /*  40 */ "resolution",
  /*  41 */ "constrained resolution",
  /*  42 */ "factoring",
  /*  43 */ "constrained factoring",
  /*  44 */ "superposition",
  /*  45 */ "constrained superposition",
  /*  46 */ "equality factoring",
  /*  47 */ "equality resolution",
  /*  48 */ "extensionality resolution",
  /*  49 */ "term algebras injectivity",
  /*  50 */ "term algebras acyclicity",
  /*  51 */ "fool paramodulation",
  /*  52 */ "unit resulting resolution",
  /*  53 */ "hyper superposition",
  /*  54 */ "instance generation",
  /*  55 */ "instantiation",
  /*  56 */ nullptr,
  /*  57 */ "equality proxy replacement",
  /*  58 */ "equality proxy definition",
  /*  59 */ "equality proxy axiom",
  /*  60 */ "definition unfolding",
  /*  61 */ "predicate definition introduction",
  /*  62 */ "predicate definition unfolding",
  /*  63 */ "predicate definition merging",
  /*  64 */ "unused predicate definition removal",
  /*  65 */ "pure predicate removal",
  /*  66 */ "inequality splitting",
  /*  67 */ "inequality splitting name introduction",
  /*  68 */ "grounding",
  /*  69 */ "equality axiom",
  /*  70 */ "distinctness axiom",
  /*  71 */ "distinct numbers",
  /*  72 */ "boolean term encoding",
  /*  73 */ "fool elimination",
  /*  74 */ "fool $ite elimination",
  /*  75 */ "fool $let elimination",
  /*  76 */ "general splitting",
  /*  77 */ "general splitting component introduction",
  /*  78 */ "color unblocking",
  /*  79 */ "sat instgen refutation",
  /*  80 */ "avatar definition",
  /*  81 */ "avatar component clause",
  /*  82 */ "avatar sat refutation",
  /*  83 */ "avatar split clause",
  /*  84 */ "avatar contradiction clause",
  /*  85 */ "sat color elimination",
  /*  86 */ "formulify",
  /*  87 */ "external",
  /*  88 */ "bfnt flattening",
  /*  89 */ "bfnt distinct",
  /*  90 */ "bfnt totality",
  /*  91 */ "flattening (finite model building)",
  /*  92 */ "functional definition (finite model building)",
  /*  93 */ "definition introduction (finite model building)",
  /*  94 */ "finite model not found",
  /*  95 */ "add sort predicates",
  /*  96 */ "add sort functions",
  /*  97 */ "choice axiom",
  /*  98 */ "induction hypothesis",
  /*  99 */ "generalized induction hypothesis",
  /* 100 */ "answer literal",
  /* 101 */ "theory tautology sat conflict",
  /* 102..143: "theory axiom N" */
  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
  nullptr, nullptr,
  /* 144 */ "term algebras acyclicity",
  /* 145 */ nullptr,
  /* 146 */ nullptr,
  /* 147 */ "term algebras discriminators",
  /* 148 */ "term algebras distinctness",
  /* 149 */ "term algebras exhaustiveness",
  /* 150 */ "term algebras injectivity",
  /* 151 */ "fool axiom",
  /* 152 */ "fool axiom",
  /* 153 */ nullptr,
  /* 154 */ "external theory axiom",
  /* 155 */ "theory axiom overflown numerals",
};

} // namespace

// The name is found in three steps whose order matters: the numbered theory axioms are built as
// text, then numbers with no usable table entry get a shared fallback, and what remains is read
// from the table. Each enum value therefore gets some printable name, and no caller has to deal
// with null or with an error.
vstring ruleName(InferenceRule rule)
{
  // The table is indexed by the rule's numeric value, so renumbering the enum without moving the
  // table rows changes the printed names. As an unsigned number the value needs a check against
  // the upper bound only.
  unsigned n = static_cast<unsigned>(rule);
  // This range has to be caught before the null test below, because its 42 table slots are null
  // and would otherwise print as the fallback. Both ends belong to it: 102 gives "theory axiom
  // 102" and 143 gives "theory axiom 143", while 144 goes on to the table and gives "term algebras
  // acyclicity".
  if (n >= 102 && n <= 143) {
    // The number is the enum value itself, not an offset into the range, so the first name ends in
    // 102 rather than 0.
    return vstring("theory axiom ") + std::to_string(n).c_str();
  }
  // The bound is tested first so that the table is never read past its end. The null test then
  // catches the entries without a name, such as 1, 38 or 153. If the enum grows and no row is
  // added, the new slots are filled with null by the language and end up here too.
  if (n >= INFERENCE_RULE_COUNT || !RULE_NAMES[n]) {
    // Rule 154 has the same words as its own table entry, so this text alone does not tell which
    // rule was used.
    return vstring("external theory axiom");
  }
  // Names are not unique: 20 and 47 both give "equality resolution", and 3 and 100 both give
  // "answer literal". Code that has to tell rules apart must compare the enum, not this string.
  return vstring(RULE_NAMES[n]);
}

} // namespace Kernel
