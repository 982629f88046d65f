-- A script-mode demo of the scrolling widgets, built from Lua alone:
--   dravik --lua-dir content/demos/scroll --main ScrollDemo
-- a vertical virtual list of 10,000 entries scrolled frame by frame, a
-- three-column reel roller run and stopped, and a carousel driven by its
-- buttons. It quits once all three are done. The list moves every frame; the
-- reel and the carousel step with the physics steps, so their schedule is in
-- game seconds (the same with or without --unpaced).

ScrollDemo = {frame = 0}

local LIST_ENTRIES = 10000
local SCROLL_PER_FRAME = 37

-- Cells tell the list's fill function what they show.
GameFriendCtrl = {fills = 0, last = ""}
function GameFriendCtrl.SetItemValue(trs, text)
  GameFriendCtrl.fills = GameFriendCtrl.fills + 1
  GameFriendCtrl.last = text
end

local function rect(name, parent, w, h)
  local go = GameObject.New(name)
  local r = go:AddComponent("RectTransform")
  r.sizeDelta = Vector2.New(w, h)
  if parent then go.transform:SetParent(parent, false) end
  return r
end

local function buildList()
  local view = rect("ListView", nil, 300, 400)
  view.gameObject:AddComponent("ScrollRect")
  local cell = rect("Cell", view.transform, 300, 40)
  AddScript.AddItemScript(cell.gameObject)
  local content = rect("Content", view.transform, 300, 0)
  VirtualList.m_Cell = cell
  VirtualList.m_Page = Vector2.New(10, 1)
  VirtualList.SetDirection(1)
  local list = AddScript.AddVirtualListScript(content.gameObject)
  list.m_BufferNo = 2
  local entries = {}
  for i = 1, LIST_ENTRIES do entries[i] = i - 1 end
  list:Data(entries)
  ScrollDemo.list, ScrollDemo.content = list, content
end

local function buildReel()
  local reel = rect("Reel", nil, 300, 100)
  local roll = reel.gameObject:AddComponent("ViewportRoll")
  for x = 0, 2 do
    local column = rect("Column" .. x, reel.transform, 100, 100)
    for y = 0, 3 do rect("Symbol" .. y, column.transform, 100, 100) end
    roll.viewportList:Add(column)
  end
  ScrollDemo.stopped, ScrollDemo.reported = 0, 0
  roll.onStopped = function(x, y, index)
    ScrollDemo.reported = ScrollDemo.reported + 1
  end
  roll.onAllStopped = function(x)
    ScrollDemo.stopped = ScrollDemo.stopped + 1
    Debug.Log("ScrollDemo: reel column " .. x .. " stopped")
  end
  roll:MeasureSize()
  roll:LuaInit(ViewportRollDirection.DOWN)
  for x = 0, 2 do roll:Run(x, 0.1) end
  ScrollDemo.roll = roll
end

local function buildCarousel()
  local stage = rect("Carousel", nil, 500, 200)
  local view = stage.gameObject:AddComponent("EnhanceScrollView")
  view.xPositionCurve = AnimationCurve.New()
  view.xPositionCurve:AddKey(Keyframe.New(0, -0.5, 1, 1))
  view.xPositionCurve:AddKey(Keyframe.New(1, 0.5, 1, 1))
  view.scaleCurve = AnimationCurve.New()
  view.scaleCurve:AddKey(0, 1)
  local items = {}
  ScrollDemo.centres = {}
  for i = 1, 5 do
    local item = rect("Card" .. i, stage.transform, 80, 120).gameObject:AddComponent("LuaEnhanceItem")
    item:AddSelectFunc(function(it, centre)
      if centre then ScrollDemo.centres[#ScrollDemo.centres + 1] = it.gameObject.name end
    end)
    items[i] = item
  end
  view:AddItemList(items)
  ScrollDemo.carousel = view
end

function ScrollDemo.Start()
  buildList()
  buildReel()
  buildCarousel()
  Debug.Log("ScrollDemo: " .. LIST_ENTRIES .. " entries in " .. ScrollDemo.content.transform.childCount .. " cells")
end

-- One button press every half second: right, right, left.
local PRESSES = {{0.5, "right"}, {1.0, "right"}, {1.5, "left"}}

local function carouselStep(now)
  local press = PRESSES[1]
  if press == nil or now < press[1] then return end
  table.remove(PRESSES, 1)
  if press[2] == "right" then ScrollDemo.carousel:OnBtnRightClick() else ScrollDemo.carousel:OnBtnLeftClick() end
end

function ScrollDemo.Update()
  local frame = ScrollDemo.frame + 1
  ScrollDemo.frame = frame
  local content = ScrollDemo.content
  if frame <= 60 then
    content.anchoredPosition = Vector2.New(0, content.anchoredPosition.y + SCROLL_PER_FRAME)
  end
  local now = Time.time
  if not ScrollDemo.stopAsked and now >= 1.0 then
    ScrollDemo.stopAsked = true
    for x = 0, 2 do ScrollDemo.roll:Stop(x, 2 + x, 0.2, 1) end
  end
  carouselStep(now)
  if frame > 60 and ScrollDemo.stopped == 3 and #ScrollDemo.centres >= 4 then
    Debug.Log("ScrollDemo: list scrolled to " .. content.anchoredPosition.y .. ", " .. GameFriendCtrl.fills ..
              " fills, last \"" .. GameFriendCtrl.last .. "\", still " .. content.transform.childCount .. " cells")
    Debug.Log("ScrollDemo: reel stopped with " .. ScrollDemo.reported .. " cells reported")
    Debug.Log("ScrollDemo: carousel centres " .. table.concat(ScrollDemo.centres, " "))
    Debug.Log("ScrollDemo: done")
    Application.Quit()
  end
end

return ScrollDemo
