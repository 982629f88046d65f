-- A script-mode demo of the effect components: an image line of three points
-- that reports its segments, a frame sequence that prints its sprite index,
-- and a spline band whose recorded quads are counted.
--   dravik --lua-dir content/demos/effects --main EffectsDemo --frames 40

EffectsDemo = {frames = 0, shown = -1}

local function log(text)
  Debug.Log("EffectsDemo: " .. text)
end

function EffectsDemo.Start()
  local map = GameObject.New("Map")
  map:AddComponent("RectTransform")
  local line = map:AddComponent("Ostrel.Framework.DrawImageLine")
  line.callback_line = function(a, b)
    log("segment " .. a.x .. "," .. a.y .. " -> " .. b.x .. "," .. b.y)
  end
  line.callback_over = function() log("line done") end
  line:Init({Vector3.New(0, 0, 0), Vector3.New(0, 25, 0), Vector3.New(3, 29, 0)}, nil, 14, 10)
  line:Play(false)

  local coin = GameObject.New("Coin")
  coin:AddComponent("Image")
  local sheet = Texture2D.New(48, 16)
  local frames = {}
  for i = 0, 2 do
    frames[#frames + 1] = Sprite.Create(sheet, Rect.New(i * 16, 0, 16, 16), Vector2.New(0.5, 0.5))
  end
  EffectsDemo.sequence = coin:AddComponent("SequenceFrameAnim")
  EffectsDemo.sequence.Source = frames

  local path = GameObject.New("Path")
  local spline = path:AddComponent("BezierSpline")
  spline:Initialize(3)
  spline:get_Item(1).position = Vector3.New(2, 2, 0)
  spline:get_Item(2).position = Vector3.New(4, 0, 0)
  spline:AutoConstructSpline()
  spline:DrawGizmos(Color.New(1, 0.8, 0, 1), 4)
  local camera = GameObject.New("Camera"):AddComponent("Camera")
  GL.ClearRecord()
  camera:Render()
  log("spline band of " .. (GL.RecordedVertexCount() / 4) .. " quads, " .. string.format("%.1f", spline.thickNess * 2) .. " wide")
end

function EffectsDemo.Update()
  EffectsDemo.frames = EffectsDemo.frames + 1
  local index = EffectsDemo.sequence.mIndex
  if index ~= EffectsDemo.shown then
    EffectsDemo.shown = index
    log("frame " .. EffectsDemo.frames .. ": next sprite index " .. index)
  end
  if EffectsDemo.frames == 20 then log("finished") end
end

return EffectsDemo
