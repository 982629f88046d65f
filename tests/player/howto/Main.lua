-- Runs the how-tos of docs/HOWTO.md one after another in the script mode, then quits.
local steps = {
  {"timers", {}},
  {"preferences", {}},
  {"ui", {}},
  {"tweens", {}},
  {"http", {"file://" .. Application.dataPath .. "/howto-missing.txt"}},
}

Main = {}
local current = 0

local function nextStep()
  current = current + 1
  local step = steps[current]
  if step == nil then
    Debug.Log("howto: all done")
    Application.Quit()
    return
  end
  local module = require(step[1])
  module.Run(nextStep, unpack(step[2]))
end

function Main.Start()
  nextStep()
end

return Main
