/*
 * Inference: the record, held by value in every unit, of how the unit was
 * obtained: its rule, its premises and its input type, together with what
 * proof search derives from the derivation (age, SInE level, induction
 * depth, the pure-theory-descendant flag, the two ancestor sums) and the
 * AVATAR split set.
 *
 * Every rule builds its conclusion's record through one constructor chosen
 * by argument kind (FromInput, GeneratingInference2, ...); the argument kind
 * fixes the age, and the other fields are derived from the premises in the
 * same way for every kind. The record is built as a temporary and copied
 * bit for bit into its unit, which then owns the premise references the
 * constructor took (one per premise clause) and any premise list. Up to two
 * premises are held directly; only longer premise lists allocate.
 */
#ifndef KERNEL_INFERENCE_HPP
#define KERNEL_INFERENCE_HPP

#include <cstdint>

#include "Kernel/InferenceRule.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"

namespace Lib {
template <typename T>
class SharedSet;
}

namespace Kernel {

class Unit;

// Ordered: combining two input types takes the larger one.
enum class UnitInputType : uint8_t {
  AXIOM = 0,
  HYPOTHESIS = 1,
  CONJECTURE = 2,
  NEGATED_CONJECTURE = 3,
  CLAIM = 4,
  EXTENSIONALITY = 5,
  MODEL_DEFINITION = 6,
};

inline UnitInputType getInputType(UnitInputType a, UnitInputType b) { return a < b ? b : a; }
// The largest input type over a non-empty list of units.
UnitInputType getInputType(Lib::List<Unit*>* units);

// ---- argument kinds, one per sort of step
struct FromInput {
  explicit FromInput(UnitInputType t) : inputType(t) {}
  UnitInputType inputType;
};
struct TheoryAxiom {
  explicit TheoryAxiom(InferenceRule r) : rule(r) {}
  InferenceRule rule;
};
struct NonspecificInference0 {
  NonspecificInference0(UnitInputType t, InferenceRule r) : inputType(t), rule(r) {}
  UnitInputType inputType;
  InferenceRule rule;
};

struct InferenceArgs1 {
  InferenceArgs1(InferenceRule r, Unit* p) : rule(r), premise(p) {}
  InferenceRule rule;
  Unit* premise;
};
struct FormulaTransformation : InferenceArgs1 {
  using InferenceArgs1::InferenceArgs1;
};
struct GeneratingInference1 : InferenceArgs1 {
  using InferenceArgs1::InferenceArgs1;
};
struct SimplifyingInference1 : InferenceArgs1 {
  using InferenceArgs1::InferenceArgs1;
};
struct NonspecificInference1 : InferenceArgs1 {
  using InferenceArgs1::InferenceArgs1;
};

struct InferenceArgs2 {
  InferenceArgs2(InferenceRule r, Unit* p1, Unit* p2) : rule(r), premise1(p1), premise2(p2) {}
  InferenceRule rule;
  Unit* premise1; // the main premise of a simplification
  Unit* premise2;
};
struct GeneratingInference2 : InferenceArgs2 {
  using InferenceArgs2::InferenceArgs2;
};
struct SimplifyingInference2 : InferenceArgs2 {
  using InferenceArgs2::InferenceArgs2;
};
struct NonspecificInference2 : InferenceArgs2 {
  using InferenceArgs2::InferenceArgs2;
};

// The list is taken over by the record, not copied.
struct InferenceArgsMany {
  InferenceArgsMany(InferenceRule r, Lib::List<Unit*>* p) : rule(r), premises(p) {}
  InferenceRule rule;
  Lib::List<Unit*>* premises;
};
struct FormulaTransformationMany : InferenceArgsMany {
  using InferenceArgsMany::InferenceArgsMany;
};
struct GeneratingInferenceMany : InferenceArgsMany {
  using InferenceArgsMany::InferenceArgsMany;
};
struct SimplifyingInferenceMany : InferenceArgsMany {
  using InferenceArgsMany::InferenceArgsMany;
};
struct NonspecificInferenceMany : InferenceArgsMany {
  using InferenceArgsMany::InferenceArgsMany;
};

// What a refutation found by the SAT solver keeps of the solver's side, so
// that its premise list can be shrunk when a proof is printed. The SAT layer
// implements it (SAT::SATRefutation); the record owns it.
class SatRefutationData {
public:
  virtual ~SatRefutationData() {}
  // The first-order units that a minimal part of the SAT premises stands
  // for, as a new list; called at most once.
  virtual Lib::List<Unit*>* minimizedPremises() = 0;
};

// A refutation found by the SAT solver; SAT::fromSatRefutation builds it
// from the SAT premises. data null: a plain premise list.
struct FromSatRefutation {
  FromSatRefutation(InferenceRule r, Lib::List<Unit*>* p, SatRefutationData* data)
      : rule(r), premises(p), data(data)
  {
  }
  InferenceRule rule;
  Lib::List<Unit*>* premises;
  SatRefutationData* data;
};

class Inference {
public:
  enum class Kind : uint8_t {
    TWO_PREMISES = 0,
    PREMISE_LIST = 1,
    SAT_REFUTATION = 2,
  };

  // A premise cursor: a position (0, 1, 2) for two premises, a list cell for
  // a list.
  union Iterator {
    uintptr_t position;
    Lib::List<Unit*>* cell;
  };

  // ---- construction, one constructor per argument kind
  Inference(const FromInput& args);
  Inference(const TheoryAxiom& args);
  Inference(const NonspecificInference0& args);
  Inference(const FormulaTransformation& args);
  Inference(const GeneratingInference1& args);
  Inference(const SimplifyingInference1& args);
  Inference(const NonspecificInference1& args);
  Inference(const GeneratingInference2& args);
  Inference(const SimplifyingInference2& args);
  Inference(const NonspecificInference2& args);
  Inference(const FormulaTransformationMany& args);
  Inference(const GeneratingInferenceMany& args);
  Inference(const SimplifyingInferenceMany& args);
  Inference(const NonspecificInferenceMany& args);
  Inference(const FromSatRefutation& args);

  // The building blocks the constructors share: set the kind, rule and
  // premises, take a reference on each premise clause, derive input type,
  // flags, SInE level, induction depth and sums. Age is left 0.
  void init0(UnitInputType inputType, InferenceRule rule);
  void init1(InferenceRule rule, Unit* premise);
  void init2(InferenceRule rule, Unit* premise1, Unit* premise2);
  void initMany(InferenceRule rule, Lib::List<Unit*>* premises);

  // ---- walking the premises, in premise order
  Iterator iterator() const;
  bool hasNext(const Iterator& it) const;
  Unit* next(Iterator& it) const;
  unsigned premiseCount() const;

  // ---- releasing
  // Drops the premise references and frees what the record owns.
  void destroy();
  // Frees the premise list and the SAT data without touching references.
  void destroyDirectlyOwned();

  // ---- maintenance
  // The induction depth becomes the largest one among the premises.
  void updateStatistics();
  void computeTheoryRunningSums();
  // Shrinks the premises of a SAT refutation once; otherwise does nothing.
  void minimizePremises();

  // ---- fields
  Kind kind() const { return static_cast<Kind>(_kind); }
  InferenceRule rule() const { return static_cast<InferenceRule>(_rule); }
  void setRule(InferenceRule r) { _rule = static_cast<uint8_t>(r); }
  UnitInputType inputType() const { return static_cast<UnitInputType>(_inputType); }
  void setInputType(UnitInputType t) { _inputType = static_cast<uint8_t>(t); }
  bool included() const { return _included; }
  void markIncluded() { _included = 1; }
  void setIncluded(bool v) { _included = v; }
  bool isPureTheoryDescendant() const { return _isPureTheoryDescendant; }
  void setPureTheoryDescendant(bool v) { _isPureTheoryDescendant = v; }
  unsigned inductionDepth() const { return _inductionDepth; }
  void setInductionDepth(unsigned d) { _inductionDepth = d; }
  // 255: no level assigned
  unsigned getSineLevel() const { return _sineLevel; }
  void setSineLevel(unsigned l) { _sineLevel = l; }
  unsigned age() const { return _age; }
  void setAge(unsigned a) { _age = a; }
  const Lib::SharedSet<unsigned>* splits() const { return _splits; }
  void setSplits(const Lib::SharedSet<unsigned>* s) { _splits = s; }
  float th_ancestors() const { return _thAncestors; }
  void setThAncestors(float v) { _thAncestors = v; }
  float all_ancestors() const { return _allAncestors; }
  void setAllAncestors(float v) { _allAncestors = v; }

  // One line with every field (for debugging traces).
  vstring toString() const;

private:
  Inference() = default;
  void initDefault(Kind kind, InferenceRule rule);
  Lib::List<Unit*>* premiseList() const { return _premise1.list; }

  // ---- the one word of bit fields, least significant first
  uint64_t _kind : 2;
  uint64_t _inputType : 3;
  uint64_t : 3;
  uint64_t _rule : 8;
  uint64_t _included : 1;
  uint64_t _isPureTheoryDescendant : 1;
  uint64_t _inductionDepth : 5;
  uint64_t : 1;
  uint64_t _sineLevel : 8;
  uint64_t _age : 32;

  // null when the unit depends on no split; set by the splitter
  const Lib::SharedSet<unsigned>* _splits;
  // TWO_PREMISES: the first premise (null: none); lists: the owned list
  union {
    Unit* unit;
    Lib::List<Unit*>* list;
  } _premise1;
  // TWO_PREMISES: the second premise or null; PREMISE_LIST: null;
  // SAT_REFUTATION: the owned data, null once used up
  union {
    Unit* unit;
    SatRefutationData* satData;
  } _premise2;
  // leaves of the derivation that are theory axioms, and all leaves, except
  // below simplifications, which pass their main premise's sums on
  float _thAncestors;
  float _allAncestors;
};

} // namespace Kernel

#endif
