-- Stores a preference, then sends itself the stop signal named by DRAVIK_TEST_SIGNAL: the run
-- must end after this frame, with the preference saved and a success status.
Main = {updates = 0}
function Main.Start()
  PlayerPrefs.SetString("signal.test", "saved before the stop")
  local ffi = require("ffi")
  ffi.cdef("int raise(int sig);")
  local sig = tonumber(os.getenv("DRAVIK_TEST_SIGNAL"))
  Debug.Log("Main: raising signal " .. sig)
  ffi.C.raise(sig)
end
function Main.Update()
  Main.updates = Main.updates + 1
  if Main.updates > 3 then Debug.Log("Main: still running") end
end
