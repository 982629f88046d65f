#pragma once
// Port of the in-app purchase package: products, the store listener, purchase
// start, confirmation of pending purchases and restores. The package calls the
// listener on the main thread. The default is a device without billing:
// initialisation fails with PurchasingUnavailable on the next frame.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "engine/sdk/core/SdkSlot.h"

namespace engine::sdk {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };
enum class InitializationFailureReason {
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2
};
enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};
enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };
// The store the purchasing module talks to.
enum class StoreKind { GooglePlay, AppleAppStore, SamsungApps, Other };

struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    double localizedPrice = 0.0;
};

struct Product : std::enable_shared_from_this<Product> {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = true;
    std::string transactionID;
    std::string receipt;
    bool hasReceipt() const { return !receipt.empty(); }
};
using ProductPtr = std::shared_ptr<Product>;

// One product of the configuration: id, type, its ids per store (store id,
// store name) and an optional payout.
struct ProductRequest {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::vector<std::pair<std::string, std::string>> storeIds;
    std::optional<std::string> payoutSubtype;
    double payoutQuantity = 0.0;
};

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(std::vector<ProductPtr> products) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(ProductPtr product) = 0;
    virtual void OnPurchaseFailed(ProductPtr product, PurchaseFailureReason reason) = 0;
    // App Store "ask to buy".
    virtual void OnDeferred(ProductPtr product) = 0;
};

class StoreSdk : public SdkPort<StoreSdk> {
public:
    virtual ~StoreSdk() = default;
    virtual StoreKind SelectedStore() = 0;
    // The package's default product catalogue.
    virtual std::vector<ProductRequest> DefaultCatalog() = 0;
    // Ready or failed follows through the listener.
    virtual void Initialize(std::shared_ptr<StoreListener> listener,
                            std::vector<ProductRequest> products) = 0;
    // Starts buying a product of the ready store; may throw when it cannot start.
    virtual void InitiatePurchase(const std::string& productId, const std::string& payload) = 0;
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
    // Restores through that store's extension; `done` may be empty.
    virtual void RestoreTransactions(StoreKind store, std::function<void(bool)> done) = 0;
    virtual std::string LastStoreSpecificErrorCode() = 0;
    virtual std::optional<std::string> LastFailureDescription() = 0;

    // The device default (see SdkPort for Current and Install).
    static std::shared_ptr<StoreSdk> MakeDefault();
};

}  // namespace engine::sdk
