-- A script-mode demo of images, value tweens and paths:
--   dravik --lua-dir content/lua --main MediaDemo --packaged content/packaged --resources content/builtin
-- It shows the two images of content/web on UI images through the sprite manager (as file
-- addresses; `make run` serves the same files from its content server under "web/", and
-- MEDIA_DEMO_BASE, when a script sets it, names such a base address), counts a BigNum up with
-- TweenManager.Tavrel and samples a path with the behaviour component.
MediaDemo = {updates = 0, shown = 0}

local NAMES = {"avatar_red.png", "avatar_blue.png"}

local function base()
  if MEDIA_DEMO_BASE then return MEDIA_DEMO_BASE end
  return "file://" .. Application.dataPath .. "/web/"
end

function MediaDemo.Start()
  local sprites = LuaHelper.GetSpriteManager()
  MediaDemo.images = {}
  for i, name in ipairs(NAMES) do
    local go = GameObject.New("avatar" .. i)
    local image = go:AddComponent("Image")
    MediaDemo.images[i] = image
    sprites:Set(image, base() .. name)
    sprites:GetTexture(base() .. name, function(texture)
      MediaDemo.shown = MediaDemo.shown + 1
      Debug.Log("MediaDemo: " .. name .. " is " .. texture.width .. "x" .. texture.height)
    end)
  end
  TweenManager.Tavrel(BigNum.New("0"), BigNum.New("123456789012345678901"), 0.5,
    function(v) MediaDemo.count = v end,
    function()
      MediaDemo.counted = true
      Debug.Log("MediaDemo: counted to " .. MediaDemo.count:ToString())
    end, Ease.OutCubic)
  local path = GameObject.New("path"):AddComponent("LuaBehaviour")
  local points = path:PointList({Vector3.New(0, 0, 0), Vector3.New(10, 5, 0), Vector3.New(20, 0, 0)}, 2)
  Debug.Log("MediaDemo: the path has " .. #points .. " points, the last at x = " .. points[#points].x)
end

function MediaDemo.Update()
  MediaDemo.updates = MediaDemo.updates + 1
  if MediaDemo.counted and MediaDemo.shown == #NAMES then
    Debug.Log("MediaDemo: shown " .. MediaDemo.shown .. " images")
    Application.Quit()
  elseif Time.time > 20 then
    Debug.Log("MediaDemo: gave up with " .. MediaDemo.shown .. " images shown")
    Application.Quit()
  end
end

return MediaDemo
