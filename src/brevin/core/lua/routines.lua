-- Script routines: coroutine.start, wait, step, waitfixed, stop; and the beat
-- hooks that raise the three events and resume the routines.
local natives = ...
local create, resume, running, yield, status = coroutine.create, coroutine.resume, coroutine.running,
  coroutine.yield, coroutine.status
local traceback, error, type, tostring = debug.traceback, error, type, tostring
local logError = natives.logError

local clock = {time = 0, unscaled = 0, frame = 0, fixed = 0}
local waiting = {}     -- routines waiting for a frame or a time, in start order
local fixedWaiting = {}
local stopped = setmetatable({}, {__mode = "k"})

local function step(co, ...)
  if stopped[co] then return end
  local ok, err = resume(co, ...)
  if not ok then
    logError(traceback(co, tostring(err)))
  end
end

local function current(what)
  local co, main = running()
  if co == nil or main then
    error("coroutine." .. what .. " must be called inside a routine started with coroutine.start", 3)
  end
  return co
end

-- Starts a routine; its first step runs inside the call. Returns the routine.
function coroutine.start(f, ...)
  if type(f) ~= "function" then error("coroutine.start expects a function", 2) end
  local co = create(f)
  step(co, ...)
  return co
end

-- Waits t seconds of game time (scaled by the time scale).
function coroutine.wait(t, co)
  co = co or current("wait")
  waiting[#waiting + 1] = {co = co, time = clock.time + (t or 0), frame = clock.frame}
  return yield()
end

-- Waits n frames (default 1).
function coroutine.step(n, co)
  co = co or current("step")
  waiting[#waiting + 1] = {co = co, frames = clock.frame + (n or 1), frame = clock.frame}
  return yield()
end

-- Waits for the next fixed (physics) step.
function coroutine.waitfixed(co)
  co = co or current("waitfixed")
  fixedWaiting[#fixedWaiting + 1] = {co = co, fixed = clock.fixed}
  return yield()
end

-- Stops a routine: it is never resumed again.
function coroutine.stop(co)
  if co ~= nil then stopped[co] = true end
end

local function runDue(list, due)
  local n = #list
  if n == 0 then return list end
  local keep = {}
  local ready = {}
  for i = 1, n do
    local w = list[i]
    if not stopped[w.co] then
      if due(w) then ready[#ready + 1] = w.co else keep[#keep + 1] = w end
    end
  end
  return keep, ready
end

local function dueFrame(w)
  if w.frames ~= nil then return clock.frame >= w.frames end
  return clock.frame > w.frame and clock.time >= w.time
end

local function dueFixed(w) return clock.fixed > w.fixed end

local hooks = {}

function hooks.Start()
  clock.time, clock.unscaled, clock.frame, clock.fixed = 0, 0, 0, 0
end

function hooks.Update(deltaTime, unscaledDeltaTime)
  clock.frame = clock.frame + 1
  clock.time = clock.time + deltaTime
  clock.unscaled = clock.unscaled + unscaledDeltaTime
  local beat = UpdateBeat
  local ok, err = true, nil
  if beat ~= nil then ok, err = pcall(beat, deltaTime, unscaledDeltaTime) end
  local ready
  waiting, ready = runDue(waiting, dueFrame)
  if ready ~= nil then
    -- A routine that waits again while resumed goes to the new list.
    for i = 1, #ready do step(ready[i]) end
  end
  if not ok then error(err, 0) end
end

function hooks.LateUpdate()
  local beat = LateUpdateBeat
  if beat ~= nil then beat() end
end

function hooks.FixedUpdate(fixedDeltaTime)
  clock.fixed = clock.fixed + 1
  local beat = FixedUpdateBeat
  local ok, err = true, nil
  if beat ~= nil then ok, err = pcall(beat, fixedDeltaTime) end
  local ready
  fixedWaiting, ready = runDue(fixedWaiting, dueFixed)
  if ready ~= nil then
    for i = 1, #ready do step(ready[i]) end
  end
  if not ok then error(err, 0) end
end

return hooks
