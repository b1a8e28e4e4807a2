/*
 * CodeTree: the engine shared by the term code tree and the clause code
 * tree. Each stored item is compiled into a straight run of instructions
 * that checks, symbol by symbol in pre-order, whether a query flat term is
 * an instance of the item; the runs of all items are merged into one tree of
 * code blocks, sharing common prefixes and branching through alternative
 * links. An interpreter with an explicit backtrack stack runs the tree over
 * a query and stops at each success.
 *
 * What a reader must know: every block is the tail of one item's code and
 * ends with its only Outcome instruction, and every block or search
 * structure is reached by exactly one link (the entry, one alternative
 * field, or one search-structure slot), so the code is a tree and removal
 * can free a block by relinking its one parent. Long chains of functor
 * checks at one branching point become sorted tables searched by bisection.
 *
 * Clause code adds per-literal records (ILStruct, MatchInfo, LitInfo) whose
 * per-query state is told apart from earlier queries by the tree's time
 * stamp instead of being cleared.
 */
#ifndef INDEXING_CODETREE_HPP
#define INDEXING_CODETREE_HPP

#include <cstddef>
#include <cstdint>

#include "Kernel/Clause.hpp"
#include "Kernel/FlatTerm.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Stack.hpp"

namespace Indexing {

class CodeTree {
public:
  USE_ALLOCATOR(CodeTree)

  // ---- instructions
  enum InstructionTag : unsigned {
    Outcome = 0,         // a success (the stored result) or a fail (0)
    GroundTermCheck = 1, // a shared ground term with bit 0 set
    LitEnd = 2,          // an ILStruct* with bit 1 set
    TermOp = 3,          // a 32-bit word: tag, suffix, 28-bit argument
  };
  enum InstructionSuffix : unsigned {
    CheckFunctor = 0,    // argument: a functor, or a literal's code header
    AssignVariable = 1,  // argument: a variable slot
    CheckVariable = 2,   // argument: a variable slot
    SearchStructure = 3, // the head of a search structure
  };

  struct ILStruct;
  struct SearchStruct;

  class CodeOp {
  public:
    CodeOp() : _word(0), _alternative(nullptr) {}

    static CodeOp getSuccess(void* result);
    static CodeOp getLitEnd(ILStruct* ils);
    static CodeOp getTermOp(InstructionSuffix suffix, unsigned argument);
    static CodeOp getGroundTermCheck(const Kernel::Term* t);

    // Tags agree and so do the words (literal ends: their ILStructs).
    bool equalsForOpMatching(const CodeOp& o) const;

    // ---- kind
    InstructionTag tag() const { return static_cast<InstructionTag>(_word & 3); }
    InstructionSuffix suffix() const { return static_cast<InstructionSuffix>((static_cast<uint32_t>(_word) >> 2) & 3); }
    bool isOutcome() const { return tag() == Outcome; }
    bool isSuccess() const { return tag() == Outcome && _word != 0; }
    bool isFail() const { return _word == 0; }
    bool isLitEnd() const { return tag() == LitEnd; }
    bool isGroundTermCheck() const { return tag() == GroundTermCheck; }
    bool isTermOp(InstructionSuffix s) const { return tag() == TermOp && suffix() == s; }
    bool isCheckFun() const { return isTermOp(CheckFunctor); }
    bool isAssignVar() const { return isTermOp(AssignVariable); }
    bool isCheckVar() const { return isTermOp(CheckVariable); }
    bool isSearchStruct() const { return isTermOp(SearchStructure); }

    // ---- content
    unsigned arg() const { return static_cast<uint32_t>(_word) >> 4; }
    template <class T>
    T* getSuccessResult() const { return reinterpret_cast<T*>(_word); }
    ILStruct* getILS() const { return reinterpret_cast<ILStruct*>(_word & ~static_cast<uintptr_t>(2)); }
    Kernel::Term* getTargetTerm() const { return reinterpret_cast<Kernel::Term*>(_word & ~static_cast<uintptr_t>(1)); }
    // The structure this head instruction begins.
    SearchStruct* getSearchStruct();
    uintptr_t word() const { return _word; }

    // ---- changing
    void makeFail() { _word = 0; }
    CodeOp* alternative() const { return _alternative; }
    CodeOp*& alternativeRef() { return _alternative; }
    void setAlternative(CodeOp* op) { _alternative = op; }

  private:
    friend struct SearchStruct;
    uintptr_t _word;
    CodeOp* _alternative; // first instruction of a block or a search structure, or null
  };
  using CodeStack = Lib::Stack<CodeOp>;

  // One allocation: the length, then the instructions. A block holds
  // exactly one Outcome, its last instruction.
  struct CodeBlock {
    uint64_t length;
    CodeOp ops[1]; // really length instructions

    static CodeBlock* allocate(size_t n);
    void deallocate();
  };

  // ---- search structures
  struct SearchStruct {
    enum Kind : unsigned { ByFunctor = 0, ByGroundTerm = 1 };

    explicit SearchStruct(Kind k);
    // null unless e is a Functor entry; the slot may hold null (removed code)
    CodeOp* getTargetOp(const Kernel::FlatTerm::Entry* e);
    // False when inserted is not a check of this kind; otherwise the slot
    // its target would go in.
    bool getTargetOpPtr(const CodeOp& inserted, CodeOp**& slot);
    void destroy();

    CodeOp landingOp; // the head instruction; its alternative is used like any other
    Kind kind;
  };
  struct FixedSearchStruct : public SearchStruct {
    FixedSearchStruct(Kind k, size_t count);
    size_t count;
    CodeOp** targets; // count entries; null where the code was removed
  };
  struct FnSearchStruct : public FixedSearchStruct {
    USE_ALLOCATOR(FnSearchStruct)
    explicit FnSearchStruct(size_t count);
    ~FnSearchStruct();
    CodeOp*& targetOp(unsigned functor);
    unsigned* keys; // ascending
  };
  struct GroundTermSearchStruct : public FixedSearchStruct {
    USE_ALLOCATOR(GroundTermSearchStruct)
    explicit GroundTermSearchStruct(size_t count);
    ~GroundTermSearchStruct();
    CodeOp*& targetOp(const Kernel::Term* t);
    Kernel::Term** keys; // ascending by address
  };

  // ---- per-literal records of clause code
  struct MatchInfo;

  // Carried by the literal end that closes a stored literal's code.
  struct ILStruct {
    USE_ALLOCATOR(ILStruct)

    ILStruct(const Kernel::Literal* lit, unsigned varCount, Lib::Stack<unsigned>& globals);
    ~ILStruct();
    ILStruct(const ILStruct&) = delete;
    ILStruct& operator=(const ILStruct&) = delete;

    void putIntoSequence(ILStruct* prev);
    bool equalsForOpMatching(const ILStruct& o) const;
    // Clears the per-query fields when they belong to an earlier stamp.
    void ensureFreshness(unsigned treeStamp);
    void addMatch(unsigned litInfoIndex, Lib::DArray<Kernel::TermList>& bindings);
    void deleteMatch(unsigned i);
    MatchInfo*& getMatch(unsigned i) { return matches[i]; }

    // ---- place in the stored clause
    unsigned seqIndex;
    ILStruct* prev;
    // ---- the literal's variables
    unsigned twoVarEq : 1;
    unsigned twoVarEqSort : 31;
    unsigned varCount;
    unsigned* globalVars;       // clause-wide index of each local slot
    unsigned* sortedGlobalVars; // the same, ascending
    unsigned* sortedPos;        // position of globalVars[j] in sortedGlobalVars
    // ---- per-query state, valid while stamp is the tree's time stamp
    unsigned stamp;
    unsigned matchCount;
    bool entered;     // the continuation after this literal end was entered
    bool closed;      // ... and fully explored; no more matches are recorded
    bool allOpposite; // the first match came from an opposite literal info
    Lib::DArray<MatchInfo*> matches; // objects kept and reused across queries
  };

  // One recorded match: the bindings in the order of sortedGlobalVars.
  struct MatchInfo {
    static MatchInfo* alloc(unsigned varCount);
    void destroy(unsigned varCount);
    void init(ILStruct* ils, unsigned litInfoIndex, Lib::DArray<Kernel::TermList>& bindings);

    unsigned litInfoIndex;
    Kernel::TermList bindings[1]; // really varCount (at least one slot)
  };

  // One query literal in flat form; owns its flat term.
  struct LitInfo {
    LitInfo() : litInfoIndex(0), clausePos(0), flatTerm(nullptr), opposite(false) {}
    LitInfo(Kernel::Clause* cl, unsigned i);
    void dispose();
    static LitInfo getReversed(const LitInfo& li);
    static LitInfo getOpposite(const LitInfo& li);

    unsigned litInfoIndex;
    unsigned clausePos;
    Kernel::FlatTerm* flatTerm;
    bool opposite; // the flat term has the literal's polarity flipped
  };

  // ---- compilation
  struct CompileContext {
    void init();
    void nextLit();
    // Raises the tree's maxVarCount unless the compilation is discarded.
    void deinit(CodeTree* tree, bool discarded = false);

    unsigned nextLocalVar;
    unsigned nextGlobalVar;
    Lib::DHMap<unsigned, unsigned> localVarMap;  // variable -> local slot
    Lib::DHMap<unsigned, unsigned> clauseVarMap; // variable -> clause-wide index
  };

  // ---- the matching interpreter
  struct BacktrackPoint {
    BacktrackPoint() : termPos(0), op(nullptr) {}
    BacktrackPoint(size_t tp, CodeOp* o) : termPos(tp), op(o) {}
    size_t termPos;
    CodeOp* op;
  };

  class Matcher {
  public:
    void init(CodeTree* tree, CodeOp* entry);
    bool execute();
    bool backtrack();
    bool prepareLiteral();

    CodeOp* curOp = nullptr;
    size_t termPos = 0;
    Kernel::FlatTerm* flatTerm = nullptr;
    Lib::DArray<Kernel::TermList> bindings; // one per variable slot
    bool fresh = false;
    bool matched = false;
    Lib::Stack<BacktrackPoint> backtrackStack{8};
    CodeOp* entryOp = nullptr;
    CodeTree* tree = nullptr;
    LitInfo* litInfos = nullptr;
    size_t litInfoCount = 0;
    size_t curLitInfo = 0;

  private:
    bool doCheckGroundTerm();
    bool doCheckFun();
    void doAssignVar();
    bool doCheckVar();
  };

  // Stops only at code of exactly the item's shape (variables meet
  // variables), recording the blocks of the path for optimizeMemoryAfterRemoval.
  class RemovingMatcher {
  public:
    void init(CodeOp* entry, LitInfo* infos, size_t count, CodeTree* tree, Lib::Stack<CodeOp*>* firstsInBlocks);
    bool next();
    bool backtrack();
    bool prepareLiteral();

    struct RemovingBacktrackPoint {
      RemovingBacktrackPoint() : termPos(0), op(nullptr), blockDepth(0) {}
      RemovingBacktrackPoint(size_t tp, CodeOp* o, size_t d) : termPos(tp), op(o), blockDepth(d) {}
      size_t termPos;
      CodeOp* op;
      size_t blockDepth; // size of firstsInBlocks when pushed
    };

    CodeOp* curOp = nullptr;
    size_t termPos = 0;
    Kernel::FlatTerm* flatTerm = nullptr;
    bool fresh = false;
    LitInfo* litInfos = nullptr;
    size_t litInfoCount = 0;
    size_t curLitInfo = 0;
    CodeOp* entryOp = nullptr;
    CodeTree* tree = nullptr;
    Lib::DArray<unsigned> varBindings; // item variable bound to each slot
    Lib::Stack<RemovingBacktrackPoint> backtrackStack;
    Lib::Stack<CodeOp*>* firstsInBlocks = nullptr; // the caller's
    size_t baseDepth = 0;
    bool clauseMode = false;
  };

  // ---- the tree
  CodeTree();
  ~CodeTree();
  CodeTree(const CodeTree&) = delete;
  CodeTree& operator=(const CodeTree&) = delete;

  static void compileTerm(const Kernel::Term* t, CodeStack& code, CompileContext& cctx, bool addLitEnd);
  // Merges one item's code (ending with its success); leaves code empty.
  void incorporate(CodeStack& code);
  static CodeBlock* buildBlock(CodeStack& code, size_t n, ILStruct* prev);
  void compressCheckOps(CodeOp* chainStart, SearchStruct::Kind kind);
  // Frees the code that the fail op (just made from a success) leaves dead.
  void optimizeMemoryAfterRemoval(Lib::Stack<CodeOp*>* firstsInBlocks, CodeOp* op);

  void incTimeStamp();
  static CodeBlock* firstOpToCodeBlock(CodeOp* op);

  bool isEmpty() const { return entryBlock == nullptr; }
  CodeOp* getEntryPoint() const { return isEmpty() ? nullptr : &entryBlock->ops[0]; }

  // ---- state
  // Called for every instruction of every block the destructor frees; set
  // by the subclass to free what its instructions own. May be null.
  void (*destroyHook)(CodeOp* op);
  // Clause mode: removal frees the ILStructs of freed literal ends, and the
  // removal interpreter stops only at literal ends.
  bool isClauseTree;
  // Query counter of the clause tree; the per-query state of a literal end
  // is valid while its stamp equals this.
  unsigned timeStamp;
  unsigned maxVarCount;  // variable slots a matcher provides; at least 1, only grows
  CodeBlock* entryBlock; // where matching starts; null while empty; never a search structure

private:
  void freeBlock(CodeBlock* block);
};

} // namespace Indexing

#endif
