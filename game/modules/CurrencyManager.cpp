/*
 * Funnels both kinds of balance change through ChangeBalance, which updates the float, stores the
 * rounded value and only then raises OnCoinsChanging. AddCoins and SpendCoins read the balance
 * beforehand, so that SendAnalytics can hand the hook the figure from before the change.
 * Initialize has to run first: until then the balance is 0, and a change would overwrite the
 * stored one.
 */
#include "game/modules/CurrencyManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "framework/infrastructure/TypeInitializer.h"
#include "game/handlers/SaveManager.h"
#include "game/handlers/UniversalAdsImplementation.h"

namespace game {

namespace {

constexpr double kMinCoins = std::numeric_limits<int>::min();
constexpr double kMaxCoins = std::numeric_limits<int>::max();
constexpr const char* kCurrencyName = "Coins";

// Truncates toward zero and saturates at the 32-bit limits, so no balance or amount overflows.
int ToInt(double value) {
    // std::clamp would let a NaN through, and casting that to int is undefined.
    if (std::isnan(value)) return 0;
    // The upper limit matters even after ChangeBalance has clamped: as a float 2147483647 becomes
    // 2147483648, which is brought back here.
    return static_cast<int>(std::clamp(value, kMinCoins, kMaxCoins));
}

std::string FloatText(float value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the string is built from the range.
    return std::string(text, end);
}

}  // namespace

// SendAnalytics calls the hook untested, and calling an empty std::function throws, so an empty
// argument is replaced here.
CurrencyManager::CurrencyManager(CurrencyHook currencyHook)
    : _currencyHook(currencyHook ? std::move(currencyHook) : &UniversalAdsImplementation::SendCurrencyAnalytics) {}

void CurrencyManager::InitializeModule(engine::di::Container& container) {
    container.Bind<CurrencyManager>().FromNew().AsSingle().NonLazy();
}

void CurrencyManager::Initialize() {
    _coins = static_cast<float>(SaveManager::Instance().GetCoins());
    engine::Debug::Log("## CurrencyManager Initialize: " + FloatText(_coins));
    OnCoinsChanging.Raise(coins());
}

int CurrencyManager::coins() const { return ToInt(std::nearbyint(static_cast<double>(_coins))); }

void CurrencyManager::AddCoins(float amount, std::string_view placement) {
    const float before = _coins;
    ChangeBalance(amount);
    SendAnalytics(placement, amount, toolkit::CurrencyTransactionType::Income, before);
}

bool CurrencyManager::SpendCoins(int amount, std::string_view placement, const std::function<void()>& preAction) {
    if (coins() < amount) {
        OnNotEnoughCoins.Raise();
        return false;
    }
    if (preAction) preAction();
    // Read after preAction, so a balance that preAction changed is reported as it stood at the
    // payment.
    const float before = _coins;
    // Widened before the minus sign, because the smallest int has no positive counterpart.
    ChangeBalance(-static_cast<double>(amount));
    SendAnalytics(placement, amount, toolkit::CurrencyTransactionType::Outcome, before);
    return true;
}

int CurrencyManager::GetUpdatedCoinsValue() const { return SaveManager::Instance().GetCoins(); }

void CurrencyManager::ChangeBalance(double delta) {
    const double next = static_cast<double>(_coins) + delta;
    // A balance past 32 bits saturates; a NaN amount leaves it as it was.
    if (!std::isnan(next)) _coins = static_cast<float>(std::clamp(next, kMinCoins, kMaxCoins));
    const int rounded = coins();
    SaveManager::Instance().SaveCoins(rounded);
    OnCoinsChanging.Raise(rounded);
}

void CurrencyManager::SendAnalytics(std::string_view placement, double amount,
                                    toolkit::CurrencyTransactionType transactionType, float coinsBefore) {
    // Both figures are truncated here, unlike in coins(): a balance of 2.9 is reported as 2 though
    // coins() gives 3.
    _currencyHook(toolkit::CurrencyAnalyticsData(std::string(placement), kCurrencyName, ToInt(amount),
                                                 ToInt(coinsBefore), transactionType));
}

void CurrencyManager::Describe(engine::TypeBuilder<CurrencyManager>& b) {
    b.Name("game::CurrencyManager")
        .Marker<framework::IModule>()
        .Static<framework::TypeInitializer::ModuleInitializer>(framework::TypeInitializer::InitializeModuleName,
                                                               &CurrencyManager::InitializeModule);
}

}  // namespace game
