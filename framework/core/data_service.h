/*
 * Declares typed access to flags kept in the save store under one shared key prefix.
 */
#pragma once

#include "framework/core/base_service.h"

namespace VelmoraGames {

/// The player's stored flags.
class DataService final : public BaseService<DataService> {
public:
    // Ends without a dot, because the suffixes bring their own.
    std::string SaveKeyPrefix() const override { return "Velmora.DataService"; }

    bool GetIsNewUser() const;
    void SetIsNewUser(bool isNewUser);
    bool GetIsRateMeSent() const;
    void SetIsRateMeSent(bool isSent);
};

}  // namespace VelmoraGames
