-- The store's callbacks (DravikGame.IAPManager calls them by name). The sample game sells
-- nothing; each callback only reports what the store said.

GamePayHandle = {}

local function report(name)
  return function(...)
    local parts = {}
    for i = 1, select("#", ...) do parts[#parts + 1] = tostring((select(i, ...))) end
    Debug.Log("GamePayHandle." .. name .. "(" .. table.concat(parts, ", ") .. ")")
  end
end

for _, name in ipairs({"PaymentVerificationImp", "PaymentVerification", "OnPurchaseFailed",
                       "OnInitializeFailed", "OnPurchasing", "OnPurchasingInitializedFail",
                       "OnPurchasingFail", "OnTransactionsRestored", "OnDeferred"}) do
  GamePayHandle[name] = report(name)
end

return GamePayHandle
