/*
 * IndexHost: what the index manager reads of the algorithm whose indices it
 * builds: the ordering and options an index is made with, and the two
 * containers an index listens to. The saturation algorithm implements it;
 * the manager asks only when it builds an index, so the calls are virtual.
 */
#ifndef INDEXING_INDEXHOST_HPP
#define INDEXING_INDEXHOST_HPP

namespace Kernel {
class Ordering;
}
namespace Shell {
class Options;
}
namespace Saturation {
class ClauseContainer;
}

namespace Indexing {

class IndexHost {
public:
  virtual Kernel::Ordering& getOrdering() const = 0;
  virtual const Shell::Options& getOptions() const = 0;
  // The containers a generating and a simplifying index attach to.
  virtual Saturation::ClauseContainer* getGeneratingClauseContainer() = 0;
  virtual Saturation::ClauseContainer* getSimplifyingClauseContainer() = 0;

  virtual ~IndexHost() = default;
};

} // namespace Indexing

#endif
