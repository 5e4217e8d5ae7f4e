#include "framework/services/rating_service.h"

#include "framework/core/data_service.h"

namespace VelmoraGames {

void RatingService::EachFrame() {
    if (isRatingAvailable && !dataService->GetIsRateMeSent()) dataService->SetIsRateMeSent(true);
}

}  // namespace VelmoraGames
