#pragma once

#include "framework/core/base_service.h"

namespace VelmoraGames {

class DataService;

/// Notes for good that a rating has become available. No review dialog is connected.
class RatingService final : public BaseService<RatingService> {
public:
    void Review() {}

    bool isRatingAvailable = false;

private:
    void EachFrame() override;

    CachedService<DataService> dataService;
};

}  // namespace VelmoraGames
