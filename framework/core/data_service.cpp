/*
 * Reads and writes two flags in the save store, without a copy in memory.
 */
#include "framework/core/data_service.h"

#include "framework/core/save_service.h"

namespace VelmoraGames {

namespace {

// Part of the stored key, so a changed name would no longer find values already saved.
constexpr const char* kIsNewUser = ".IsNewUser";
constexpr const char* kIsRateMeSent = ".IsRateMeSent";

}  // namespace

bool DataService::GetIsNewUser() const {
    // A store without this entry means a new user, until `GameService::StartGame` writes false.
    return SaveService::Get(SaveKeyPrefix() + kIsNewUser, true);
}

void DataService::SetIsNewUser(bool isNewUser) {
    SaveService::Set(SaveKeyPrefix() + kIsNewUser, isNewUser);
}

bool DataService::GetIsRateMeSent() const {
    return SaveService::Get(SaveKeyPrefix() + kIsRateMeSent, false);
}

void DataService::SetIsRateMeSent(bool isSent) {
    SaveService::Set(SaveKeyPrefix() + kIsRateMeSent, isSent);
}

}  // namespace VelmoraGames
