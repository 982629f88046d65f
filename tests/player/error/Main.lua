-- Fails in its start; the run must end with the traceback and a failure status.
Main = {}
local function deeper() error("start fails on purpose") end
function Main.Start() deeper() end
