/*
 * What the retrieval iterators of a substitution tree yield: the entry with
 * its substitution, and the unification constraints the match rests on.
 * Both pointers are empty when no substitutions are asked for; the
 * constraints are empty but for unification with abstraction.
 */
#ifndef INDEXING_SUBSTITUTIONTREEQUERYRESULT_HPP
#define INDEXING_SUBSTITUTIONTREEQUERYRESULT_HPP

#include <utility>

#include "Indexing/ResultSubstitution.hpp"
#include "Indexing/SLQueryResult.hpp"
#include "Indexing/SubstitutionTree.hpp"

namespace Indexing {

using SubstitutionTreeQueryResult =
    std::pair<std::pair<SubstitutionTree::LeafData*, ResultSubstitutionSP>, UnificationConstraintStackSP>;

} // namespace Indexing

#endif
