/*
 * Once a rating is available, sets the data service's rate-me flag unless it is already set.
 */
#include "framework/services/rating_service.h"

#include "framework/core/data_service.h"

namespace VelmoraGames {

void RatingService::EachFrame() {
    if (!isRatingAvailable) return;
    DataService* data = dataService.Get();
    if (data != nullptr && !data->GetIsRateMeSent()) data->SetIsRateMeSent(true);
}

}  // namespace VelmoraGames
