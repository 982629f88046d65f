/*
 * Supplies a store without billing: the catalog is empty, initialisation and restore report
 * failure through the main-thread queue, and a purchase throws at once.
 */
#include "engine/sdk/StoreSdk.h"

#include <stdexcept>

#include "engine/sdk/MainThread.h"

namespace engine::sdk {
namespace {

class NoBillingStoreSdk : public StoreSdk {
public:
    StoreKind SelectedStore() override { return StoreKind::GooglePlay; }
    std::vector<ProductRequest> DefaultCatalog() override { return {}; }
    void Initialize(std::shared_ptr<StoreListener> listener, std::vector<ProductRequest>) override {
        // Posting means the listener hears of the failure only after Initialize has returned. The
        // captured shared_ptr keeps it alive until then.
        MainThread::Post([listener] {
            if (listener) listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        });
    }
    void InitiatePurchase(const std::string&, const std::string&) override {
        // The caller gets this failure as an exception during the call, not through the listener.
        throw std::runtime_error("billing unavailable");
    }
    void ConfirmPendingPurchase(const std::string&) override {}
    void RestoreTransactions(StoreKind, std::function<void(bool)> done) override {
        // An empty callback is tested before wrapping, since the lambda around it would not itself
        // be empty.
        if (done) MainThread::Post([done] { done(false); });
    }
    std::string LastStoreSpecificErrorCode() override { return "BillingUnavailable"; }
    std::optional<std::string> LastFailureDescription() override { return std::nullopt; }
};

}  // namespace

std::shared_ptr<StoreSdk> StoreSdk::MakeDefault() {
    return std::make_shared<NoBillingStoreSdk>();
}

}  // namespace engine::sdk
