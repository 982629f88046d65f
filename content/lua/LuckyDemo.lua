-- The lucky games played by a script (script mode only: it presses buttons
-- through the Headless input module):
--   dravik --lua-dir content/lua --main LuckyDemo --packaged OUT/packaged --resources OUT/builtin
-- where OUT is what dravik-content built from content/. "VekMenuCtrl" logs
-- every call the games make; the demo opens the panel, jumps (holding the
-- button 25 physics steps, a hit on every platform), plays each reward game it
-- lands on, collects the rewards, and closes the panel when the run is over.

VekMenuCtrl = {calls = 0}

local function logger(name)
  return function(...)
    local parts = {}
    for i = 1, select("#", ...) do parts[#parts + 1] = tostring((select(i, ...))) end
    VekMenuCtrl.calls = VekMenuCtrl.calls + 1
    Debug.Log("VekMenuCtrl." .. name .. "(" .. table.concat(parts, ", ") .. ")")
  end
end
for _, name in ipairs({"AFEvent", "SendZuanShiNum", "OpenMask", "PlaySound", "StopSound"}) do
  VekMenuCtrl[name] = logger(name)
end
local closeLog = logger("ClosePanel")
function VekMenuCtrl.ClosePanel()
  closeLog()
  LuckyDemo.closed = true
end

LuckyDemo = {played = {}, jumps = 0, frames = 0}
local P = "VekPanel/"

local function find(path) return GameObject.Find(P .. path) end
local function active(path) return find(path) ~= nil end
local function steps() return math.floor(Time.fixedTime / Time.fixedDeltaTime + 0.5) end

function LuckyDemo.Start()
  Headless.Seed(7)
  Time.timeScale = 5  -- game time runs five times as fast as the clock
  local paths = SingleT_Ostrel_Game_ResAssetPathHelper.Instance
  paths:AddPath("panels/vekmenu.lo", Application.streamingAssetsPath .. "/panels/vekmenu.lo")
  paths:AddPath("common/sounds.lo", Application.streamingAssetsPath .. "/common/sounds.lo")
  local found
  LuaHelper.GetResManager():LoadPrefab("vekmenu", {"VekPanel"}, function(list) found = list end)
  assert(found and found[1], "the panel template is not in the vekmenu bundle")
  LuckyDemo.panel = found[1]:Instantiate()
  Debug.Log("lucky demo: the panel is open")
  LuckyDemo.wait = 0.6
end

-- Waits `seconds` of game time before the next step.
local function waitFor(seconds) LuckyDemo.wait = seconds end

local function rub(cover)
  local e = PointerEventData.New()
  for _, p in ipairs({{-30, -30}, {30, -30}, {-30, 30}, {30, 30}, {0, 0}}) do
    e.position = Vector2(p[1], p[2])
    cover:OnPointerDown(e)
    cover:OnPointerUp(e)
  end
  if not cover.isFinish then cover:PlayEraseAnim() end
end

local function playRewardGames()
  if active("ComRewardPanel/ComRewardBtn") and not LuckyDemo.collecting then
    LuckyDemo.collecting = true
    Headless.Click(P .. "ComRewardPanel/ComRewardBtn")
    waitFor(1)
    return true
  end
  if active("M_Global_LotteryZhuanPan/main/spineBtn") and LuckyDemo.spun ~= "wheel" then
    LuckyDemo.spun = "wheel"
    LuckyDemo.played.wheel = true
    Headless.Click(P .. "M_Global_LotteryZhuanPan/main/spineBtn")
    return true
  end
  local slots = find("SlotsPanel/SpineBtn")
  if slots and slots:GetComponent("Button").interactable and LuckyDemo.spun ~= "slots" then
    LuckyDemo.spun = "slots"
    LuckyDemo.played.slots = true
    Headless.Click(P .. "SlotsPanel/SpineBtn")
    return true
  end
  if active("ScratchCardPanel/CheckPanel/SpineBtn") and LuckyDemo.spun ~= "scratch" then
    LuckyDemo.spun = "scratch"
    LuckyDemo.played.scratch = true
    Headless.Click(P .. "ScratchCardPanel/CheckPanel/SpineBtn")
    return true
  end
  local cover = find("ScratchCardPanel/GamePanel/Cover")
  if cover then
    local eraser = cover:GetComponent("EraseHandler")
    if eraser.isInit and not eraser.isFinish then rub(eraser) return true end
  end
  return active("M_Global_LotteryZhuanPan") or active("SlotsPanel") or active("ScratchCardPanel") or
      active("ComRewardPanel")
end

function LuckyDemo.Update()
  LuckyDemo.frames = LuckyDemo.frames + 1
  if LuckyDemo.closed then
    Object.Destroy(LuckyDemo.panel)
    local names = {}
    for _, g in ipairs({"wheel", "slots", "scratch"}) do if LuckyDemo.played[g] then names[#names + 1] = g end end
    Debug.Log("lucky demo: " .. LuckyDemo.jumps .. " jumps, played " .. table.concat(names, " ") .. ", " ..
      VekMenuCtrl.calls .. " calls")
    Application.Quit()
    return
  end
  if LuckyDemo.releaseAt then
    if steps() >= LuckyDemo.releaseAt then
      LuckyDemo.releaseAt = nil
      Headless.Release(P .. "JumpBtn")
      waitFor(1.6)
    end
    return
  end
  if LuckyDemo.wait > 0 then
    LuckyDemo.wait = LuckyDemo.wait - Time.deltaTime
    return
  end
  if playRewardGames() then return end
  LuckyDemo.collecting = nil
  LuckyDemo.spun = nil
  if active("GameOver") then
    if active("GameOver/TryBtn") and not LuckyDemo.tried then
      LuckyDemo.tried = true
      Headless.Click(P .. "GameOver/TryBtn")  -- no ad on this player: "OpenMask"
      waitFor(0.5)
    else
      Headless.Click(P .. "GameOver/CloseOverBtn")
    end
    return
  end
  LuckyDemo.jumps = LuckyDemo.jumps + 1
  Headless.Press(P .. "JumpBtn")
  LuckyDemo.releaseAt = steps() + 25
end

return LuckyDemo
