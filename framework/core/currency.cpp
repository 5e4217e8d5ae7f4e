/*
 * Keeps each currency's amount in the save store and announces changes through events. A
 * `VelmoraCurrency` holds no amount itself: adding and removing read the store, saturate the
 * result and pass it to a `SetCurrency` overload, which writes it and then raises either the
 * counting event or the flying-pieces event. The completion callback is only handed on to
 * listeners. `CurrencyService` builds the currencies from the settings and finds them by record,
 * key or index.
 */
#include "framework/core/currency.h"

#include "framework/core/extensions.h"
#include "framework/core/save_service.h"
#include "framework/core/settings.h"

using namespace platform;

namespace VelmoraGames {

using VelmoraExtensions::SaturatingAdd;
using VelmoraExtensions::SaturatingSubtract;

namespace {

constexpr float kRemovalCountSeconds = 1;

}  // namespace

VelmoraCurrency::VelmoraCurrency(const CurrencyScriptable& currencyScriptable) {
    SetCurrencyScriptable(currencyScriptable);
}

void VelmoraCurrency::SetCurrencyScriptable(const CurrencyScriptable& currencyScriptable) {
    // Set first, because `SaveKeyPrefix` reads the key from it. A record keyed Coin gives
    // `Velmora.CurrencyService.Currencies.Coin.Currency`.
    record = &currencyScriptable;
    saveKey = SaveKeyPrefix() + ".Currency";
}

std::string VelmoraCurrency::SaveKeyPrefix() const {
    return "Velmora.CurrencyService.Currencies." + record->Key;
}

int VelmoraCurrency::GetCurrency() const {
    return SaveService::Get(saveKey, 0);
}

void VelmoraCurrency::ResetCurrency(int defaultCurrency) {
    SaveService::Set(saveKey, defaultCurrency);
}

void VelmoraCurrency::SetCurrency(int amount, float duration, const Completion& action) {
    // Stored before the event, so a listener that reads the amount gets the new one even while the
    // change is still being shown.
    ResetCurrency(amount);
    OnCurrencyUpdate.Raise(GetCurrency(), duration, action);
}

void VelmoraCurrency::SetCurrency(int amount, const VelmoraFlowPieceSettings& settings, const Completion& action) {
    ResetCurrency(amount);
    OnCurrencyUpdateVelmoraFlow.Raise(GetCurrency(), settings, action);
}

void VelmoraCurrency::SetCurrency(int amount, Vec2 senderPos, const Completion& action) {
    // A copy, so the record's defaults keep their own `SenderPos`.
    VelmoraFlowPieceSettings settings = record->DefaultVelmoraFlowPieceSettings;
    settings.SenderPos = senderPos;
    SetCurrency(amount, settings, action);
}

void VelmoraCurrency::AddCurrency(int amount, float duration, const Completion& action) {
    // Adding 1000 to 2147483000 stores 2147483647.
    SetCurrency(SaturatingAdd(GetCurrency(), amount), duration, action);
}

void VelmoraCurrency::AddCurrency(int amount, const VelmoraFlowPieceSettings& settings, const Completion& action) {
    SetCurrency(SaturatingAdd(GetCurrency(), amount), settings, action);
}

void VelmoraCurrency::AddCurrency(int amount, Vec2 senderPos, const Completion& action) {
    SetCurrency(SaturatingAdd(GetCurrency(), amount), senderPos, action);
}

void VelmoraCurrency::RemoveCurrency(int amount) {
    SetCurrency(SaturatingSubtract(GetCurrency(), amount), kRemovalCountSeconds);
}

void CurrencyService::Initialize() {
    const VelmoraSettings* settings = GetSettings();
    // Without settings the list stays empty and each lookup returns null.
    if (settings == nullptr) return;
    for (const CurrencyScriptable* record : settings->CurrencyScriptables) {
        currencies.push_back(std::make_unique<VelmoraCurrency>(*record));
    }
}

VelmoraCurrency* CurrencyService::GetCurrency(const CurrencyScriptable& scriptable) const {
    for (const auto& currency : currencies) {
        // Compares addresses, so a different record with an equal `Key` does not match.
        if (&currency->GetCurrencyScriptable() == &scriptable) return currency.get();
    }
    return nullptr;
}

VelmoraCurrency* CurrencyService::GetCurrency(const std::string& key) const {
    for (const auto& currency : currencies) {
        if (currency->GetCurrencyScriptable().Key == key) return currency.get();
    }
    return nullptr;
}

VelmoraCurrency* CurrencyService::GetCurrency(int index) const {
    return index >= 0 && index < std::ssize(currencies) ? currencies[index].get() : nullptr;
}

}  // namespace VelmoraGames
