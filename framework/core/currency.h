#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/base_service.h"
#include "platform/scene/records.h"
#include "platform/scene/template.h"

namespace platform {
struct Sprite;
}

namespace VelmoraGames {

class VelmoraFlowPiece;

/// How the pieces of a currency fly into its counter. Lengths are in the UI's world units, times in seconds.
struct VelmoraFlowPieceSettings {
    int FlowPieceSpawnCount = 0;
    /// The radius of the burst around `SenderPos`.
    int RandomInsideUnitCircle = 0;
    /// Of the burst, and again of the flight.
    float FlowMoveDuration = 0;
    /// How much later each piece moves than the one before.
    float FlowFrequencyDuration = 0;
    platform::Vec2 SenderPos{0};
    /// The least and the greatest lift of a piece's curve.
    platform::Vec2 MinMaxCurve{0};

    bool operator==(const VelmoraFlowPieceSettings&) const = default;
};

/// The record of one currency.
struct CurrencyScriptable : platform::Record {
    std::string Key;
    const platform::Sprite* Icon = nullptr;
    platform::Template<VelmoraFlowPiece> VelmoraFlowPieceTemplate;
    VelmoraFlowPieceSettings DefaultVelmoraFlowPieceSettings;
};

/// A stored amount that tells its counter of each change. It may go below zero, and it never overflows.
class VelmoraCurrency final : public platform::Tracked {
public:
    /// Handed to the listener, which calls it when the change has been shown. May be empty.
    using Completion = std::function<void()>;

    explicit VelmoraCurrency(const CurrencyScriptable& currencyScriptable);

    const CurrencyScriptable& GetCurrencyScriptable() const { return *record; }
    void SetCurrencyScriptable(const CurrencyScriptable& currencyScriptable);
    std::string SaveKeyPrefix() const;

    /// The amount, read from the store.
    int GetCurrency() const;
    /// Stores an amount at once and tells nobody, as `ResetCurrency` does.
    void SetCurrency(int amount) { ResetCurrency(amount); }
    /// Stores an amount and tells nobody.
    void ResetCurrency(int defaultCurrency);

    // A change is shown by counting for `duration` seconds, or by pieces that fly in.
    void SetCurrency(int amount, float duration, const Completion& action = {});
    void SetCurrency(int amount, const VelmoraFlowPieceSettings& settings, const Completion& action = {});
    void SetCurrency(int amount, platform::Vec2 senderPos, const Completion& action = {});
    void AddCurrency(int amount, float duration, const Completion& action = {});
    void AddCurrency(int amount, const VelmoraFlowPieceSettings& settings, const Completion& action = {});
    void AddCurrency(int amount, platform::Vec2 senderPos, const Completion& action = {});
    void RemoveCurrency(int amount);

    /// Each carries the new amount first.
    platform::Event<int, float, Completion> OnCurrencyUpdate;
    platform::Event<int, VelmoraFlowPieceSettings, Completion> OnCurrencyUpdateVelmoraFlow;

private:
    const CurrencyScriptable* record = nullptr;
    std::string saveKey;
};

/// Holds one live currency for each record in the framework's settings.
class CurrencyService final : public BaseService<CurrencyService> {
public:
    void Initialize() override;

    /// The first that matches, or null.
    VelmoraCurrency* GetCurrency(const CurrencyScriptable& scriptable) const;
    VelmoraCurrency* GetCurrency(const std::string& key) const;
    VelmoraCurrency* GetCurrency(int index) const;

private:
    std::vector<std::unique_ptr<VelmoraCurrency>> currencies;
};

}  // namespace VelmoraGames
