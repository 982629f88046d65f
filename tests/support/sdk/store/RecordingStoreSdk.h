#pragma once
// The purchase package stand-in that tests drive: records every call (payloads
// whole, nothing else it is given is secret) and answers through the listener
// when the test says so, on the calling (main) thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/core/CallRecorder.h"
#include "engine/sdk/store/StoreSdk.h"

namespace engine::sdk {

class RecordingStoreSdk : public StoreSdk, public CallRecorder {
public:
    StoreKind SelectedStore() override { return store; }
    std::vector<ProductRequest> DefaultCatalog() override { return catalog; }
    void Initialize(std::shared_ptr<StoreListener> listener, std::vector<ProductRequest> products) override;
    void InitiatePurchase(const std::string& productId, const std::string& payload) override;
    void ConfirmPendingPurchase(const std::string& productId) override;
    void RestoreTransactions(StoreKind store, std::function<void(bool)> done) override;
    std::string LastStoreSpecificErrorCode() override { return errorCode; }
    std::optional<std::string> LastFailureDescription() override { return failureDescription; }

    // Test side.
    StoreKind store = StoreKind::GooglePlay;
    std::vector<ProductRequest> catalog;
    std::string errorCode = "0";
    std::optional<std::string> failureDescription;
    // When set, InitiatePurchase throws this text.
    std::optional<std::string> purchaseStartError;

    const std::vector<ProductRequest>& configured() const { return configured_; }
    StoreListener& listener() const { return *listener_; }
    // A product as the store would hand it out.
    static ProductPtr MakeProduct(const std::string& id, const std::string& receipt = "",
                                  const std::string& transactionId = "");
    // The restore's result callback of the last restore call.
    void FinishRestore(bool success);

private:
    std::shared_ptr<StoreListener> listener_;
    std::vector<ProductRequest> configured_;
    std::function<void(bool)> restoreDone_;
};

}  // namespace engine::sdk
