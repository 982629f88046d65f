-- The framework's bound classes as scripts reach them: the frame driver under
-- Ostrel.Framework, the global Timer class and a closed singleton.
FrameworkTest = {}

local FrameUtil = Ostrel.Framework.FrameUtil

local function raises(f, ...)
  local ok, err = pcall(f, ...)
  assert(not ok, "expected an error")
  return tostring(err)
end

function FrameworkTest.frame_driver()
  local trace = {}
  FrameUtil.M_nextFrameDo(function() trace[#trace + 1] = "action" end)
  local calls = 0
  FrameUtil.M_register(function()
    calls = calls + 1
    trace[#trace + 1] = "repeat" .. calls
    return calls <= 3
  end)
  assert(#trace == 0, "nothing runs before the pass")
  for _ = 1, 6 do FrameUtil.M_update() end
  assert(calls == 4, "a repeat function that returns true three times is called four times, got " .. calls)
  assert(trace[1] == "action" and trace[2] == "repeat1", "actions run before repeat functions")

  -- A function that returns nothing is called once.
  local once = 0
  FrameUtil.M_register(function() once = once + 1 end)
  FrameUtil.M_update()
  FrameUtil.M_update()
  assert(once == 1)

  -- Null entries are not registrable; a null action is ignored.
  assert(raises(FrameUtil.M_register, nil):find("null", 1, true))
  FrameUtil.M_nextFrameDo(nil)
  FrameUtil.M_update()

  -- The pass itself takes the driver object, which scripts do not hold.
  assert(type(FrameUtil.M_doLogic) == "function")
  raises(FrameUtil.M_doLogic, {})
  return true
end

function FrameworkTest.timer_callbacks(pump)
  local t = Timer.New()
  local got = {}
  local id = t:Add(0.04, 2, function(a, b) got[#got + 1] = tostring(a) .. ":" .. tostring(b) end, {"x", 3})
  local plain = 0
  t:Add(0.02, 0, function(...) plain = plain + 1; assert(select("#", ...) == 0) end)
  local native = {}
  t:AddC(0.02, 1, function(param) native[#native + 1] = param and param[1] or "none" end, {"p"})
  t:AddC(0.02, 1, function(param) native[#native + 1] = param == nil and "nil" or "table" end)
  assert(type(id) == "number")
  for _ = 1, 8 do t:FixedUpdate() end
  assert(#got == 2 and got[1] == "x:3" and got[2] == "x:3", "param values are the callback's arguments")
  assert(plain == 4, "endless 0.02 s timer fires on each acting call, got " .. plain)
  table.sort(native)
  assert(#native == 2 and native[1] == "nil" and native[2] == "p")

  -- Remove and Dispose.
  local removed = 0
  local rid = t:Add(0.02, 0, function() removed = removed + 1 end)
  t:Remove(rid)
  t:Dispose()
  local before = plain
  for _ = 1, 4 do t:FixedUpdate() end
  assert(removed == 0 and plain == before, "removed and disposed timers stay quiet")
  return true
end

function FrameworkTest.timer_errors()
  local t = Timer.New()
  assert(t.onError == nil)
  local reports = {}
  local handler = function(msg) reports[#reports + 1] = msg end
  t.onError = handler
  assert(t.onError == handler, "onError reads back as the same function")
  local calls = 0
  t:Add(0.02, 0, function()
    calls = calls + 1
    error("boom")
  end)
  local fine = 0
  t:Add(0.02, 0, function() fine = fine + 1 end)
  for _ = 1, 6 do t:FixedUpdate() end
  assert(calls == 1, "a failing Lua callback is never called again")
  assert(#reports == 1, "reported once")
  assert(reports[1]:sub(1, 14) == "CTimer Error :", reports[1])
  assert(reports[1]:find("boom", 1, true))
  assert(fine == 3, "the other timers go on")
  t.onError = nil
  assert(t.onError == nil)
  return true
end

-- A timer pumped by a component each frame; records the frames it fired in.
function FrameworkTest.start_stepped(timer)
  FrameworkTest.fired = {}
  timer:Add(0.04, 3, function(tag) FrameworkTest.fired[#FrameworkTest.fired + 1] = tag end, {"tick"})
end

function FrameworkTest.singleton()
  local a = SingleT_Test_Counter.Instance
  local b = SingleT_Test_Counter.Instance
  assert(a == b and rawequal(a, b), "one userdata for the one instance")
  a:Bump()
  assert(b.count == 1)
  assert(SingleT_Test_Counter.New() ~= nil)
  assert(SingleT_Test_Counter.Instance.count == 1, "New does not replace the instance")
  return true
end
