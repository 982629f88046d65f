#pragma once
// Store purchases (registered by the facade as "IAPManager"). On waking it
// configures the products and initialises the purchase package
// (engine/sdk/store/StoreSdk.h) with itself as the listener. A purchase goes out
// with the JSON payload {"accountId": order number, "developerPayload":
// account id}; a completed purchase is handed to the scripts
// ("GamePayHandle.PaymentVerificationImp") and stays pending at the store until
// the scripts confirm it. Every result goes to a "GamePayHandle" function;
// nothing is returned or thrown to callers. Receipts and transaction ids are
// purchase proofs: the log shows only their length. Main thread.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/store/StoreSdk.h"
#include "frame/mvc/managers/Manager.h"

namespace DravikGame {

class IAPManager : public DravikGame::Manager {
public:
    using Product = engine::sdk::Product;
    using ProductPtr = engine::sdk::ProductPtr;

    IAPManager() = default;
    ~IAPManager() override;

    bool m_IsGooglePlayStoreSelected = false;
    bool m_IsSamsungAppsStoreSelected = false;
    bool m_IsCloudMoolahStoreSelected = false;
    bool m_PurchaseInProgress = false;
    std::map<std::string, ProductPtr> m_ProductDic;
    std::map<std::string, ProductPtr> m_PendingProducts;

    // The set-up of waking (also callable by name from scripts).
    void Awake() override;

    void LuaAddProduct(const std::string& id, int type);
    void LuaAddProduct(const std::string& id, int type, const std::string& orderNo);
    void LuaRefreshProduct();
    void LuaPurchaseButtonClick(const std::string& productID, const std::string& accountid,
                                const std::string& orderNo);
    void PurchaseButtonClick(const std::string& productID, const std::string& accountid,
                             const std::string& orderNo);
    void LuaConfirmPendingPurchase(const std::string& productID);
    ProductPtr GetProduct(const std::string& productID);
    std::optional<std::string> GetLocalizePrice(const std::string& productId);
    void RestoreButtonClick();
    bool IsInitialized() const { return initialized_; }
    void AddProducts(const std::vector<ProductPtr>& products);

    // Store listener.
    void OnInitialized(std::vector<ProductPtr> products);
    void OnInitializeFailed(engine::sdk::InitializationFailureReason reason);
    engine::sdk::PurchaseProcessingResult ProcessPurchase(ProductPtr product);
    void OnPurchaseFailed(ProductPtr product, engine::sdk::PurchaseFailureReason reason);
    void ConfirmPendingPurchase(ProductPtr product);
    void OnDeferred(ProductPtr product);
    void OnTransactionsRestored(bool success);

    // The payload of a purchase: compact JSON, texts escaped by the writer.
    static std::string Payload(const std::string& accountid, const std::string& orderNo);

private:
    class Listener;
    std::shared_ptr<Listener> listener_;
    std::optional<std::vector<engine::sdk::ProductRequest>> builder_;
    bool initialized_ = false;
};

}  // namespace DravikGame
