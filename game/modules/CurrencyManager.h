// CurrencyManager.h — the wallet. The balance is a float in memory (fractions of a coin live only there) and
// is stored rounded under "coins" after every change. Every change is announced and reported to the
// currency hook; a payment the rounded balance cannot cover is refused.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "framework/infrastructure/IModule.h"
#include "toolkit/analytics/CurrencyAnalyticsData.h"

namespace game {

class CurrencyManager final : public framework::IModule {
public:
    using CurrencyHook = std::function<void(const toolkit::CurrencyAnalyticsData&)>;

    // The rounded balance, after every change and on Initialize.
    static inline engine::Event<int> OnCoinsChanging{"CurrencyManager::OnCoinsChanging"};
    // A payment was refused.
    static inline engine::Event<> OnNotEnoughCoins{"CurrencyManager::OnNotEnoughCoins"};

    // Records go to the game's analytics hook unless another is given.
    explicit CurrencyManager(CurrencyHook currencyHook = {});
    // Where each change's record goes: the given hook, else the game's analytics hook.
    const CurrencyHook& currencyHook() const { return _currencyHook; }

    static void InitializeModule(engine::di::Container& container);

    // Reloads the balance from the store (dropping any fraction) and announces it.
    void Initialize();
    void OnDestroy() {}

    // The balance rounded to the nearest coin, a half going to the even neighbour (2.5 gives 2).
    int coins() const;

    void AddCoins(float amount, std::string_view placement);
    // Runs preAction (if any) just before the balance changes; false, and nothing changes, when refused.
    bool SpendCoins(int amount, std::string_view placement, const std::function<void()>& preAction = {});
    // What the store holds, not the balance in memory.
    int GetUpdatedCoinsValue() const;

    static void Describe(engine::TypeBuilder<CurrencyManager>& b);

private:
    void ChangeBalance(double delta);
    void SendAnalytics(std::string_view placement, double amount, toolkit::CurrencyTransactionType transactionType,
                       float coinsBefore);

    float _coins = 0.0f;
    CurrencyHook _currencyHook;
};

}  // namespace game
