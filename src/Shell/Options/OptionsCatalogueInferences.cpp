/*
 * The option catalogue's inference rules, instance generation and AVATAR
 * splitting; declared after the saturation options.
 *
 * Constraints may name options declared further on: a condition holds the
 * member itself and reads its value only when it is checked.
 */
#include "Shell/Options/Options.hpp"

namespace Shell {

// abstraction, induction, instantiation and backward simplification
void Options::initInferenceOptionsFirst()
{
  // The assignment puts a whole new option value into the member, so the description, tag and
  // constraints must be set after it. The value names come without their enum constants, so
  // position is the only link between the two: a name added or moved here needs the same change in
  // the enum.
  _unificationWithAbstraction = ChoiceOptionValue<UnificationWithAbstraction>(
      "unification_with_abstraction", "uwa", UnificationWithAbstraction::OFF,
      {"off", "interpreted_only", "one_side_interpreted", "one_side_constant", "all", "ground"});
  // Worked on the description's example, 1 against a+2: both top symbols are interpreted, so
  // interpreted_only adds the constraint, and one_side_constant does too because 1 is a number.
  // For 1 against f(b) with f uninterpreted, interpreted_only refuses while the two one-sided
  // modes still accept.
  _unificationWithAbstraction.description =
      "During unification, if two terms s and t fail to unify we will introduce a constraint s!=t and carry on. For "
      "example, resolving p(1) \\/ C with ~p(a+2) would produce C \\/ 1 !=a+2. This is controlled by a check on the "
      "terms. The expected use case is in theory reasoning. The possible values are:- off: do not introduce a "
      "constraint\n"
      "- interpreted_only: only if s and t have interpreted top symbols\n"
      "- one_side_interpreted: only if one of s or t have interpreted top symbols\n"
      "- one_side_constant: only if one of s or t is an interpreted constant (e.g. a number)\n"
      "- all: always apply\n"
      "- ground: only if both s and t are ground\n"
      "See Unification with Abstraction and Theory Instantiation in Saturation-Based Reasoning for further details.";
  // The lookup receives the member's address, not a copy. Tags, constraints and random choices
  // added after this line are therefore seen through it, and the entry stays valid only as long as
  // this Options object lives at the same place.
  _lookup.insert(&_unificationWithAbstraction);
  _unificationWithAbstraction.tag = TAG_INFERENCES;

  // With evaluation modulo associativity and commutativity, the numbers in a sum such as 1 + (a +
  // 2) can be brought together into a + 3, although they aren't neighbouring arguments. It is on
  // by default.
  _useAcEval = BoolOptionValue("use_ac_eval", "uace", true);
  _useAcEval.description = "Evaluate associative and commutative operators e.g. + and *.";
  _lookup.insert(&_useAcEval);
  _useAcEval.tag = TAG_INFERENCES;

  _normalizeInequalities = BoolOptionValue("normalize_inequalities", "norm_ineq", false);
  _normalizeInequalities.description = "Enable normalizing of inequalities like s < t ==> 0 < t - s.";
  _lookup.insert(&_normalizeInequalities);
  _normalizeInequalities.tag = TAG_INFERENCES;

  // The step is sound because the clause holds for every X, so X may be set to r. The literal X !=
  // r then becomes r != r, which is false and drops out, leaving C[r].
  _gaussianVariableElimination = BoolOptionValue("gaussian_variable_elimination", "gve", false);
  _gaussianVariableElimination.description = "Enable the immideate simplification \"Gaussian Variable Elimination\":\n"
                                             "\n"
                                             "s != t | C[X] \n"
                                             "-------------  if s != t can be rewritten to X != r \n"
                                             "    C[r] \n"
                                             "\n"
                                             "example:\n"
                                             "\n"
                                             "6 * X0 != 2 * X1 | p(X0, X1)\n"
                                             "-------------------------------\n"
                                             "  p(2 * X1 / 6, X1)";
  _lookup.insert(&_gaussianVariableElimination);
  _gaussianVariableElimination.tag = TAG_INFERENCES;

  // The default none leaves the dependencies of the options below unmet. Setting one of those
  // alone, without choosing an induction mode as well, therefore doesn't satisfy its condition.
  _induction = ChoiceOptionValue<Induction>("induction", "ind", Induction::NONE, {"none", "struct", "math", "both"});
  _induction.description = "Apply structural and/or mathematical induction on datatypes and integers.";
  _lookup.insert(&_induction);
  _induction.tag = TAG_INFERENCES;

  _structuralInductionKind = ChoiceOptionValue<StructuralInductionKind>(
      "structural_induction_kind", "sik", StructuralInductionKind::ONE, {"one", "two", "three", "all"});
  _structuralInductionKind.description = "The kind of structural induction applied";
  _lookup.insert(&_structuralInductionKind);
  _structuralInductionKind.tag = TAG_INFERENCES;
  // Struct and both satisfy this; none and math don't. The two modes have to be listed separately
  // because both is an enum value of its own, not a combination of struct and math.
  _structuralInductionKind.reliesOn(
      Or(_induction.is(new Equal<Induction>(Induction::STRUCT)), _induction.is(new Equal<Induction>(Induction::BOTH))));

  _mathInductionKind =
      ChoiceOptionValue<MathInductionKind>("math_induction_kind", "mik", MathInductionKind::ONE, {"one", "two", "all"});
  _mathInductionKind.description = "The kind of mathematical induction applied";
  _mathInductionKind.tag = TAG_INFERENCES;
  _mathInductionKind.reliesOn(
      Or(_induction.is(new Equal<Induction>(Induction::MATH)), _induction.is(new Equal<Induction>(Induction::BOTH))));

  // The three values differ in which constants qualify. With goal, a skolem constant created by an
  // earlier induction step is passed over, so nested induction on it needs goal_plus or all.
  _inductionChoice = ChoiceOptionValue<InductionChoice>("induction_choice", "indc", InductionChoice::ALL,
                                                        {"all", "goal", "goal_plus"});
  _inductionChoice.description = "Where to apply induction. Goal only applies to constants in goal, goal_plus extends "
                                 "this with skolem constants introduced by induction. Consider using guess_the_goal "
                                 "for problems in SMTLIB as they do not come with a conjecture";
  _lookup.insert(&_inductionChoice);
  _inductionChoice.tag = TAG_INFERENCES;
  // Any mode except none is enough here, since the choice of terms matters to structural and
  // mathematical induction alike. The kind options are narrower and ask for their own mode.
  _inductionChoice.reliesOn(_induction.is(new NotEqual<Induction>(Induction::NONE)));

  _inductionMaxDepth = UnsignedOptionValue("induction_max_depth", "indmd", 0u);
  _inductionMaxDepth.description = "Set maximum depth of induction where 0 means no max.";
  _lookup.insert(&_inductionMaxDepth);
  _inductionMaxDepth.tag = TAG_INFERENCES;
  _inductionMaxDepth.reliesOn(_induction.is(new NotEqual<Induction>(Induction::NONE)));
  // The second argument tells whether the bound itself is allowed. With false, 33 is refused and
  // 32 is the largest depth. The value 0 also passes and means no limit, so the smallest real
  // limit is 1.
  _inductionMaxDepth.addHardConstraint(new LessThan<unsigned>(33, false));

  // A refutation prover works on the negated goal, so a goal "p(x) for all x" shows up as a
  // literal like ~p(a). Induction that proves p for all x contradicts that literal, which is why
  // negative literals are the promising ones. Turning this off widens the search to positive
  // literals too.
  _inductionNegOnly = BoolOptionValue("induction_neg_only", "indn", true);
  _inductionNegOnly.description = "Only apply induction to negative literals";
  _lookup.insert(&_inductionNegOnly);
  _inductionNegOnly.tag = TAG_INFERENCES;
  _inductionNegOnly.reliesOn(_induction.is(new NotEqual<Induction>(Induction::NONE)));

  // With this on, a clause such as ~p(a) \/ q is not used for induction until it has been reduced
  // to the single literal ~p(a). Switching it off lets induction start earlier, at the price of
  // carrying the remaining literals along.
  _inductionUnitOnly = BoolOptionValue("induction_unit_only", "indu", true);
  _inductionUnitOnly.description = "Only apply induction to unit clauses";
  _lookup.insert(&_inductionUnitOnly);
  _inductionUnitOnly.tag = TAG_INFERENCES;
  _inductionUnitOnly.reliesOn(_induction.is(new NotEqual<Induction>(Induction::NONE)));

  // Generalizing replaces only some of the occurrences of the induction term by the variable. In
  // p(a,a), for example, induction may run on p(x,x), p(x,a) or p(a,x); the last two are stronger
  // or simpler statements that can succeed where the plain one gets stuck.
  _inductionGen = BoolOptionValue("induction_gen", "indgen", false);
  _inductionGen.description = "Apply induction with generalization (on both all & selected occurrences)";
  _lookup.insert(&_inductionGen);
  _inductionGen.tag = TAG_INFERENCES;
  _inductionGen.reliesOn(_induction.is(new NotEqual<Induction>(Induction::NONE)));

  // The limit holds down a count that grows exponentially. A term with 10 occurrences has 1023
  // non-empty subsets to generalize over; with the default of 3 only 10 + 45 + 120 = 175 of them
  // remain.
  _maxInductionGenSubsetSize = UnsignedOptionValue("max_induction_gen_subset_size", "indgenss", 3u);
  _maxInductionGenSubsetSize.description =
      "Set maximum number of occurrences of the induction term to be generalized, where 0 means no max. (Regular "
      "induction will be applied without this restriction.)";
  _lookup.insert(&_maxInductionGenSubsetSize);
  _maxInductionGenSubsetSize.tag = TAG_INFERENCES;
  // The dependency goes by way of induction_gen, which itself relies on induction being switched
  // on, so the induction mode isn't tested again here.
  _maxInductionGenSubsetSize.reliesOn(_inductionGen.is(new Equal<bool>(true)));
  // The bound is exclusive, so 0 to 9 pass and 10 is refused. As 0 lifts the limit altogether, it
  // is the most permissive value of the range, not the strictest.
  _maxInductionGenSubsetSize.addHardConstraint(new LessThan<unsigned>(10, false));

  // With this off, ~p(f(a)) offers only the constant a as an induction term. With it on, f(a)
  // qualifies as well, which gives more candidates and more generated clauses.
  _inductionOnComplexTerms = BoolOptionValue("induction_on_complex_terms", "indoct", false);
  _inductionOnComplexTerms.description = "Apply induction on complex (ground) terms vs. only on constants";
  _lookup.insert(&_inductionOnComplexTerms);
  _inductionOnComplexTerms.tag = TAG_INFERENCES;
  _inductionOnComplexTerms.reliesOn(_induction.is(new NotEqual<Induction>(Induction::NONE)));

  _instantiation = ChoiceOptionValue<Instantiation>("instantiation", "inst", Instantiation::OFF, {"off", "on"});
  _instantiation.description =
      "Heuristically instantiate variables. Often wastes a lot of effort. Consider using thi instead.";
  _lookup.insert(&_instantiation);
  _instantiation.tag = TAG_INFERENCES;
  _instantiation.setRandomChoices({"off", "on"});

  // Backward means that the new clause is the tool and the kept clauses are the targets: a newly
  // derived f(X) = X turns a kept p(f(a)) into p(a). The mirror image is forward_demodulation,
  // where kept equalities rewrite the new clause.
  _backwardDemodulation =
      ChoiceOptionValue<Demodulation>("backward_demodulation", "bd", Demodulation::ALL, {"all", "off", "preordered"});
  _backwardDemodulation.description = "Oriented rewriting of kept clauses by newly derived unit equalities\n"
                                      "s = t \302\240 \302\240\302\240L[sθ] \\/ C\n"
                                      "---------------------   where sθ > tθ (replaces RHS)\n"
                                      "\302\240L[tθ] \\/ C\n";
  _lookup.insert(&_backwardDemodulation);
  _backwardDemodulation.tag = TAG_INFERENCES;
  // Rewriting needs a unit equality to rewrite with. A problem without equality supplies none, so
  // the option would have nothing to act on.
  _backwardDemodulation.addProblemConstraint(new UsesEquality());
  _backwardDemodulation.reliesOn(notInstGenOrWithResolution());
  // The random list leaves out preordered, which stays a legal value for a user to set. A name in
  // this list has to be one of the names given to the constructor.
  _backwardDemodulation.setRandomChoices({"all", "off"});

  // A new clause p(X) makes a kept p(a) \/ q(b) redundant, because the kept one follows from an
  // instance of it, and so the kept clause is deleted. With unit_only just single-literal clauses
  // may delete others, which makes the matching much cheaper.
  _backwardSubsumption =
      ChoiceOptionValue<Subsumption>("backward_subsumption", "bs", Subsumption::OFF, {"off", "on", "unit_only"});
  _backwardSubsumption.description = "Perform subsumption deletion of kept clauses by newly derived clauses. Unit_only "
                                     "means that the subsumption will be performed only by unit clauses";
  _lookup.insert(&_backwardSubsumption);
  _backwardSubsumption.tag = TAG_INFERENCES;
  _backwardSubsumption.reliesOn(notInstGenOrWithResolution());
  _backwardSubsumption.setRandomChoices({"on", "off"});

  // Unlike plain subsumption this shortens the kept clause instead of deleting it. A new ~p(X)
  // resolves away the first literal of a kept p(a) \/ q(b) and leaves q(b), which then replaces
  // the longer clause.
  _backwardSubsumptionResolution = ChoiceOptionValue<Subsumption>("backward_subsumption_resolution", "bsr",
                                                                  Subsumption::OFF, {"off", "on", "unit_only"});
  _backwardSubsumptionResolution.description =
      "Perform subsumption resolution on kept clauses using newly derived clauses. Unit_only means that the "
      "subsumption resolution will be performed only by unit clauses";
  _lookup.insert(&_backwardSubsumptionResolution);
  _backwardSubsumptionResolution.tag = TAG_INFERENCES;
  _backwardSubsumptionResolution.reliesOn(notInstGenOrWithResolution());
  _backwardSubsumptionResolution.setRandomChoices({"on", "off"});

  // The rewriting equality may come with side literals, as long as these subsume part of the
  // target. From f(X) = X \/ r(X), the clause p(f(a)) \/ r(a) is simplified to p(a) \/ r(a): r(X)
  // matches r(a), so the equality can be used under that case.
  _backwardSubsumptionDemodulation = BoolOptionValue("backward_subsumption_demodulation", "bsd", false);
  _backwardSubsumptionDemodulation.description = "Perform backward subsumption demodulation.";
  _lookup.insert(&_backwardSubsumptionDemodulation);
  _backwardSubsumptionDemodulation.tag = TAG_INFERENCES;
  _backwardSubsumptionDemodulation.addProblemConstraint(new UsesEquality());
  _backwardSubsumptionDemodulation.setRandomChoices({"on", "off"});

  // The side literals can often be matched against the target in many ways, and each match may
  // need its own rewriting attempt. A small limit bounds this cost but can miss a simplification.
  // Here 0 is the most expensive setting, not the cheapest.
  _backwardSubsumptionDemodulationMaxMatches =
      UnsignedOptionValue("backward_subsumption_demodulation_max_matches", "bsdmm", 0u);
  _backwardSubsumptionDemodulationMaxMatches.description =
      "Maximum number of multi-literal matches to consider in backward subsumption demodulation. 0 means to try all "
      "matches (until first success).";
  _lookup.insert(&_backwardSubsumptionDemodulationMaxMatches);
  _backwardSubsumptionDemodulationMaxMatches.tag = TAG_INFERENCES;
  _backwardSubsumptionDemodulationMaxMatches.setRandomChoices({"0", "1", "3"});
}

// resolution, condensation, demodulation checks, extensionality, FOOL and term algebras
void Options::initInferenceOptionsSecond()
{
  _binaryResolution = BoolOptionValue("binary_resolution", "br", true);
  _binaryResolution.description = "Standard binary resolution i.e.\n"
                                  "C \\/ t     D \\/ s\n"
                                  "---------------------\n"
                                  "(C \\/ D)θ\n"
                                  "where θ = mgu(t,-s) and t selected";
  _lookup.insert(&_binaryResolution);
  _binaryResolution.tag = TAG_INFERENCES;
  // Without either rule nothing would resolve complementary literals. As unit_resulting_resolution
  // is off by default, turning binary resolution off alone violates this constraint; ec_only and
  // on both satisfy it, since the test only excludes off. The condition names a member that gets
  // its value in a later method.
  _binaryResolution.addConstraint(
      If(new Equal<bool>(false)).then(_unitResultingResolution.is(new NotEqual<URResolution>(URResolution::OFF))));
  // This list has a condition attached and holds only "on"; the one below has none and offers
  // both. Reaching saturation shows satisfiability only if the calculus is complete, and dropping
  // binary resolution gives that up.
  _binaryResolution.setRandomChoices(satModeCondition(), {"on"});
  _binaryResolution.setRandomChoices({"on", "off"});

  // Condensation replaces a clause by a shorter factor that also subsumes it. For example p(X) \/
  // p(a) becomes p(a): setting X to a merges the literals, and p(a) implies the original clause.
  _condensation = ChoiceOptionValue<Condensation>("condensation", "cond", Condensation::OFF, {"fast", "off", "on"});
  _condensation.description =
      "Perform condensation. If 'fast' is specified, we only perform condensations that are easy to check for.";
  _lookup.insert(&_condensation);
  _condensation.tag = TAG_INFERENCES;
  _condensation.reliesOn(notInstGenOrWithResolution());
  _condensation.setRandomChoices({"on", "off", "fast"});

  // The check costs time at each such rewriting but blocks the cases that lose completeness. Off
  // means more simplification, with the risk that a saturated set no longer proves anything.
  _demodulationRedundancyCheck = BoolOptionValue("demodulation_redundancy_check", "drc", true);
  _demodulationRedundancyCheck.description =
      "Avoids the following cases of backward and forward demodulation, as they do not preserve completeness:\n"
      "s = t \302\240 \302\240\302\240s = t1 \\/ C \t s = t \302\240 \302\240\302\240s != t1 \\/ C\n"
      "--------------------- \t ---------------------\n"
      "t = t1 \\/ C \t\t t != t1 \\/ C\n"
      "where t > t1 and s = t > C (RHS replaced)";
  _lookup.insert(&_demodulationRedundancyCheck);
  _demodulationRedundancyCheck.tag = TAG_INFERENCES;
  _demodulationRedundancyCheck.reliesOn(notInstGenOrWithResolution());
  _demodulationRedundancyCheck.addProblemConstraint(new UsesEquality());
  _demodulationRedundancyCheck.setRandomChoices({"on", "off"});

  _extensionalityAllowPosEq = BoolOptionValue("extensionality_allow_pos_eq", "", false);
  _extensionalityAllowPosEq.description = "If extensionality resolution equals filter, this dictates whether we allow "
                                          "other positive equalities when recognising extensionality clauses";
  _lookup.insert(&_extensionalityAllowPosEq);
  _extensionalityAllowPosEq.tag = TAG_INFERENCES;
  // The condition is built before _extensionalityResolution gets its value further down. That
  // works because the later assignment fills the same member at the same address. Only filter is
  // accepted, since known and tagged don't recognise clauses by counting their equalities.
  _extensionalityAllowPosEq.reliesOn(
      _extensionalityResolution.is(new Equal<ExtensionalityResolution>(ExtensionalityResolution::FILTER)));
  // The repeated entry is deliberate weighting: two of the three entries are off, so removing the
  // apparent duplicate would change how often a draw turns the option on.
  _extensionalityAllowPosEq.setRandomChoices({"on", "off", "off"});

  _extensionalityMaxLength = UnsignedOptionValue("extensionality_max_length", "", 0u);
  _extensionalityMaxLength.description =
      "Sets the maximum length (number of literals) an extensionality clause can have when doing recognition for "
      "extensionality resolution. If zero there is no maximum.";
  _lookup.insert(&_extensionalityMaxLength);
  _extensionalityMaxLength.tag = TAG_INFERENCES;
  // Zero stands for no maximum and 1 is refused, so 2 is the smallest real limit: the equality x=y
  // and one further literal. The test is written as "not 1" because a lower bound of 2 would shut
  // out 0 as well.
  _extensionalityMaxLength.addConstraint(new NotEqual<unsigned>(1));
  _extensionalityMaxLength.reliesOn(
      _extensionalityResolution.is(new NotEqual<ExtensionalityResolution>(ExtensionalityResolution::OFF)));
  // Three of the five entries are 0, so a draw favours no limit; 2 and 3 appear once each.
  _extensionalityMaxLength.setRandomChoices({"0", "0", "0", "2", "3"});

  _extensionalityResolution = ChoiceOptionValue<ExtensionalityResolution>(
      "extensionality_resolution", "er", ExtensionalityResolution::OFF, {"filter", "known", "tagged", "off"});
  _extensionalityResolution.description =
      "Turns on the following inference rule:\n"
      "  x=y \\/ C    s != t \\/ D\n"
      "  -----------------------\n"
      "  C{x → s, y → t} \\/ D\n"
      "Where s!=t is selected in s!=t \\/D and x=y \\/ C is a recognised as an extensionality clause - how clauses are "
      "recognised depends on the value of this option.\n"
      "If filter we attempt to recognise all extensionality clauses i.e. those that have exactly one X=Y, no "
      "inequality of the same sort as X-Y (and optionally no equality except X=Y, see extensionality_allow_pos_eq).\n"
      "If known we only recognise a known set of extensionality clauses. At the moment this includes the standard and "
      "subset-based formulations of the set extensionality axiom, as well as the array extensionality axiom.\n"
      "If tagged we only use formulas tagged as extensionality clauses.";
  _lookup.insert(&_extensionalityResolution);
  _extensionalityResolution.tag = TAG_INFERENCES;
  // Inequality splitting takes s != t literals out of clauses and puts fresh predicates in their
  // place. This rule needs such a literal to be selected, so the two work against each other and
  // splitting has to be 0.
  _extensionalityResolution.reliesOn(_inequalitySplitting.is(new Equal<int>(0)));
  // Tagged is missing from the draw list, while off appears twice and so makes up half of the four
  // entries.
  _extensionalityResolution.setRandomChoices({"filter", "known", "off", "off"});

  // The rule is a case split on the two truth values. For q(s), either s is true and q(true)
  // holds, or s = false holds, and the conclusion q(true) \/ s = false covers both. Variables and
  // the constants themselves are excluded because splitting on them would bring nothing new.
  _foolParamodulation = BoolOptionValue("fool_paramodulation", "foolp", false);
  _foolParamodulation.description =
      "Turns on the following inference rule:\n"
      "        C[s]\n"
      "--------------------,\n"
      "C[true] \\/ s = false\n"
      "where s is a boolean term that is not a variable, true or false, C[true] is the C clause with s substituted by "
      "true. This rule is needed for effecient treatment of boolean terms.";
  _lookup.insert(&_foolParamodulation);
  _foolParamodulation.tag = TAG_INFERENCES;

  // For lists, cons(x,nil) = cons(y,z) gives two separate clauses, x = y and nil = z, while the
  // literal nil = cons(x,y) can never hold and is removed from its clause.
  _termAlgebraRules = BoolOptionValue("term_algebra_rules", "tar", true);
  _termAlgebraRules.description =
      "Activates some rules that improve reasoning with term algebras (such as algebraic datatypes in SMT-LIB):\n"
      "If the problem does not contain any term algebra symbols, activating this options has no effect\n"
      "- distinctness rule:\n"
      "f(...) = g(...) \\/ A\n"
      "--------------------\n"
      "          A         \n"
      "where f and g are distinct term algebra constructors\n"
      "- distinctness tautology deletion: clauses of the form f(...) ~= g(...) \\/ A are deleted\n"
      "- injectivity rule:\n"
      "f(s1 ... sn) = f(t1 ... tn) \\/ A\n"
      "--------------------------------\n"
      "         s1 = t1 \\/ A\n"
      "               ...\n"
      "         sn = tn \\/ A";
  _lookup.insert(&_termAlgebraRules);
  _termAlgebraRules.tag = TAG_INFERENCES;

  // Acyclicity says that no constructor term equals a proper subterm of itself, as in x =
  // cons(a,x). With the default off such an equation is not refuted by these rules, so a
  // contradiction may be missed, but nothing false is derived.
  _termAlgebraAcyclicity = ChoiceOptionValue<TACyclicityCheck>("term_algebra_acyclicity", "tac", TACyclicityCheck::OFF,
                                                               {"off", "axiom", "rule", "light"});
  _termAlgebraAcyclicity.description =
      "Activates the cyclicity rule for term algebras (such as algebraic datatypes in SMT-LIB):\n"
      "- off : the cyclicity rule is not enforced (this is sound but incomplete)\n"
      "- axiom : the cyclicity rule is axiomatized with a transitive predicate describing the subterm relation over "
      "terms\n"
      "- rule : the cyclicity rule is enforced by a specific hyper-resolution rule\n"
      "- light : the cyclicity rule is enforced by rule generating disequality between a term and its known subterms";
  _lookup.insert(&_termAlgebraAcyclicity);
  _termAlgebraAcyclicity.tag = TAG_INFERENCES;

  // Kept equalities simplify the new clause before it joins the search, so one rewriting here can
  // spare many inferences later. With preordered, an equality like f(X,Y) = f(Y,X) is skipped,
  // since neither side is larger in general, even though some of its instances could be oriented.
  _forwardDemodulation =
      ChoiceOptionValue<Demodulation>("forward_demodulation", "fd", Demodulation::ALL, {"all", "off", "preordered"});
  _forwardDemodulation.description =
      "Oriented rewriting of newly derived clauses by kept unit equalities\n"
      "s = t \302\240 \302\240\302\240L[sθ] \\/ C\n"
      "---------------------  where sθ > tθ\n"
      "\302\240L[tθ] \\/ C\n"
      "If 'preordered' is set, only equalities s = t where s > t are used for rewriting.";
  _lookup.insert(&_forwardDemodulation);
  _forwardDemodulation.tag = TAG_INFERENCES;
  // All fills three of the five entries, so full demodulation is the most likely draw, and off and
  // preordered get one entry each.
  _forwardDemodulation.setRandomChoices({"all", "all", "all", "off", "preordered"});
}

// forward simplification, the superposition variants and global subsumption
void Options::initForwardSimplificationOptions()
{
  _forwardLiteralRewriting = BoolOptionValue("forward_literal_rewriting", "flr", false);
  _forwardLiteralRewriting.description = "Perform forward literal rewriting.";
  _lookup.insert(&_forwardLiteralRewriting);
  _forwardLiteralRewriting.tag = TAG_INFERENCES;
  // Rewriting one literal by another needs clauses with at least two literals. A problem made of
  // unit clauses only gives it nothing to work with.
  _forwardLiteralRewriting.addProblemConstraint(new HasNonUnits());
  _forwardLiteralRewriting.reliesOn(notInstGenOrWithResolution());
  _forwardLiteralRewriting.setRandomChoices({"on", "off"});

  _forwardSubsumption = BoolOptionValue("forward_subsumption", "fs", true);
  _forwardSubsumption.description = "Perform forward subsumption deletion.";
  _lookup.insert(&_forwardSubsumption);
  _forwardSubsumption.tag = TAG_INFERENCES;
  // Nine of the ten entries are on. Search without forward subsumption tends to drown in redundant
  // clauses, so off is drawn rarely but not ruled out.
  _forwardSubsumption.setRandomChoices({"on", "on", "on", "on", "on", "on", "on", "on", "on", "off"});

  _forwardSubsumptionResolution = BoolOptionValue("forward_subsumption_resolution", "fsr", true);
  _forwardSubsumptionResolution.description = "Perform forward subsumption resolution.";
  _lookup.insert(&_forwardSubsumptionResolution);
  _forwardSubsumptionResolution.tag = TAG_INFERENCES;
  _forwardSubsumptionResolution.reliesOn(notInstGenOrWithResolution());
  // The loop refuses resolution without subsumption with its own message;
  // a drawn strategy must be kept from it, so under a random strategy the
  // draws check it as a constraint.
  _forwardSubsumptionResolution.addHardConstraint(
      If(new Equal<bool>(true))
          .then(Or(_randomStrategy.is(new Equal<RandomStrategy>(RandomStrategy::OFF)),
                   _forwardSubsumption.is(new Equal<bool>(true)))));
  // Both values can be drawn, and the constraint above filters the result. If a random strategy
  // holds "on" here and "off" for forward_subsumption, neither part of the Or is true and the
  // constraint fails. With random_strategy off the first part is true, so the same pair passes
  // this check.
  _forwardSubsumptionResolution.setRandomChoices({"on", "off"});

  // This is the same inference as the backward variant with the roles swapped: a kept conditional
  // equality such as f(X) = X \/ r(X) simplifies the newly derived clause.
  _forwardSubsumptionDemodulation = BoolOptionValue("forward_subsumption_demodulation", "fsd", false);
  _forwardSubsumptionDemodulation.description = "Perform forward subsumption demodulation.";
  _lookup.insert(&_forwardSubsumptionDemodulation);
  _forwardSubsumptionDemodulation.tag = TAG_INFERENCES;
  _forwardSubsumptionDemodulation.addProblemConstraint(new UsesEquality());
  _forwardSubsumptionDemodulation.setRandomChoices({"off", "on"});

  _forwardSubsumptionDemodulationMaxMatches =
      UnsignedOptionValue("forward_subsumption_demodulation_max_matches", "fsdmm", 0u);
  _forwardSubsumptionDemodulationMaxMatches.description =
      "Maximum number of multi-literal matches to consider in forward subsumption demodulation. 0 means to try all "
      "matches (until first success).";
  _lookup.insert(&_forwardSubsumptionDemodulationMaxMatches);
  _forwardSubsumptionDemodulationMaxMatches.tag = TAG_INFERENCES;
  _forwardSubsumptionDemodulationMaxMatches.setRandomChoices({"0", "1", "3"});

  _hyperSuperposition = BoolOptionValue("hyper_superposition", "", false);
  _hyperSuperposition.description =
      "Simplifying inference that attempts to do several rewritings at once if it will eliminate literals of the "
      "original clause (now we aim just for elimination by equality resolution)";
  _lookup.insert(&_hyperSuperposition);
  _hyperSuperposition.tag = TAG_INFERENCES;

  // Given l = r and the clause p(l) \/ q(l) with p(l) selected, on yields p(r) \/ q(r), while off
  // rewrites only the target and yields p(r) \/ q(l), which leaves another l to be rewritten
  // later.
  _simultaneousSuperposition = BoolOptionValue("simultaneous_superposition", "sims", true);
  _simultaneousSuperposition.description =
      "Rewrite the whole RHS clause during superposition, not just the target literal.";
  _lookup.insert(&_simultaneousSuperposition);
  _simultaneousSuperposition.tag = TAG_INFERENCES;

  // The clause simplifies itself. In p(f(a)) | f(a) != a, either the inequality holds and the
  // clause is true anyway, or f(a) equals a and p(f(a)) may be written p(a). The result is p(a) |
  // f(a) != a. Asking for t1 > t2 makes sure the rewriting ends.
  _innerRewriting = BoolOptionValue("inner_rewriting", "irw", false);
  _innerRewriting.description = "C[t_1] | t1 != t2 ==> C[t_2] | t1 != t2 when t1>t2";
  _lookup.insert(&_innerRewriting);
  _innerRewriting.tag = TAG_INFERENCES;

  // Congruence closure finds tautologies that a purely syntactic test misses, for instance a != b
  // \/ f(a) = f(b): if a equals b, then so do f(a) and f(b). Such a clause can be dropped without
  // loss.
  _equationalTautologyRemoval = BoolOptionValue("equational_tautology_removal", "etr", false);
  _equationalTautologyRemoval.description =
      "A reduction which uses congruence closure to remove logically valid clauses.";
  _lookup.insert(&_equationalTautologyRemoval);
  _equationalTautologyRemoval.tag = TAG_INFERENCES;

  // The rule resolves several literals of a clause against unit clauses in one step. Any value but
  // off also meets the constraint that binary_resolution places on this option when it is switched
  // off itself.
  _unitResultingResolution =
      ChoiceOptionValue<URResolution>("unit_resulting_resolution", "urr", URResolution::OFF, {"ec_only", "off", "on"});
  _unitResultingResolution.description =
      "Uses unit resulting resolution only to derive empty clauses (may be useful for splitting)";
  _lookup.insert(&_unitResultingResolution);
  _unitResultingResolution.tag = TAG_INFERENCES;
  _unitResultingResolution.addProblemConstraint(new HasPredicates());
  _unitResultingResolution.setRandomChoices(satModeCondition(), {"on", "off"});
  _unitResultingResolution.setRandomChoices(isRandSat(), {});
  // In this unconditional list on has two of the three entries; ec_only never comes up in a draw
  // and is left to the user.
  _unitResultingResolution.setRandomChoices({"on", "on", "off"});

  // In an equality X = t the variable side unifies with any term of its sort, so superposing from
  // it produces very many clauses. Off avoids that flood but can cost completeness when such
  // equalities occur.
  _superpositionFromVariables = BoolOptionValue("superposition_from_variables", "sfv", true);
  _superpositionFromVariables.description = "Perform superposition from variables.";
  _lookup.insert(&_superpositionFromVariables);
  _superpositionFromVariables.tag = TAG_INFERENCES;
  _superpositionFromVariables.addProblemConstraint(new UsesEquality());
  _superpositionFromVariables.reliesOn(notInstGenOrWithResolution());
  _superpositionFromVariables.setRandomChoices({"on", "off"});

  // With C = p and L = q, the clause p \/ q shrinks to p once the groundings collected so far
  // imply p. The check looks at the whole set of groundings, so it finds reductions that
  // subsumption between two clauses can't.
  _globalSubsumption = BoolOptionValue("global_subsumption", "gs", false);
  _globalSubsumption.description =
      "Perform global subsumption. Use a set of groundings of generated clauses G to replace C \\/ L by C if the "
      "grounding of C is implied by G. A SAT solver is used for ground reasoning.";
  _lookup.insert(&_globalSubsumption);
  _globalSubsumption.tag = TAG_INFERENCES;
  _globalSubsumption.addProblemConstraint(new HasNonUnits());
  _globalSubsumption.setRandomChoices({"off", "on"});

  // Unit propagation alone is fast but overlooks some implied clauses, while full lets the solver
  // search. The cheaper setting is still sound: an overlooked implication only leaves a clause
  // longer than it could be.
  _globalSubsumptionSatSolverPower = ChoiceOptionValue<GlobalSubsumptionSatSolverPower>(
      "global_subsumption_sat_solver_power", "gsssp", GlobalSubsumptionSatSolverPower::PROPAGATION_ONLY,
      {"propagation_only", "full"});
  _lookup.insert(&_globalSubsumptionSatSolverPower);
  _globalSubsumptionSatSolverPower.tag = TAG_INFERENCES;
  _globalSubsumptionSatSolverPower.reliesOn(_globalSubsumption.is(new Equal<bool>(true)));
  _globalSubsumptionSatSolverPower.setRandomChoices({"propagation_only", "full"});

  // The literals the solver reports as sufficient need not be a smallest set. Minimizing spends
  // further solver calls on trying to drop more of them, in return for shorter clauses.
  _globalSubsumptionExplicitMinim = ChoiceOptionValue<GlobalSubsumptionExplicitMinim>(
      "global_subsumption_explicit_minim", "gsem", GlobalSubsumptionExplicitMinim::RANDOMIZED,
      {"off", "on", "randomized"});
  _globalSubsumptionExplicitMinim.description = "Explicitly minimize the result of global sumsumption reduction.";
  _lookup.insert(&_globalSubsumptionExplicitMinim);
  _globalSubsumptionExplicitMinim.tag = TAG_INFERENCES;
  _globalSubsumptionExplicitMinim.reliesOn(_globalSubsumption.is(new Equal<bool>(true)));
  _globalSubsumptionExplicitMinim.setRandomChoices({"off", "on", "randomized"});

  _globalSubsumptionAvatarAssumptions = ChoiceOptionValue<GlobalSubsumptionAvatarAssumptions>(
      "global_subsumption_avatar_assumptions", "gsaa", GlobalSubsumptionAvatarAssumptions::OFF,
      {"off", "from_current", "full_model"});
  _globalSubsumptionAvatarAssumptions.description =
      "When running global subsumption and AVATAR at the same time we need to include information about the current "
      "AVATAR model. When this is off we ignore clauses with AVATAR assumptions for GS. When it is from_current we "
      "assume the assumptions in the current clause. When it is full_model we assume the full model from AVATAR. See "
      "paper Global Subsumption Revisited (Briefly).";
  _lookup.insert(&_globalSubsumptionAvatarAssumptions);
  _globalSubsumptionAvatarAssumptions.tag = TAG_INFERENCES;
  // The two dependencies are added one by one and both matter. Without global subsumption there is
  // no reduction to supply assumptions for, and without AVATAR the clauses carry none.
  _globalSubsumptionAvatarAssumptions.reliesOn(_globalSubsumption.is(new Equal<bool>(true)));
  _globalSubsumptionAvatarAssumptions.reliesOn(avatarOn());
  _globalSubsumptionAvatarAssumptions.setRandomChoices({"off", "from_current", "full_model"});
}

// instance generation
void Options::initInstGenOptions()
{
  _instGenBigRestartRatio = FloatOptionValue("inst_gen_big_restart_ratio", "igbrr", 0.0f);
  _instGenBigRestartRatio.description =
      "Determines how often a big restart (instance generation starts from input clauses) will be performed. Small "
      "restart means all clauses generated so far are processed again.";
  _lookup.insert(&_instGenBigRestartRatio);
  _instGenBigRestartRatio.tag = TAG_INSTANCE_GENERATION;
  // Both bounds are inclusive, because the value is a ratio from 0 to 1 and both ends are in use:
  // 0.0 is the default and 1.0 is among the random choices. The wrapper joins the two tests so
  // that a value like 1.2 fails even though it passes the first.
  _instGenBigRestartRatio.addConstraint(
      new OptionValueConstraintAndWrapper<float>(new GreaterThan<float>(0.0f, true), new LessThan<float>(1.0f, true)));
  _instGenBigRestartRatio.reliesOn(instGenOn());
  _instGenBigRestartRatio.setRandomChoices(
      {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"});

  _instGenPassiveReactivation = BoolOptionValue("inst_gen_passive_reactivation", "igpr", false);
  _instGenPassiveReactivation.description =
      "When the model describing the selection function changes some active clauses may become lazily deselected. If "
      "passive reaction is selected these clauses are added into the passive set before recomputing the next model, "
      "otherwise they are added back to active.";
  _lookup.insert(&_instGenPassiveReactivation);
  _instGenPassiveReactivation.tag = TAG_INSTANCE_GENERATION;
  _instGenPassiveReactivation.reliesOn(instGenOn());

  // The default is 1/1, that is, steps of both sorts in equal number; the last argument is the
  // character that separates the two numbers, as in the random choices below.
  _instGenResolutionRatio = RatioOptionValue("inst_gen_resolution_ratio", "igrr", 1, 1, '/');
  _instGenResolutionRatio.description =
      "Ratio of resolution and instantiation steps (applies only if inst_gen_with_resolution is on)";
  _lookup.insert(&_instGenResolutionRatio);
  _instGenResolutionRatio.tag = TAG_INSTANCE_GENERATION;
  _instGenResolutionRatio.reliesOn(instGenOn());
  // A ratio between resolution and instantiation only means something when both run. This names
  // _instGenWithResolution before that member is set up below, so the test must stay a condition
  // and not become a read of its present value.
  _instGenResolutionRatio.reliesOn(_instGenWithResolution.is(new Equal<bool>(true)));
  // The fifteen choices are powers of two placed evenly around 1/1, seven on either side, so a
  // draw from the list has no built-in leaning to resolution or to instantiation.
  _instGenResolutionRatio.setRandomChoices({"128/1", "64/1", "32/1", "16/1", "8/1", "4/1", "2/1", "1/1", "1/2", "1/4",
                                            "1/8", "1/16", "1/32", "1/64", "1/128"});

  _instGenRestartPeriod = IntOptionValue("inst_gen_restart_period", "igrp", 1000);
  _instGenRestartPeriod.description =
      "How many clauses are processed before restart. The size of the restart depends on inst_gen_big_restart_ratio.";
  _lookup.insert(&_instGenRestartPeriod);
  _instGenRestartPeriod.tag = TAG_INSTANCE_GENERATION;
  _instGenRestartPeriod.reliesOn(instGenOn());
  _instGenRestartPeriod.setRandomChoices({"100", "200", "400", "700", "1000", "1400", "2000", "4000"});

  // A quotient of 1.0 keeps the period constant. With a period of 1000 and a quotient of 1.1 the
  // restarts come after 1000, then 1100, then 1210 clauses, so later phases run longer between
  // restarts.
  _instGenRestartPeriodQuotient = FloatOptionValue("inst_gen_restart_period_quotient", "igrpq", 1.0f);
  _instGenRestartPeriodQuotient.description = "Restart period is multiplied by this number after each restart.";
  _lookup.insert(&_instGenRestartPeriodQuotient);
  _instGenRestartPeriodQuotient.tag = TAG_INSTANCE_GENERATION;
  // The bound is inclusive, which the default 1.0 needs. Anything smaller would shorten the period
  // at each restart until the search did little but restart.
  _instGenRestartPeriodQuotient.addConstraint(new GreaterThan<float>(1.0f, true));
  _instGenRestartPeriodQuotient.reliesOn(instGenOn());
  _instGenRestartPeriodQuotient.setRandomChoices({"1.0", "1.05", "1.1", "1.2", "1.3", "1.5", "2.0"});

  _instGenSelection = SelectionOptionValue("inst_gen_selection", "igs", 0);
  _instGenSelection.description = "Selection function for InstGen. This is applied *after* model-based selection is "
                                  "applied. For consistency the value 1011 is used to denote look-ahead selection.";
  _lookup.insert(&_instGenSelection);
  _instGenSelection.tag = TAG_INSTANCE_GENERATION;
  // The value 11 is refused outright, so look-ahead selection has to be asked for as 1011, the
  // number the description gives.
  _instGenSelection.addHardConstraint(new NotEqual<int>(11));
  _instGenSelection.reliesOn(instGenOn());

  _instGenWithResolution = BoolOptionValue("inst_gen_with_resolution", "igwr", false);
  _instGenWithResolution.description =
      "Performs instantiation together with resolution (global subsumption index is shared, also clauses generated by "
      "the resolution are added to the instance SAT problem)";
  _lookup.insert(&_instGenWithResolution);
  _instGenWithResolution.tag = TAG_INSTANCE_GENERATION;
  _instGenWithResolution.reliesOn(instGenOn());
  _instGenWithResolution.setRandomChoices({"on", "off"});

  // This gets the general tag and no dependency on one algorithm, because both instance generation
  // and AVATAR look up clause variants through such an index.
  _useHashingClauseVariantIndex = BoolOptionValue("use_hashing_clause_variant_index", "uhcvi", false);
  _useHashingClauseVariantIndex.description =
      "Use clause variant index based on hashing for clause variant detection (affects inst_gen and avatar).";
  _lookup.insert(&_useHashingClauseVariantIndex);
  _useHashingClauseVariantIndex.tag = TAG_OTHER;
  _useHashingClauseVariantIndex.setRandomChoices({"on", "off"});

  _nicenessOption =
      ChoiceOptionValue<Niceness>("niceness_option", "none", Niceness::NONE, {"average", "none", "sum", "top"});
  _lookup.insert(&_nicenessOption);
  _nicenessOption.tag = TAG_INSTANCE_GENERATION;
  _nicenessOption.experimental = true;
  _nicenessOption.reliesOn(instGenOn());
  // The option needs this one SAT solver besides instance generation; with another solver selected
  // the second dependency fails even if the first one holds.
  _nicenessOption.reliesOn(_satSolver.is(new Equal<SatSolver>(SatSolver::ZELMARN)));
  // None takes five of the eight entries, so an experimental setting is drawn in a minority of
  // cases.
  _nicenessOption.setRandomChoices({"none", "none", "none", "none", "none", "average", "sum", "top"});
}

// AVATAR
void Options::initAvatarOptions()
{
  _avatar = BoolOptionValue("avatar", "av", true);
  _avatar.description = "Use AVATAR splitting.";
  _lookup.insert(&_avatar);
  _avatar.tag = TAG_AVATAR;
  _avatar.setRandomChoices({"on", "off"});

  // Splitting at activation puts the work off until a clause is really picked, so clauses that are
  // deleted before that are never split. The drawback is that they wait in their long, unsplit
  // form.
  _splitAtActivation = BoolOptionValue("split_at_activation", "sac", false);
  _splitAtActivation.description = "Split a clause when it is activated, default is to split when it is processed";
  _lookup.insert(&_splitAtActivation);
  _splitAtActivation.tag = TAG_AVATAR;
  _splitAtActivation.reliesOn(avatarOn());
  _splitAtActivation.setRandomChoices({"on", "off"});

  // When the SAT model makes a ground component false, its negation is itself a ground clause and
  // can be asserted at once. The negation of a component with variables would need skolem
  // constants, which is why the choice is between ground and none.
  _avatarAddComplementary = ChoiceOptionValue<SplittingAddComplementary>(
      "avatar_add_complementary", "aac", SplittingAddComplementary::GROUND, {"ground", "none"});
  _lookup.insert(&_avatarAddComplementary);
  _avatarAddComplementary.tag = TAG_AVATAR;
  _avatarAddComplementary.reliesOn(avatarOn());
  _avatarAddComplementary.setRandomChoices({"ground", "none"});

  // The SAT solver sees components as plain names, so it may make a = b and b = c true and a = c
  // false together. Congruence closure spots such a clash and has the model corrected before the
  // first-order part works with it.
  _avatarCongruenceClosure = ChoiceOptionValue<SplittingCongruenceClosure>(
      "avatar_congruence_closure", "acc", SplittingCongruenceClosure::OFF, {"model", "off", "on"});
  _avatarCongruenceClosure.description =
      "Use a congruence closure decision procedure on top of the AVATAR SAT solver. This ensures that models produced "
      "by AVATAR satisfy the theory of uninterprted functions.";
  _lookup.insert(&_avatarCongruenceClosure);
  _avatarCongruenceClosure.tag = TAG_AVATAR;
  _avatarCongruenceClosure.reliesOn(avatarOn());
  _avatarCongruenceClosure.addProblemConstraint(new UsesEquality());
  _avatarCongruenceClosure.setRandomChoices({"model", "off", "on"});
  // Model is not combined with minimization over split clauses only. The default for minimization
  // is all, so switching this option to model alone passes; it fails only when sco has been chosen
  // as well.
  _avatarCongruenceClosure.addHardConstraint(
      If(new Equal<SplittingCongruenceClosure>(SplittingCongruenceClosure::MODEL))
          .then(_avatarMinimizeModel.is(new NotEqual<SplittingMinimizeModel>(SplittingMinimizeModel::SCO))));

  _ccUnsatCores =
      ChoiceOptionValue<CCUnsatCores>("cc_unsat_cores", "ccuc", CCUnsatCores::ALL, {"first", "small_ones", "all"});
  _lookup.insert(&_ccUnsatCores);
  _ccUnsatCores.tag = TAG_AVATAR;
  // Unsatisfiable cores come from the congruence closure, so the choice of which to use has no
  // effect while that is off. Both on and model satisfy the condition.
  _ccUnsatCores.reliesOn(
      _avatarCongruenceClosure.is(new NotEqual<SplittingCongruenceClosure>(SplittingCongruenceClosure::OFF)));
  _ccUnsatCores.setRandomChoices({"first", "small_ones", "all"});

  _avatarLiteralPolarityAdvice = ChoiceOptionValue<SplittingLiteralPolarityAdvice>(
      "avatar_literal_polarity_advice", "alpa", SplittingLiteralPolarityAdvice::NONE, {"false", "true", "none"});
  _avatarLiteralPolarityAdvice.description =
      "Override SAT-solver's default polarity/phase setting for variables abstracting clause components.";
  _lookup.insert(&_avatarLiteralPolarityAdvice);
  _avatarLiteralPolarityAdvice.tag = TAG_AVATAR;
  _avatarLiteralPolarityAdvice.reliesOn(avatarOn());

  // Take one SAT clause, 1 or 2, and a model with both true. One of them can become a don't-care
  // and the clause is still satisfied, so only one component has to be handed to the first-order
  // prover. Fewer asserted components mean fewer clauses to work on.
  _avatarMinimizeModel = ChoiceOptionValue<SplittingMinimizeModel>("avatar_minimize_model", "amm",
                                                                   SplittingMinimizeModel::ALL, {"off", "sco", "all"});
  _avatarMinimizeModel.description =
      "Minimize the SAT-solver model by replacing concrete values with don't-cares provided <all> the sat clauses (or "
      "only the split clauses with <sco>) remain provably satisfied by the partial model.";
  _lookup.insert(&_avatarMinimizeModel);
  _avatarMinimizeModel.tag = TAG_AVATAR;
  _avatarMinimizeModel.reliesOn(avatarOn());
  _avatarMinimizeModel.setRandomChoices({"off", "sco", "all"});

  _avatarEagerRemoval = BoolOptionValue("avatar_eager_removal", "aer", true);
  _avatarEagerRemoval.description =
      "If a component was in the model and then becomes 'don't care' eagerly remove that component from the "
      "first-order solver. Note: only has any impact when smm is used.";
  _lookup.insert(&_avatarEagerRemoval);
  _avatarEagerRemoval.tag = TAG_AVATAR;
  _avatarEagerRemoval.reliesOn(avatarOn());
  // Don't-cares arise only from model minimization, so with off there would be nothing to remove
  // eagerly. The test asks for all exactly, which shuts out sco too.
  _avatarEagerRemoval.reliesOn(_avatarMinimizeModel.is(new Equal<SplittingMinimizeModel>(SplittingMinimizeModel::ALL)));
  _avatarEagerRemoval.setRandomChoices({"on", "off"});

  _avatarFastRestart = BoolOptionValue("avatar_fast_restart", "afr", false);
  _lookup.insert(&_avatarFastRestart);
  _avatarFastRestart.tag = TAG_AVATAR;
  _avatarFastRestart.reliesOn(avatarOn());
  _avatarFastRestart.setRandomChoices({"on", "off"});

  _avatarBufferedSolver = BoolOptionValue("avatar_buffered_solver", "abs", false);
  _avatarBufferedSolver.description = "Added buffering funcitonality to the SAT solver used in AVATAR.";
  _lookup.insert(&_avatarBufferedSolver);
  _avatarBufferedSolver.tag = TAG_AVATAR;
  _avatarBufferedSolver.reliesOn(avatarOn());
  _avatarBufferedSolver.setRandomChoices({"on", "off"});

  _avatarDeleteDeactivated = ChoiceOptionValue<SplittingDeleteDeactivated>(
      "avatar_delete_deactivated", "add", SplittingDeleteDeactivated::ON, {"on", "large", "off"});
  _lookup.insert(&_avatarDeleteDeactivated);
  _avatarDeleteDeactivated.tag = TAG_AVATAR;
  _avatarDeleteDeactivated.reliesOn(avatarOn());
  _avatarDeleteDeactivated.setRandomChoices({"on", "large", "off"});

  // The count starts over from an empty clause, so flushing only happens when the search seems
  // stuck. Zero switches it off for good, since multiplying it by the quotient still gives 0.
  _avatarFlushPeriod = UnsignedOptionValue("avatar_flush_period", "afp", 0u);
  _avatarFlushPeriod.description =
      "after given number of generated clauses without deriving an empty clause, the splitting component selection is "
      "shuffled. If equal to zero, shuffling is never performed.";
  _lookup.insert(&_avatarFlushPeriod);
  _avatarFlushPeriod.tag = TAG_AVATAR;
  _avatarFlushPeriod.reliesOn(avatarOn());
  _avatarFlushPeriod.setRandomChoices({"0", "1000", "4000", "10000", "40000", "100000"});

  // Starting from a period of 1000, the default quotient gives flushes after 1000, 1500 and 2250
  // clauses, so each selection gets more time than the last.
  _avatarFlushQuotient = FloatOptionValue("avatar_flush_quotient", "afq", 1.5f);
  _avatarFlushQuotient.description = "after each flush, the avatar_flush_period is multiplied by the quotient";
  _lookup.insert(&_avatarFlushQuotient);
  _avatarFlushQuotient.tag = TAG_AVATAR;
  // With 1.0 allowed, the period can be kept constant. A smaller factor would make the flushes
  // come ever closer together.
  _avatarFlushQuotient.addConstraint(new GreaterThan<float>(1.0f, true));
  _avatarFlushQuotient.reliesOn(avatarOn());
  _avatarFlushQuotient.setRandomChoices({"1.0", "1.1", "1.2", "1.4", "2.0"});

  // The modes differ when a nonsplittable clause has no name yet. For one that depends on
  // components, all and all_dependent both introduce a name and known doesn't. For one with no
  // dependencies, only all does.
  _avatarNonsplittableComponents = ChoiceOptionValue<SplittingNonsplittableComponents>(
      "avatar_nonsplittable_components", "anc", SplittingNonsplittableComponents::KNOWN,
      {"all", "all_dependent", "known", "none"});
  _avatarNonsplittableComponents.description =
      "Decide what to do with a nonsplittable component:\n"
      "  -known: SAT clauses will be learnt from non-splittable clauses that have corresponding components (if there "
      "is a component C with name SAT l, clause C | {l1,..ln} will give SAT clause ~l1 \\/ … \\/ ~ln \\/ l). When we "
      "add the sat clause, we discard the original FO clause C | {l1,..ln} and let the component selection update "
      "model, possibly adding the component clause C | {l}.\n"
      "  -all: like known, except when we see a non-splittable clause that doesn't have a name, we introduce the name "
      "for it.\n"
      "  -all_dependent: like all, but we don't introduce names for non-splittable clauses that don't depend on any "
      "components";
  _lookup.insert(&_avatarNonsplittableComponents);
  _avatarNonsplittableComponents.tag = TAG_AVATAR;
  _avatarNonsplittableComponents.reliesOn(avatarOn());
  _avatarNonsplittableComponents.setRandomChoices({"all", "all_dependent", "known", "none"});

  _nonliteralsInClauseWeight = BoolOptionValue("nonliterals_in_clause_weight", "nicw", false);
  _nonliteralsInClauseWeight.description =
      "Non-literal parts of clauses (such as its split history) will also contribute to the weight";
  _lookup.insert(&_nonliteralsInClauseWeight);
  _nonliteralsInClauseWeight.tag = TAG_AVATAR;
  // The extra weight comes from a clause's split history, so both AVATAR and a saturation
  // algorithm other than instance generation are required. The two conditions are registered
  // separately, and a failure of either breaks the dependency.
  _nonliteralsInClauseWeight.reliesOn(
      _saturationAlgorithm.is(new NotEqual<SaturationAlgorithm>(SaturationAlgorithm::INST_GEN)));
  _nonliteralsInClauseWeight.reliesOn(_avatar.is(new NotEqual<bool>(false)));
  // A unit clause has nothing to split, so a problem of units only gives no split history that
  // could add to a weight.
  _nonliteralsInClauseWeight.addProblemConstraint(new HasNonUnits());
  _nonliteralsInClauseWeight.setRandomChoices({"on", "off"});
}

} // namespace Shell
