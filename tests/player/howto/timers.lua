-- Timers: the app's repeating timer, and actions on the next frame.
local Timers = {}

function Timers.Run(done)
  -- The app root's timer: a callback every 0.1 s of its clock, three times. The timer acts on
  -- every second frame and advances by the physics step (Time.fixedDeltaTime) each time.
  local timer = LuaHelper.GetTimer()
  local fired = 0
  timer:Add(0.1, 3, function(label)
    fired = fired + 1
    Debug.Log("howto timers: " .. label .. " " .. fired)
    if fired == 3 then done() end
  end, {"tick"})

  -- Once, on the next frame.
  Ostrel.Framework.FrameUtil.M_nextFrameDo(function()
    Debug.Log("howto timers: next frame " .. Time.frameCount)
  end)
end

return Timers
