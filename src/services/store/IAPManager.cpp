/*
 * Runs store purchases between the store SDK and the Lua payment scripts. Awake builds the product
 * list and starts initialisation; once OnInitialized has filled m_ProductDic, PurchaseButtonClick
 * can start one purchase at a time, marked by m_PurchaseInProgress. A completed purchase enters
 * m_PendingProducts, is shown to the scripts, and leaves the map when LuaConfirmPendingPurchase
 * confirms it at the store. Store events enter through Listener, which is handed to the SDK in
 * place of the manager itself.
 */
#include "services/store/IAPManager.h"

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Guard.h"
#include "engine/scene/Ref.h"
#include "frame/util/Util.h"
#include "services/ServiceCallbacks.h"

namespace DravikGame {

using engine::sdk::InitializationFailureReason;
using engine::sdk::ProductRequest;
using engine::sdk::ProductType;
using engine::sdk::PurchaseFailureReason;
using engine::sdk::PurchaseProcessingResult;
using engine::sdk::StoreKind;
using engine::sdk::StoreSdk;

namespace {

constexpr const char* kPayHandle = "GamePayHandle";

void Pay(const char* func, const std::vector<brevin::Value>& args) {
    services::CallModule(kPayHandle, func, args);
}

// Counts bytes: a proof of 24 bytes gives "(24 characters)", an empty one "(0 characters)".
std::string ProofText(const std::string& proof) {
    return "(" + std::to_string(proof.size()) + " characters)";
}

}  // namespace

// The package's listener: forwards to the manager while it lives.
class IAPManager::Listener : public engine::sdk::StoreListener {
public:
    explicit Listener(IAPManager* m) : manager_(m) {}
    void OnInitialized(std::vector<ProductPtr> products) override {
        if (auto* m = manager_.Get()) m->OnInitialized(std::move(products));
    }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        if (auto* m = manager_.Get()) m->OnInitializeFailed(reason);
    }
    PurchaseProcessingResult ProcessPurchase(ProductPtr product) override {
        if (auto* m = manager_.Get()) return m->ProcessPurchase(std::move(product));
        return PurchaseProcessingResult::Pending;  // nobody verified it: keep it open at the store
    }
    void OnPurchaseFailed(ProductPtr product, PurchaseFailureReason reason) override {
        if (auto* m = manager_.Get()) m->OnPurchaseFailed(std::move(product), reason);
    }
    void OnDeferred(ProductPtr product) override {
        if (auto* m = manager_.Get()) m->OnDeferred(std::move(product));
    }

private:
    // Tested on each event, since the SDK may keep the shared listener after the manager is gone;
    // a raw pointer would then dangle.
    engine::Ref<IAPManager> manager_;
};

IAPManager::~IAPManager() = default;

// Can run again from scripts: emplace starts a fresh list, so products added earlier through
// LuaAddProduct are dropped and only the default catalogue is sent.
void IAPManager::Awake() {
    auto sdk = StoreSdk::Current();
    listener_ = std::make_shared<Listener>(this);
    builder_.emplace();
    const StoreKind store = sdk->SelectedStore();
    const bool android = engine::Application::platform() == engine::RuntimePlatform::Android;
    // Both flags need Android as well as the store kind, and as store holds a single value, at
    // most one of them comes out true. RestoreButtonClick reads them later.
    m_IsGooglePlayStoreSelected = android && store == StoreKind::GooglePlay;
    for (const auto& product : sdk->DefaultCatalog()) {
        if (product.id.empty()) continue;  // not a valid catalogue entry
        builder_->push_back(product);
    }
    m_IsSamsungAppsStoreSelected = android && store == StoreKind::SamsungApps;
    sdk->Initialize(listener_, *builder_);
}

// Only queues the product: it is sent to the store at the next LuaRefreshProduct. Before Awake
// there is no list and the call does nothing. The same id serves both store names, and type must
// be the number of a ProductType, since the cast does no range check.
void IAPManager::LuaAddProduct(const std::string& id, int type) {
    if (!builder_) return;
    builder_->push_back(
        {id, static_cast<ProductType>(type), {{id, "GooglePlay"}, {id, "AppleAppStore"}}, {}, 0.0});
}

void IAPManager::LuaAddProduct(const std::string& id, int type, const std::string& orderNo) {
    if (!builder_) return;
    builder_->push_back(
        {id, static_cast<ProductType>(type), {{id, "GooglePlay"}, {id, "AppleAppStore"}}, orderNo, 1.0});
}

// Sends the whole list again, not just the additions, with the same listener; success comes back
// through OnInitialized, which replaces the catalogue.
void IAPManager::LuaRefreshProduct() {
    if (!builder_) return;
    StoreSdk::Current()->Initialize(listener_, *builder_);
}

void IAPManager::LuaPurchaseButtonClick(const std::string& productID, const std::string& accountid,
                                        const std::string& orderNo) {
    PurchaseButtonClick(productID, accountid, orderNo);
}

std::string IAPManager::Payload(const std::string& accountid, const std::string& orderNo) {
    nlohmann::ordered_json payload;
    payload["accountId"] = orderNo;
    payload["developerPayload"] = accountid;
    // Texts that are not UTF-8 are replaced, not a reason to fail the purchase.
    return payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void IAPManager::PurchaseButtonClick(const std::string& productID, const std::string& accountid,
                                     const std::string& orderNo) {
    if (m_PurchaseInProgress) {
        Pay("OnPurchasing", {productID});
        return;
    }
    if (!initialized_) {
        Pay("OnPurchasingInitializedFail", {false});
        return;
    }
    if (!m_ProductDic.count(productID)) {
        Pay("OnPurchasingFail", {productID});
        return;
    }
    // Set before the store is called, so that a result delivered during the call can clear it; set
    // afterwards, it would overwrite that.
    m_PurchaseInProgress = true;
    // An error while starting is written as its message alone. The purchase did
    // not start, so no completion or failure would clear the mark: clear it here.
    const bool started = engine::RunGuarded(
        [&] { StoreSdk::Current()->InitiatePurchase(productID, Payload(accountid, orderNo)); }, "",
        engine::LogLevel::Info);
    if (!started) m_PurchaseInProgress = false;
}

// Unknown ids and repeated confirmations are ignored, because the first confirmation erases the
// entry. Erasing comes after the store call, so if that call throws, the product is still pending
// here.
void IAPManager::LuaConfirmPendingPurchase(const std::string& productID) {
    auto it = m_PendingProducts.find(productID);
    if (it == m_PendingProducts.end()) return;
    StoreSdk::Current()->ConfirmPendingPurchase(productID);
    m_PendingProducts.erase(it);
}

// Returns null both before initialisation and for an unknown id, but only the first case also
// notifies the scripts.
IAPManager::ProductPtr IAPManager::GetProduct(const std::string& productID) {
    if (!initialized_) {
        Pay("OnPurchasingInitializedFail", {false});
        return nullptr;
    }
    auto it = m_ProductDic.find(productID);
    return it == m_ProductDic.end() ? nullptr : it->second;
}

std::optional<std::string> IAPManager::GetLocalizePrice(const std::string& productId) {
    if (!initialized_) return std::nullopt;
    auto it = m_ProductDic.find(productId);
    if (it == m_ProductDic.end() || !it->second) return std::nullopt;
    return it->second->metadata.localizedPriceString;
}

void IAPManager::RestoreButtonClick() {
    // The restore may finish after the manager is gone, so the callback holds a Ref instead of
    // this.
    engine::Ref<IAPManager> self(this);
    auto done = [self](bool success) {
        if (auto* m = self.Get()) m->OnTransactionsRestored(success);
    };
    auto sdk = StoreSdk::Current();
    if (m_IsSamsungAppsStoreSelected)
        sdk->RestoreTransactions(StoreKind::SamsungApps, done);
    else if (m_IsGooglePlayStoreSelected)
        sdk->RestoreTransactions(StoreKind::GooglePlay, done);
    else
        sdk->RestoreTransactions(StoreKind::AppleAppStore, done);
}

// Null products are skipped, and for a repeated id the last one wins.
void IAPManager::AddProducts(const std::vector<ProductPtr>& products) {
    m_ProductDic.clear();
    for (const auto& p : products)
        if (p) m_ProductDic.insert_or_assign(p->definition.id, p);
}

void IAPManager::OnInitialized(std::vector<ProductPtr> products) {
    initialized_ = true;
    for (const auto& p : products) {
        // The filter touches the log alone: unavailable products still go to AddProducts and count
        // as known in PurchaseButtonClick.
        if (!p || !p->availableToPurchase) continue;
        const auto& md = p->metadata;
        Util::Log("IAPManager=>" + md.localizedTitle + " - " + md.localizedDescription + " - " +
                  md.isoCurrencyCode + " - " + nlohmann::json(md.localizedPrice).dump() + " - " +
                  md.localizedPriceString + " - " + ProofText(p->transactionID) + " - " +
                  ProofText(p->receipt));
    }
    AddProducts(products);
}

// Leaves initialized_ and m_ProductDic untouched, so a failed refresh after an earlier success
// keeps the old catalogue in use.
void IAPManager::OnInitializeFailed(InitializationFailureReason reason) {
    Util::Log("Billing failed to initialize!");
    Pay("OnInitializeFailed", {static_cast<int>(reason)});
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            engine::Debug::Log("Billing disabled!");
            break;
        case InitializationFailureReason::NoProductsAvailable:
            engine::Debug::Log("No products available for purchase!");
            break;
        case InitializationFailureReason::AppNotKnown:
            engine::Debug::Log("Is your App correctly uploaded on the relevant publisher console?");
            break;
    }
}

// The mark is cleared first, so the scripts can start another purchase while they verify this one.
// Pending is returned because the purchase is confirmed later, by LuaConfirmPendingPurchase.
PurchaseProcessingResult IAPManager::ProcessPurchase(ProductPtr product) {
    m_PurchaseInProgress = false;
    ConfirmPendingPurchase(std::move(product));
    return PurchaseProcessingResult::Pending;
}

void IAPManager::ConfirmPendingPurchase(ProductPtr product) {
    if (!product) return;
    // Recorded before the scripts are called, so LuaConfirmPendingPurchase finds the entry even
    // when called from inside PaymentVerificationImp. A second product with the same id replaces
    // the first.
    m_PendingProducts.insert_or_assign(product->definition.id, product);
    Pay("PaymentVerificationImp", {services::ToLua(product)});
}

void IAPManager::OnPurchaseFailed(ProductPtr product, PurchaseFailureReason reason) {
    const std::string id = product ? product->definition.id : std::string();
    auto sdk = StoreSdk::Current();
    Util::Log("Purchase failed: " + id);
    Util::Log("Store specific error code: " + sdk->LastStoreSpecificErrorCode());
    if (auto description = sdk->LastFailureDescription())
        Util::Log("Purchase failure description message: " + *description);
    // A duplicate transaction goes to the scripts for verification with its receipt, not as a
    // failure.
    if (reason == PurchaseFailureReason::DuplicateTransaction)
        Pay("PaymentVerification", {id, product ? product->receipt : std::string()});
    else
        Pay("OnPurchaseFailed", {id, static_cast<int>(reason)});
    // Cleared after the script call, unlike in ProcessPurchase: a purchase started from inside the
    // failure handler is still answered by OnPurchasing.
    m_PurchaseInProgress = false;
}

void IAPManager::OnDeferred(ProductPtr product) {
    if (!product) return;
    Pay("OnDeferred", {product->definition.id, product->receipt});
}

void IAPManager::OnTransactionsRestored(bool success) {
    Pay("OnTransactionsRestored", {success});
}

}  // namespace DravikGame
