-- A sample module in a script folder: the frame reads it as game/ui/main
-- out of the script bundle "lua/game_ui.lo".
local Main = {}

function Main.Greeting()
  return "hello from game.ui.main"
end

return Main
