#include "Saturation/SaturationAlgorithm.hpp"

#include <utility>

namespace Saturation {

SaturationAlgorithm* SaturationAlgorithm::s_instance = nullptr;

SaturationAlgorithm::SaturationAlgorithm(const Shell::Options& opt, Lib::SmartPtr<Kernel::Ordering> ordering,
                                         ClauseContainer* generating)
    : _opt(opt), _ordering(std::move(ordering)), _generatingContainer(generating), _passiveContainer(nullptr)
{
}

SaturationAlgorithm::~SaturationAlgorithm() = default;

void SaturationAlgorithm::initIndexManager(Indexing::IndexManager* provided)
{
  if (provided == nullptr) {
    _imgr = Lib::SmartPtr<Indexing::IndexManager>(new Indexing::IndexManager(this));
    return;
  }
  _imgr = Lib::SmartPtr<Indexing::IndexManager>(provided, Lib::SmartPtr<Indexing::IndexManager>::NonOwning());
  provided->setSaturationAlgorithm(this);
}

} // namespace Saturation
