/*
 * Preprocess: turns a parsed problem into the clause set proof search
 * starts from, by every preprocessing step in one fixed order, each run
 * only when its option, the problem's cached facts or an earlier step call
 * for it. It works in place: list cells are rewritten, units that change
 * are replaced (never modified), and the problem's cached facts are kept in
 * step with what was done.
 *
 * The classic road: rectify, simplify $true/$false and flatten; ENNF and
 * flatten; name large subformulas; NNF, flatten and Skolemise; clausify.
 * Steps of subsystems this build lacks stay off; an option that explicitly
 * asks for one of them is a user error.
 *
 * With the clausify flag off (the preprocess modes) the pipeline stops
 * before clausification, still simplifying when the keep-simplifying flag
 * is on.
 */
#ifndef SHELL_PREPROCESS_HPP
#define SHELL_PREPROCESS_HPP

namespace Kernel {
class Problem;
class Unit;
} // namespace Kernel

namespace Shell {

class Options;

class Preprocess {
public:
  explicit Preprocess(const Options& options, bool clausify = true, bool stillSimplify = false)
      : _options(options), _clausify(clausify), _stillSimplify(stillSimplify)
  {
  }

  // ---- the whole pipeline
  void preprocess(Kernel::Problem& prb);

  // ---- its stages, each over every formula unit
  // rectification, $true/$false simplification and flattening
  void preprocess1(Kernel::Problem& prb);
  // ENNF and flattening
  void preprocess2(Kernel::Problem& prb);
  // definitional naming, definitions spliced in before their unit
  void naming(Kernel::Problem& prb);
  // NNF, flattening and Skolemisation
  void preprocess3(Kernel::Problem& prb);
  Kernel::Unit* preprocess3(Kernel::Unit* u);
  // the classic clausifier
  void clausify(Kernel::Problem& prb);
  void newCnf(Kernel::Problem& prb);

private:
  const Options& _options;
  bool _clausify;      // false: formulas stay formulas
  bool _stillSimplify; // with _clausify off: whether preprocess1 still runs
};

} // namespace Shell

#endif
