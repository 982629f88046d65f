/*
 * Binds the store manager and the SDK's product types to Lua, so scripts can read products, drive
 * purchases and call listener methods by name. Enums cross as plain integers in both directions.
 * The pending purchases cross as whole tables, built by PendingTable and read back by
 * SetPendingTable, not as a live view of the map.
 */
#include "services/store/StoreLua.h"

#include <memory>

#include "brevin/core/binder/Class.h"
#include "brevin/core/state/LuaRef.h"
#include "services/store/IAPManager.h"

namespace {

using DravikGame::IAPManager;
using engine::sdk::Product;
using engine::sdk::ProductDefinition;
using engine::sdk::ProductMetadata;
using engine::sdk::ProductPtr;

// The pending purchases as a Lua table from product id to product.
brevin::LuaRef PendingTable(IAPManager& m, lua_State* L) {
    // A snapshot: setting or clearing an entry in the table changes nothing in the manager until
    // the script assigns the table back to m_PendingProducts.
    lua_createtable(L, 0, static_cast<int>(m.m_PendingProducts.size()));
    for (const auto& [id, product] : m.m_PendingProducts) {
        brevin::Stack<std::string>::Push(L, id);
        brevin::Stack<ProductPtr>::Push(L, product);
        // With key and value pushed, the table sits at -3; rawset pops both and leaves it on top
        // for the next round.
        lua_rawset(L, -3);
    }
    // The reference is taken before the pop, which would otherwise leave the table open to
    // collection.
    brevin::LuaRef table = brevin::LuaRef::FromStack(L, -1);
    lua_pop(L, 1);
    return table;
}

// Replaces the pending purchases with the products of a Lua table (keyed by their ids).
void SetPendingTable(IAPManager& m, lua_State* L, brevin::LuaRef table) {
    // Filled aside and moved in at the end, so the error below leaves the manager's map as it was.
    // Keys in the table are ignored: {x = p}, where p has the id "gem", is stored under "gem". Nil
    // gives an empty map, clearing all pending purchases.
    std::map<std::string, ProductPtr> pending;
    table.Push(L);
    if (lua_istable(L, -1)) {
        lua_pushnil(L);
        while (lua_next(L, -2) != 0) {
            ProductPtr p = brevin::Stack<ProductPtr>::Get(L, -1);
            if (p) pending.insert_or_assign(p->definition.id, p);
            // Pops the value alone, as lua_next needs the key to find the next entry.
            lua_pop(L, 1);
        }
    } else if (!lua_isnil(L, -1)) {
        lua_pop(L, 1);
        throw std::invalid_argument("m_PendingProducts must be a table of products");
    }
    lua_pop(L, 1);
    m.m_PendingProducts = std::move(pending);
}

}  // namespace

void RegisterStoreLua(brevin::State& state) {
    brevin::Class<ProductDefinition>(state, "Purchasing", "ProductDefinition")
        .Property("id", &ProductDefinition::id)
        .Property("storeSpecificId", &ProductDefinition::storeSpecificId)
        .Property("type", [](const ProductDefinition& d) { return static_cast<int>(d.type); });
    brevin::Class<ProductMetadata>(state, "Purchasing", "ProductMetadata")
        .Property("localizedPriceString", &ProductMetadata::localizedPriceString)
        .Property("localizedTitle", &ProductMetadata::localizedTitle)
        .Property("localizedDescription", &ProductMetadata::localizedDescription)
        .Property("isoCurrencyCode", &ProductMetadata::isoCurrencyCode)
        .Property("localizedPrice", &ProductMetadata::localizedPrice);
    brevin::Class<Product>(state, "Purchasing", "Product")
        // Parts of the product, sharing its lifetime.
        .Property("definition",
                  [](Product& p) {
                      // This shared pointer addresses the member but counts for the whole Product,
                      // so a script can keep the definition after dropping the product.
                      // shared_from_this requires a Product already owned by a shared_ptr.
                      return std::shared_ptr<ProductDefinition>(p.shared_from_this(), &p.definition);
                  })
        .Property(
            "metadata",
            [](Product& p) { return std::shared_ptr<ProductMetadata>(p.shared_from_this(), &p.metadata); })
        .Property("availableToPurchase", &Product::availableToPurchase)
        .Property("transactionID", &Product::transactionID)
        .Property("receipt", &Product::receipt)
        .Property("hasReceipt", &Product::hasReceipt);

    using AddTwo = void (IAPManager::*)(const std::string&, int);
    using AddThree = void (IAPManager::*)(const std::string&, int, const std::string&);
    // The AddTwo and AddThree casts name one overload each, since a bare
    // &IAPManager::LuaAddProduct would be ambiguous.
    brevin::Class<IAPManager, DravikGame::Manager>(state, "DravikGame", "IAPManager")
        .Method("OnInitialized",
                [](IAPManager& m, std::vector<ProductPtr> products) { m.OnInitialized(products); })
        .Method("ProcessPurchase",
                [](IAPManager& m, ProductPtr p) { return static_cast<int>(m.ProcessPurchase(std::move(p))); })
        .Method("ConfirmPendingPurchase", &IAPManager::ConfirmPendingPurchase)
        .Method("LuaConfirmPendingPurchase", &IAPManager::LuaConfirmPendingPurchase)
        .Method("OnPurchaseFailed",
                [](IAPManager& m, ProductPtr p, int reason) {
                    m.OnPurchaseFailed(std::move(p), static_cast<engine::sdk::PurchaseFailureReason>(reason));
                })
        .Method("OnInitializeFailed",
                [](IAPManager& m, int reason) {
                    // A number matching no case is still passed on to the scripts, but logs only
                    // the general failure line.
                    m.OnInitializeFailed(static_cast<engine::sdk::InitializationFailureReason>(reason));
                })
        .Method("LuaAddProduct", static_cast<AddTwo>(&IAPManager::LuaAddProduct))
        .Method("LuaAddProduct", static_cast<AddThree>(&IAPManager::LuaAddProduct))
        .Method("LuaRefreshProduct", &IAPManager::LuaRefreshProduct)
        .Method("LuaPurchaseButtonClick", &IAPManager::LuaPurchaseButtonClick)
        .Method("Awake", &IAPManager::Awake)
        .Method("AddProducts", &IAPManager::AddProducts)
        .Method("GetProduct", &IAPManager::GetProduct)
        .Method("PurchaseButtonClick", &IAPManager::PurchaseButtonClick)
        .Method("RestoreButtonClick", &IAPManager::RestoreButtonClick)
        .Method("GetLocalizePrice", &IAPManager::GetLocalizePrice)
        .Property("m_PendingProducts", &PendingTable, &SetPendingTable)
        .Property("IsInitialized", &IAPManager::IsInitialized);
}
