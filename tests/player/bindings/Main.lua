-- Checks that the player's bindings reach the scripts under their names, then
-- quits; any failure is an uncaught error, which fails the run.
Main = {}

local function need(path)
  local v = _G
  for part in path:gmatch("[^.]+") do
    v = v[part]
    assert(v ~= nil, "not bound: " .. path)
  end
  return v
end

function Main.Start()
  for _, path in ipairs({"GameObject", "Application", "Time", "Debug", "Util", "AppConst", "ByteBuffer",
                         "Timer", "Ostrel.Framework.FrameUtil", "DravikGame.NetworkManager",
                         "App.ProgressFactory", "LuaManager", "AppRoot", "DravikGame.View", "ShowFPS",
                         "AudioSource", "AudioClip", "Ostrel.Framework.AudioSingle",
                         "Ostrel.Framework.AudioMulti", "App.LoaderFactory",
                         "Ostrel.AssetCheck.ItemModule", "Ostrel.AssetCheck.AssetCheckModule",
                         "StupidChildGameHelper", "DravikGame.GameManager",
                         "plugins_3th.MaxAdsManager", "DravikGame.IAPManager", "Purchasing.Product", "FireBaseManager",
                         "AFEventManager", "NotificationMessageScripts", "FacebookManager", "GooglePlayManger",
                         "DravikGame.GameCenterManager", "SignInWithAppleManger", "plugins_3th.LongTimeNoOperation",
                         "DravikGame.PanelManager", "DravikGame.SoundManager", "DravikGame.VolumeVo", "UpdatePanel"}) do
    need(path)
  end
  need("DravikGame.ResourceManager")
  local sound = LuaHelper.GetSoundManager()
  sound:SetBGMVol(0.5)
  assert(math.abs(sound:GetBGMSoundVol() - 0.5) < 1e-6, "the sound manager's volume through Lua")
  sound:PlaySound("common/sounds", "")
  assert(LuaHelper.GetPanelManager().UIRoot == nil, "no UI root in the script mode")
  local app = AppRoot.GetInstance()
  assert(app.timer ~= nil and app.progressFactory ~= nil, "the app root's timer and progress factory")
  local lua = GameObject.Find("root"):GetComponent("LuaManager")
  assert(lua:getLuaState() ~= nil, "the Lua manager's state")
  assert(#lua:CallFunction("Main.Answer") == 1, "a call by name")
  Debug.Log("bindings: all present")
  Application.Quit()
end

function Main.Answer() return 42 end
