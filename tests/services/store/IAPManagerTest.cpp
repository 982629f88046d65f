/*
 * Drives IAPManager from both sides: scripts and direct calls ask for purchases, and the fake
 * store's listener delivers the store's answers. What the manager reports goes to the Lua table
 * GamePayHandle, which is replaced by a recorder and read with Pay(). The tests follow a purchase
 * from its payload over verification to confirmation, and check two pieces of state: the mark for
 * a purchase in progress and the map of products waiting for confirmation. Others cover failures,
 * logging and a device without billing.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "resources/bundles/paths/Global.h"
#include "services/store/IAPManager.h"
#include "services/store/StoreLua.h"
#include "support/QuietLog.h"
#include "support/ServicesTestSupport.h"
#include "support/SteppedPlayer.h"
#include "support/sdk/store/RecordingStoreSdk.h"

namespace {

using DravikGame::IAPManager;
using engine::sdk::InitializationFailureReason;
using engine::sdk::PurchaseFailureReason;
using engine::sdk::PurchaseProcessingResult;
using engine::sdk::RecordingStoreSdk;
using engine::sdk::StoreSdk;

// "GamePayHandle" records every call as "Func(arg, ...)"; products as their id.
constexpr const char* kPayHandle = R"lua(
    pay = {}
    local function text(v)
        if type(v) == "userdata" then return "product " .. v.definition.id end
        return tostring(v)
    end
    GamePayHandle = setmetatable({}, { __index = function(_, name)
        return function(...)
            local parts = {}
            for i = 1, select("#", ...) do parts[#parts + 1] = text((select(i, ...))) end
            pay[#pay + 1] = name .. "(" .. table.concat(parts, ", ") .. ")"
        end
    end })
    function Pay() local r = pay pay = {} return table.concat(r, "; ") end
)lua";

class IAPManagerTest : public ::testing::Test {
protected:
    testsupport::QuietLog quiet;
    void SetUp() override {
        // The recorder is in place before the manager exists, so an early report would be recorded
        // too.
        lua.Do(kPayHandle);
        manager = engine::GameObject::Create("root")->AddComponent<IAPManager>();
        lua.SetGlobal("iap", manager);
    }
    // Reading also empties the record, so each check sees just the calls made since the last one.
    std::string Pay() { return lua.Run("return Pay()").at(0).AsString(); }
    // The store ready with these products.
    void Ready(std::vector<std::string> ids) {
        std::vector<engine::sdk::ProductPtr> products;
        for (const auto& id : ids) products.push_back(RecordingStoreSdk::MakeProduct(id));
        // Goes through the listener held by the store, the same way a real answer would reach the
        // manager.
        store->listener().OnInitialized(products);
    }

    testsupport::SteppedPlayer player;
    testsupport::ScopedFake<StoreSdk, RecordingStoreSdk> store;
    testsupport::LuaFixture lua{&RegisterStoreLua};
    IAPManager* manager = nullptr;
};

TEST_F(IAPManagerTest, PurchaseGoesFromPayloadToVerificationToOneConfirmation) {
    lua.Do(
        R"(iap:LuaAddProduct("gems", 0) iap:LuaAddProduct("vip", 2, "order-sub") iap:LuaRefreshProduct())");
    // Adding products only collects them; the store receives both in one Initialize when the list
    // is refreshed.
    EXPECT_EQ(store->Texts().back(), "Initialize(gems, vip)");
    const auto& configured = store->configured();
    ASSERT_EQ(configured.size(), 2u);
    // One product id is registered under the same name for both stores.
    EXPECT_EQ(configured[0].storeIds, (std::vector<std::pair<std::string, std::string>>{
                                          {"gems", "GooglePlay"}, {"gems", "AppleAppStore"}}));
    // The optional third argument of LuaAddProduct ends up as the payout subtype, with quantity 1.
    EXPECT_EQ(configured[1].payoutSubtype, "order-sub");
    EXPECT_EQ(configured[1].payoutQuantity, 1.0);

    // Asking the store to initialise is not enough; the flag turns true once OnInitialized has
    // arrived.
    EXPECT_FALSE(lua.Run("return iap.IsInitialized").at(0).AsBool());
    Ready({"gems", "vip"});
    EXPECT_TRUE(lua.Run("return iap.IsInitialized").at(0).AsBool());
    EXPECT_EQ(lua.Run(R"(return iap:GetLocalizePrice("gems"))").at(0).AsString(), "$0.99");

    // The account id travels as "developerPayload" and the order number as "accountId".
    lua.Do(R"(iap:LuaPurchaseButtonClick("gems", "account-A", "order-O"))");
    auto started = store->CallsOf("InitiatePurchase");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].args[0], "gems");
    // The names are crosswise to what one might expect: account-A is stored under developerPayload
    // and order-O under accountId.
    EXPECT_EQ(started[0].args[1], R"({"accountId":"order-O","developerPayload":"account-A"})");

    auto bought = RecordingStoreSdk::MakeProduct("gems", "receipt-data", "GPA.1234");
    // Pending tells the store to keep the transaction open until it is confirmed. Complete would
    // close it before the scripts have verified the receipt.
    EXPECT_EQ(store->listener().ProcessPurchase(bought), PurchaseProcessingResult::Pending);
    EXPECT_EQ(Pay(), "PaymentVerificationImp(product gems)");
    EXPECT_EQ(lua.Run(R"(return iap.m_PendingProducts["gems"].receipt)").at(0).AsString(), "receipt-data");
    // The mark is cleared when the purchase arrives, not when it is confirmed, so another purchase
    // can start while this one is being verified.
    EXPECT_FALSE(manager->m_PurchaseInProgress);

    lua.Do(R"(iap:LuaConfirmPendingPurchase("gems") iap:LuaConfirmPendingPurchase("gems"))");
    lua.Do(R"(iap:LuaConfirmPendingPurchase("never-bought"))");
    // Three confirmations give one store call: the first removes the product from the pending map,
    // so the repeat finds nothing, and "never-bought" was never in it.
    EXPECT_EQ(store->Count("ConfirmPendingPurchase"), 1u);
    EXPECT_TRUE(manager->m_PendingProducts.empty());
}

TEST_F(IAPManagerTest, PayloadTextsCannotChangeItsShape) {
    // Pasted unescaped between quotes, this text would close its string and add a second
    // accountId.
    const std::string account = R"(a","accountId":"stolen)";
    // A quote, a backslash, a line feed and the control character 1, none of which may stand raw
    // in a JSON string.
    const std::string order = "o\"\\\n\x01";
    // The parser throws on malformed JSON, so broken escaping fails the test at this point.
    const auto payload = nlohmann::json::parse(IAPManager::Payload(account, order));
    ASSERT_EQ(payload.size(), 2u);
    EXPECT_EQ(payload.at("accountId"), order);
    EXPECT_EQ(payload.at("developerPayload"), account);
}

TEST_F(IAPManagerTest, EveryFailureReachesTheScripts) {
    // Not ready: purchases and product queries say so.
    lua.Do(R"(iap:PurchaseButtonClick("gems", "a", "o") assert(iap:GetProduct("gems") == nil))");
    // One report from the purchase and one from GetProduct, which also returns nil.
    EXPECT_EQ(Pay(), "OnPurchasingInitializedFail(false); OnPurchasingInitializedFail(false)");

    Ready({"gems", "coins"});
    lua.Do(R"(iap:PurchaseButtonClick("unknown", "a", "o"))");
    EXPECT_EQ(Pay(), "OnPurchasingFail(unknown)");

    // A second request while one is in progress is refused and not started.
    lua.Do(R"(iap:PurchaseButtonClick("gems", "a", "o") iap:PurchaseButtonClick("coins", "a", "o"))");
    // The text names the refused product: gems started without a report, coins was turned away. It
    // also shows that the unknown product before left no mark.
    EXPECT_EQ(Pay(), "OnPurchasing(coins)");
    EXPECT_EQ(store->Count("InitiatePurchase"), 1u);

    // A duplicate transaction goes to verification with its receipt; other reasons are failures.
    store->listener().OnPurchaseFailed(RecordingStoreSdk::MakeProduct("gems", "dup-receipt"),
                                       PurchaseFailureReason::DuplicateTransaction);
    // The receipt is passed along so that the scripts can verify the earlier transaction;
    // OnPurchaseFailed is not reported for it.
    EXPECT_EQ(Pay(), "PaymentVerification(gems, dup-receipt)");
    EXPECT_FALSE(manager->m_PurchaseInProgress);
    lua.Do(R"(iap:PurchaseButtonClick("coins", "a", "o"))");
    store->listener().OnPurchaseFailed(RecordingStoreSdk::MakeProduct("coins"),
                                       PurchaseFailureReason::UserCancelled);
    // The reason reaches Lua as its enum number, 4 for UserCancelled.
    EXPECT_EQ(Pay(), "OnPurchaseFailed(coins, 4)");

    // The App Store's deferral and the restore result.
    store->listener().OnDeferred(RecordingStoreSdk::MakeProduct("gems", "ask-to-buy"));
    EXPECT_EQ(Pay(), "OnDeferred(gems, ask-to-buy)");
    lua.Do("iap:RestoreButtonClick()");
    EXPECT_EQ(store->Texts().back(), "RestoreTransactions(GooglePlay, with result)");
    // The restore result arrives later through the store, so nothing is reported until this call.
    store->FinishRestore(true);
    EXPECT_EQ(Pay(), "OnTransactionsRestored(true)");
}

TEST_F(IAPManagerTest, APurchaseThatCannotStartLeavesNoMarkBehind) {
    Ready({"gems"});
    store->purchaseStartError = "store connection lost";
    engine::LogCapture log;
    manager->PurchaseButtonClick("gems", "a", "o");
    // The store's error ends up in the log and does not reach the caller as an exception.
    EXPECT_TRUE(log.Contains("store connection lost"));
    EXPECT_FALSE(manager->m_PurchaseInProgress);
    store->purchaseStartError.reset();
    manager->PurchaseButtonClick("gems", "a", "o");
    EXPECT_EQ(Pay(), "");  // not "OnPurchasing": the next purchase starts
    // The fake also counts the attempt that failed, so two calls mean that the second one was
    // really tried.
    EXPECT_EQ(store->Count("InitiatePurchase"), 2u);
}

TEST_F(IAPManagerTest, ReceiptsAndTransactionIdsAreLoggedOnlyAsTheirLength) {
    Ostrel::Game::Global::log_on_screen = true;
    engine::LogCapture log;
    // Both texts contain SECRET, so a single search finds either of them in the log.
    auto p = RecordingStoreSdk::MakeProduct("gems", "SECRET-RECEIPT", "GPA.SECRET-ID");
    store->listener().OnInitialized({p});
    store->listener().ProcessPurchase(p);
    store->listener().OnPurchaseFailed(p, PurchaseFailureReason::PaymentDeclined);
    Ostrel::Game::Global::log_on_screen = false;
    // 13 is the length of "GPA.SECRET-ID" and 14 that of "SECRET-RECEIPT", so the transaction id
    // comes before the receipt.
    EXPECT_TRUE(
        log.Contains("IAPManager=>gems title -  - USD - 0.99 - $0.99 - (13 characters) - (14 characters)"));
    // Looks at all entries, because initialisation, purchase and failure each handled the same
    // product above.
    for (const auto& e : log.Entries()) EXPECT_EQ(e.text.find("SECRET"), std::string::npos) << e.text;
}

TEST(IAPManagerDeviceTest, WithoutBillingInitialisationFailsAsUnavailable) {
    testsupport::QuietLog quiet;
    testsupport::SteppedPlayer player;
    testsupport::LuaFixture lua(&RegisterStoreLua);
    lua.Do(kPayHandle);
    engine::LogCapture log;
    auto* m = engine::GameObject::Create("root")->AddComponent<IAPManager>();
    // Nothing here asks for initialisation: the component starts it by itself, and one step is
    // enough for the failure to arrive.
    player.Step();
    EXPECT_EQ(lua.Run("return Pay()").at(0).AsString(), "OnInitializeFailed(0)");
    EXPECT_TRUE(log.Contains("Billing disabled!"));
    EXPECT_FALSE(m->IsInitialized());
    m->PurchaseButtonClick("gems", "a", "o");
    EXPECT_EQ(lua.Run("return Pay()").at(0).AsString(), "OnPurchasingInitializedFail(false)");
}

TEST(IAPManagerDeviceTest, InitialisationFailureReasonsAreLogged) {
    testsupport::QuietLog quiet;
    const struct {
        InitializationFailureReason reason;
        const char* line;
    } cases[] = {
        {InitializationFailureReason::PurchasingUnavailable, "Billing disabled!"},
        {InitializationFailureReason::NoProductsAvailable, "No products available for purchase!"},
        {InitializationFailureReason::AppNotKnown,
         "Is your App correctly uploaded on the relevant publisher console?"},
    };
    testsupport::SteppedPlayer player;
    testsupport::ScopedFake<StoreSdk, RecordingStoreSdk> store;
    // Created after the fake store, so that it registers there. No Lua state exists in this test,
    // so the failure must be handled without scripts as well.
    auto* m = engine::GameObject::Create("root")->AddComponent<IAPManager>();
    for (const auto& c : cases) {
        // A new capture for each reason, so a line logged for an earlier one cannot satisfy the
        // check.
        engine::LogCapture log;
        store->listener().OnInitializeFailed(c.reason);
        EXPECT_TRUE(log.Contains(c.line));
    }
    (void)m;
}

}  // namespace
