/*
 * CLTBMode: the large-theory batch mode. A batch file names shared axiom
 * files, problems with the files that receive their results, and time
 * limits; it may hold several batches. Each problem is solved in a child
 * process of its own (CLTBProblem) under an equal share of the batch's time
 * left; the driver prints one SZS status line for it from the child's exit
 * status.
 */
#ifndef CASC_CLTBMODE_HPP
#define CASC_CLTBMODE_HPP

#include <sys/types.h>

#include <functional>
#include <iosfwd>
#include <memory>
#include <utility>
#include <vector>

#include "Runtime/DHMap.hpp"
#include "Runtime/InputFile.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Set.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"

namespace Kernel {
class Problem;
}

namespace CASC {

enum class Category : int { HH4 = 0, ISA = 1, HLL = 2, MZR = 3, OTHER = 4 };

// What one batch of a file names to read and to write, as far as a quiet
// read of its lines gets: a malformed batch up to its fault, a batch cut
// off up to the file's end.
struct BatchLines {
  int firstLine = 1; // in the file
  Lib::Stack<Lib::vstring> axiomFiles; // the include lines' names, the last first
  Lib::Stack<std::pair<Lib::vstring, Lib::vstring>> problems; // (problem file, output file)
};
// Every batch of a file, in file order.
using BatchFileLines = std::vector<BatchLines>;

class CLTBMode {
public:
  CLTBMode();
  ~CLTBMode();
  CLTBMode(const CLTBMode&) = delete;
  CLTBMode& operator=(const CLTBMode&) = delete;

  // ---- the run
  static void perform();
  void solveBatch(std::istream& in, bool first, const Lib::vstring& batchDirectory);

  // ---- reading a batch
  // Reads the batch file to its end, cuts it into its batches, each ended
  // by its "% SZS end BatchProblems" line, and hands each to solve with
  // whether it is the first of the file, the number of its first line and
  // the lines of every batch of the file: before the first batch runs, an
  // output of one batch can be checked against what the later ones read.
  // A line may end in CR LF. What follows the last batch is ignored when it
  // begins none (only blank and comment lines); a file without a batch, or
  // one that ends inside a batch, is a user error naming the line missing
  // and where, raised once the whole batches before it have run: a batch
  // cut off must not pass for one without problems. A run that lost a
  // result ends with the status of output that could not be written.
  using BatchSolver = std::function<void(std::istream&, bool, int, const BatchFileLines&)>;
  static void forEachBatch(std::istream& in, const Lib::vstring& fileName, const BatchSolver& solve);
  // Returns the batch deadline in elapsed milliseconds. quiet leaves the
  // run as it was (no "read category" line, no option set): the reader
  // then only fills this object.
  int readInput(std::istream& in, bool first, bool quiet = false);
  // The names this batch reads and writes, as readInput stored them.
  BatchLines lines() const;
  // From the batch deadline on, no write of this process waits long for a
  // reader: the batch ends at its overall limit whatever its reader does.
  static void boundWritesBy(int deadline);
  void loadIncludes();
  // loadIncludes, where a read blocked on a FIFO ends at the batch's
  // deadline (elapsed ms): false when it did, and nothing was loaded.
  bool loadIncludesBy(int deadline);
  // From now on in this process, a read blocked on a FIFO or a terminal
  // throws Lib::TimeLimitExceededException at deadline (elapsed ms), and
  // one of the batch process ends at a stop request; -1 lets it wait.
  static void boundReadsBy(int deadline);
  // When the batch kills a problem process that ends at terminationTime,
  // started at now, in a batch that ends at deadline: a while later, for
  // a process stuck where it cannot watch its own time (parsing a huge
  // file), but no later than a slice's grace past the batch's end.
  static int problemKillTime(int terminationTime, int now, int deadline);
  // The output files must not meet one another or a file the batch reads:
  // the batch file, its axiom files, the problems, and the files these
  // include as their readers look for them, wherever an output could be
  // read in their place (found by Parse::IncludeFinder, without parsing).
  // A proof written there would destroy it; two paths to one file are one
  // file. The same holds against every other batch of _fileLines, earlier
  // or later, and, with training, against the training problems (and
  // their includes) and their folder, which a later batch trains on anew.
  // Each output must also be writable: its folder exists and takes new
  // files, and what stands at its name, if anything, is a regular file or
  // a link (a device, FIFO or socket is never replaced). Throws the batch's
  // format error, naming the reader and the path it reads.
  void checkOutputPaths(const Lib::vstring& batchDirectory, bool training = false) const;

  // The path of the problem file and of its output file as the batch run
  // uses them.
  static Lib::vstring problemPath(const Lib::vstring& batchDirectory, const Lib::vstring& problemFile);
  static Lib::vstring outputPath(const Lib::vstring& outputFile);
  static Category categoryOf(const Lib::vstring& division);

  // ---- learning from the proofs written so far (ltb_learning not off)
  // The names of the axioms a solution file used, as the files of the
  // problem named them where the proof kept their file sources, join the
  // learned formulas; biased learning counts how often each was used.
  void learnFromSolutionFile(const Lib::vstring& solutionFile);

  // Both batch modes' start: the input file named on the command line is
  // opened as the batch file (a user error when there is none or it cannot
  // be read), batchDirectory is its folder, settings of the schedules that
  // this build lacks only warn, and the stop signals are caught. Standard
  // output reports its first failed write with the reason at once.
  static std::unique_ptr<Lib::InputFile> openBatchFile(Lib::vstring& batchDirectory);

  // Waits for the problem process child (forked by forkBatchProblem),
  // acting on a stop request, and kills it at killAt (elapsed ms): a process
  // stuck where it cannot watch its own deadline must not hold up the batch.
  // Then waits until no slice of it is left (endProblemProcesses). Returns its
  // wait status, -1 when it was killed. whileWaiting, if given, runs before
  // every wait of at most pollMs and once the child has gone.
  static int waitForProblemProcess(pid_t child, int killAt, unsigned pollMs,
                                   const std::function<void()>& whileWaiting = nullptr);
  // Returns once no process of the problem is left, each reaped. They are
  // this process's descendants in its session (it solves one problem at a
  // time, and it is their subreaper), and they stay in its process group,
  // so that a stop of the batch (SIGSTOP to the group, Ctrl-Z) stops them
  // too. The slices of a problem process that died first (an out-of-memory
  // kill) come to this process and may still write a result: they end on
  // their own (the death of their parent ends all but one that writes), or
  // by SIGKILL at killAt. signal, unless 0, goes to them all first. Only
  // then can the problem's outcome be read from its file. child is the
  // problem process while it is not reaped, else 0.
  static void endProblemProcesses(pid_t child, int signal, int killAt,
                                  const std::function<void()>& whileWaiting = nullptr);

  // ---- a stop asked for from outside (SIGTERM, SIGINT)
  // The batch process catches it and acts between its waits.
  static void catchStopSignals();
  // A problem process reacts to the signals as every other process does,
  // but for SIGINT, which it ignores: the driver takes the one its group
  // gets at Ctrl-C.
  static void restoreSystemHandlers();
  // After a stop request: the problem process child (if any) and its slices
  // are ended through SIGHUP, as on their parent's death, so that they give
  // back their semaphore sets; then the signal ends this process.
  static void stopIfAsked(pid_t child);

  // Solves one problem of a batch in a child running body, waited for as
  // waitForProblemProcess does until killAt, and prints its one status line.
  // Without a body (the batch's time ran out before its problems could be
  // read) the problem is a Timeout and no child is forked.
  // The output file holds this run's outcome: an earlier run's file goes
  // first, and a problem without a written result gets its status line
  // there. A result that could not be written is the problem's outcome
  // (Error), and the run's exit status says so. Returns the child's status.
  // A file another process put at out meanwhile is no outcome of the
  // problem: it is replaced by the status line. ownResult, if given, says
  // whether out holds a result the problem's slices wrote.
  static int solveProblem(const Lib::vstring& path, const Lib::vstring& out, int terminationTime, int killAt,
                          unsigned pollMs, const std::function<void()>& body,
                          const std::function<void()>& whileWaiting = nullptr, bool* ownResult = nullptr);

  // ---- the line prefix "% (pid,seconds) "
  static std::ostream& lineOutput();
  static std::ostream& coutLineOutput();

  // ---- what the readers store
  Category _category;
  Lib::vstring _trainingDirectory;
  int _problemTimeLimit; // ms; -1 not given, 0 none
  bool _questionAnswering;
  int _startTime; // elapsed ms at the start of the batch
  int _firstLine; // the number of the batch's first line in its file
  const BatchFileLines* _fileLines; // every batch of the file, this one too; null for a batch alone
  Lib::List<Lib::vstring>* _theoryIncludes; // last include line first
  Lib::Stack<std::pair<Lib::vstring, Lib::vstring>> _problemFiles;
  Kernel::Problem* _baseProblem; // owned

  // ---- what learnFromSolutionFile gathered in this batch
  Lib::Set<Lib::vstring> _learnedFormulas;
  Lib::DHMap<Lib::vstring, unsigned> _learnedFormulasCount; // only while biased
  unsigned _learnedFormulasMaxCount; // the largest count so far
  bool _biasedLearning;
};

} // namespace CASC

#endif
