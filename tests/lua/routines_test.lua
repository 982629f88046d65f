-- Events and routines of the base library, driven frame by frame from C++.
RoutinesTest = {log = {}}
local log = RoutinesTest.log
local function note(s) log[#log + 1] = s end

function RoutinesTest.events()
  local owner = {tag = "owner"}
  local function withSelf(self, dt) note("self " .. self.tag .. " " .. dt) end
  local function plain(dt) note("plain " .. dt) end
  local function once(dt)
    note("once")
    UpdateBeat:Remove(RoutinesTest.once)  -- removing itself while the event runs
  end
  RoutinesTest.once = once
  UpdateBeat:Add(withSelf, owner)
  UpdateBeat:Add(plain)
  UpdateBeat:Add(once)
  RoutinesTest.removeSelf = function() UpdateBeat:Remove(withSelf, owner) end
  LateUpdateBeat:Add(function() note("late") end)
  FixedUpdateBeat:Add(function(step) note("fixed " .. step) end)
end

function RoutinesTest.failingListener()
  UpdateBeat:Add(function() note("before") end)
  UpdateBeat:Add(function() error("listener broke") end)
  UpdateBeat:Add(function() note("after") end)
end

function RoutinesTest.routines()
  RoutinesTest.timed = coroutine.start(function(a)
    note("start " .. a)
    coroutine.wait(0.5)
    note("waited")
    coroutine.step(2)
    note("stepped")
    coroutine.waitfixed()
    note("fixed")
  end, "A")
  RoutinesTest.stopped = coroutine.start(function()
    coroutine.step()
    note("never")
  end)
  coroutine.stop(RoutinesTest.stopped)
  coroutine.start(function()
    coroutine.step()
    error("routine broke")
  end)
end

function RoutinesTest.outside()
  return pcall(coroutine.wait, 1)
end
