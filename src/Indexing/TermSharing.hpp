/*
 * TermSharing: the hash-consing table that makes every term and literal
 * unique, so that pointer equality is term equality.
 */
#ifndef INDEXING_TERMSHARING_HPP
#define INDEXING_TERMSHARING_HPP

namespace Indexing {

class TermSharing {
public:
  TermSharing();
  ~TermSharing();
};

} // namespace Indexing

#endif
