-- Uses every service bridge on a plain player (no vendor service present) and
-- checks the "unavailable" answers; the run's output must hold no key or id.
Main = {updates = 0, got = {}}
GamePayHandle = {}
function GamePayHandle.OnInitializeFailed(reason) Main.got.store = reason end
function GamePayHandle.OnPurchasingInitializedFail(ready) Main.got.purchase = ready end

function Main.Start()
  local root = GameObject.Find("root")
  local function component(name)
    return root:GetComponent(name) or root:AddComponent(name)
  end
  Main.ads = component("MaxAdsManager")
  Main.ads:Init()
  Main.iap = component("IAPManager")
  Main.iap:LuaRefreshProduct()  -- it woke before this script: initialise again to hear the answer
  local gp = component("GooglePlayManger")
  gp.OnSignInResult = function(id, player, token, ok) Main.got.signin = ok; Main.got.webId = #id end
  gp:SignIn()
  local fb = component("FacebookManager")
  fb.OnInit = function(loggedIn, ready) Main.got.fbInit = tostring(loggedIn) .. "/" .. tostring(ready) end
  fb.OnSignInResult = function(status) Main.got.fbSignIn = status end
  fb:Init()
  fb:SignIn()
  local ok, err = pcall(Util.HandheldVibrate, 10, 1)
  Main.got.java = (not ok) and tostring(err):find("no Java bridge", 1, true) ~= nil
end

function Main.Update()
  Main.updates = Main.updates + 1
  if Main.updates < 5 then return end
  local g = Main.got
  local failed = false
  local shown = Main.ads:ShowRewardedAd(function() end, function() failed = true end)
  Main.iap:PurchaseButtonClick("gems", "account", "order")
  assert(not shown and failed, "an ad shown without fill")
  assert(g.store == 0, "store initialisation: " .. tostring(g.store))
  assert(g.purchase == false, "purchase without a ready store")
  assert(g.signin == 0 and g.webId > 0, "sign-in")
  assert(g.fbInit == "false/true", "Facebook init: " .. tostring(g.fbInit))
  assert(g.fbSignIn == "Facebook is not available on this device", "Facebook sign-in")
  assert(g.java, "Java call error")
  Debug.Log("services: defaults answered")
  Application.Quit()
end
