-- The sample entry module. The frame runs it once the Lua state has started,
-- then calls GameStart.Start once and GameStart.Update every frame; pause and
-- focus changes arrive as the members "Pause(true)", "Pause(false)",
-- "Focus(true)" and "Focus(false)".

-- The modules whose functions the frame calls by name.
require("Network")
require("GamePayHandle")

GameStart = {updates = 0}

local REPORT_EVERY = 10

function GameStart.Start()
  Debug.Log("GameStart: Start at frame " .. Time.frameCount)
end

function GameStart.Update()
  GameStart.updates = GameStart.updates + 1
  if GameStart.updates % REPORT_EVERY == 0 then
    Debug.Log("GameStart: " .. GameStart.updates .. " updates")
  end
end

local function report(what)
  return function()
    Debug.Log("GameStart: " .. what .. " after " .. GameStart.updates .. " updates")
  end
end

GameStart["Pause(true)"] = report("Pause(true)")
GameStart["Pause(false)"] = report("Pause(false)")
GameStart["Focus(true)"] = report("Focus(true)")
GameStart["Focus(false)"] = report("Focus(false)")

return GameStart
