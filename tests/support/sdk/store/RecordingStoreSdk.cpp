/*
 * Logs store calls and keeps what the test needs to answer them later: the listener, the requested
 * products and the restore callback.
 */
#include "support/sdk/store/RecordingStoreSdk.h"

#include <stdexcept>

namespace engine::sdk {

namespace {
const char* StoreName(StoreKind store) {
    switch (store) {
        case StoreKind::GooglePlay:
            return "GooglePlay";
        case StoreKind::AppleAppStore:
            return "AppleAppStore";
        case StoreKind::SamsungApps:
            return "SamsungApps";
        case StoreKind::Other:
            return "Other";
    }
    // Reached only by a value that matches none of the enumerators.
    return "?";
}
}  // namespace

void RecordingStoreSdk::Initialize(std::shared_ptr<StoreListener> listener,
                                   std::vector<ProductRequest> products) {
    std::vector<std::string> ids;
    // The ids are copied out before the products are moved into configured_ below.
    for (const auto& p : products) ids.push_back(p.id);
    Record("Initialize", ids);
    listener_ = std::move(listener);
    configured_ = std::move(products);
}

void RecordingStoreSdk::InitiatePurchase(const std::string& productId, const std::string& payload) {
    Record("InitiatePurchase", {productId, payload});
    // The call is logged before the throw, so a failed start still shows up in the record.
    if (purchaseStartError) throw std::runtime_error(*purchaseStartError);
}

void RecordingStoreSdk::ConfirmPendingPurchase(const std::string& productId) {
    Record("ConfirmPendingPurchase", {productId});
}

void RecordingStoreSdk::RestoreTransactions(StoreKind storeKind, std::function<void(bool)> done) {
    // Whether a callback was given has to be read before the move on the next line empties it.
    Record("RestoreTransactions", {StoreName(storeKind), done ? "with result" : "no result"});
    restoreDone_ = std::move(done);
}

// Builds a product whose texts derive from the id: "gem" gets the title "gem title" and "gem" as
// its store id too. The price is fixed, with text and number agreeing.
ProductPtr RecordingStoreSdk::MakeProduct(const std::string& id, const std::string& receipt,
                                          const std::string& transactionId) {
    auto p = std::make_shared<Product>();
    p->definition.id = id;
    p->definition.storeSpecificId = id;
    p->metadata.localizedTitle = id + " title";
    p->metadata.localizedPriceString = "$0.99";
    p->metadata.localizedPrice = 0.99;
    p->metadata.isoCurrencyCode = "USD";
    p->receipt = receipt;
    p->transactionID = transactionId;
    return p;
}

void RecordingStoreSdk::FinishRestore(bool success) {
    // The callback stays stored, so another FinishRestore runs it again until a new restore
    // replaces it.
    if (restoreDone_) restoreDone_(success);
}

}  // namespace engine::sdk
