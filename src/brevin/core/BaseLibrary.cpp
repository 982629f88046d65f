/*
 * Supplies the Lua source that a new state is started with, together with the one native function
 * that source calls. Four chunks cover the binder's lookup closures, the events, the value types
 * and the script routines. The routines chunk takes a table of natives as its argument and returns
 * hooks; calling those hooks advances its clock, raises the beat events and then resumes the
 * routines that are due. The binder chunk returns the two functions, instance and class, that
 * BeginClass calls for each class. Event lists, clocks and waiting lists live inside the Lua
 * state, so separate states share none of them.
 */
#include "brevin/core/BaseLibrary.h"

#include <string>

#include "engine/core/Debug.h"

namespace brevin {

namespace {

// The binder's helpers: the __index/__newindex closures of instances and of
// class tables. Lookups go through plain tables (base classes chained through
// their metatables), so method calls need no native code to be found.
const char kBinder[] = R"lua(
local rawset, error, tostring = rawset, error, tostring
local M = {}
function M.instance(name, methods, getters, setters)
  local function index(obj, k)
    local m = methods[k]
    if m ~= nil then return m end
    local g = getters[k]
    if g ~= nil then return g(obj) end
    return nil
  end
  local function newindex(obj, k, v)
    local s = setters[k]
    if s ~= nil then return s(obj, v) end
    if getters[k] ~= nil then
      error("property " .. name .. "." .. tostring(k) .. " is read-only", 2)
    end
    error("field or property " .. tostring(k) .. " does not exist in " .. name, 2)
  end
  return index, newindex
end
function M.class(name, methods, sgetters, ssetters, base)
  local function index(t, k)
    local g = sgetters[k]
    if g ~= nil then return g() end
    local m = methods[k]
    if m ~= nil then return m end
    if base ~= nil and k ~= "New" then return base[k] end
    return nil
  end
  local function newindex(t, k, v)
    local s = ssetters[k]
    if s ~= nil then return s(v) end
    if sgetters[k] ~= nil then
      error("property " .. name .. "." .. tostring(k) .. " is read-only", 2)
    end
    rawset(t, k, v)
  end
  return index, newindex
end
return M
)lua";

// Events: listener lists with an optional self, raised by calling the event.
// Every listener runs even when one fails; the first failure (with its
// traceback) is raised once all have run.
const char kEvents[] = R"lua(
local setmetatable, xpcall, traceback, error, type, tremove =
  setmetatable, xpcall, debug.traceback, error, type, table.remove

local Event = {}
Event.__index = Event

function event(name)
  return setmetatable({name = name, list = {}, depth = 0, dirty = false}, Event)
end

function Event:Add(func, obj)
  if type(func) ~= "function" then
    error("event " .. tostring(self.name) .. ": Add expects a function", 2)
  end
  local list = self.list
  list[#list + 1] = {func = func, obj = obj}
end

function Event:Remove(func, obj)
  local list = self.list
  for i = 1, #list do
    local l = list[i]
    if not l.removed and l.func == func and l.obj == obj then
      if self.depth > 0 then
        l.removed = true
        self.dirty = true
      else
        tremove(list, i)
      end
      return true
    end
  end
  return false
end

function Event:Count()
  local n = 0
  for _, l in ipairs(self.list) do
    if not l.removed then n = n + 1 end
  end
  return n
end

function Event:Clear()
  if self.depth > 0 then
    for _, l in ipairs(self.list) do l.removed = true end
    self.dirty = true
  else
    self.list = {}
  end
end

function Event:__call(...)
  local list = self.list
  local n = #list
  local failure
  self.depth = self.depth + 1
  for i = 1, n do
    local l = list[i]
    if not l.removed then
      local ok, err
      if l.obj ~= nil then
        ok, err = xpcall(l.func, traceback, l.obj, ...)
      else
        ok, err = xpcall(l.func, traceback, ...)
      end
      if not ok and failure == nil then failure = err end
    end
  end
  self.depth = self.depth - 1
  if self.depth == 0 and self.dirty then
    local kept = {}
    for _, l in ipairs(self.list) do
      if not l.removed then kept[#kept + 1] = l end
    end
    self.list = kept
    self.dirty = false
  end
  if failure ~= nil then error(failure, 0) end
end

UpdateBeat = event("UpdateBeat")
LateUpdateBeat = event("LateUpdateBeat")
FixedUpdateBeat = event("FixedUpdateBeat")
return nil
)lua";

// Value types: tables with the metatable of their class.
const char kValueTypes[] = R"lua(
local setmetatable, rawget, sqrt, acos, sin, cos, min, max, format =
  setmetatable, rawget, math.sqrt, math.acos, math.sin, math.cos, math.min, math.max, string.format

local function valueclass(name, statics, getters)
  local cls = {}
  cls.__index = function(t, k)
    local m = rawget(cls, k)
    if m ~= nil then return m end
    local g = getters[k]
    if g ~= nil then return g(t) end
    return nil
  end
  setmetatable(cls, {
    __index = function(_, k)
      local s = statics[k]
      if s ~= nil then return s() end
      return nil
    end,
    __call = function(c, ...) return c.New(...) end,
  })
  _G[name] = cls
  return cls
end

-- Vector2
local V2g = {}
local V2s = {}
local Vector2 = valueclass("Vector2", V2s, V2g)
local function v2(x, y) return setmetatable({x = x or 0, y = y or 0}, Vector2) end
Vector2.New = v2
function V2s.zero() return v2(0, 0) end
function V2s.one() return v2(1, 1) end
function V2s.up() return v2(0, 1) end
function V2s.down() return v2(0, -1) end
function V2s.left() return v2(-1, 0) end
function V2s.right() return v2(1, 0) end
function Vector2.__add(a, b) return v2(a.x + b.x, a.y + b.y) end
function Vector2.__sub(a, b) return v2(a.x - b.x, a.y - b.y) end
function Vector2.__mul(a, b)
  if type(a) == "number" then return v2(a * b.x, a * b.y) end
  if type(b) == "number" then return v2(a.x * b, a.y * b) end
  return v2(a.x * b.x, a.y * b.y)
end
function Vector2.__div(a, d) return v2(a.x / d, a.y / d) end
function Vector2.__unm(a) return v2(-a.x, -a.y) end
function Vector2.__eq(a, b) return a.x == b.x and a.y == b.y end
function Vector2.__tostring(a) return format("(%.2f, %.2f)", a.x, a.y) end
function Vector2.Set(a, x, y) a.x, a.y = x, y return a end
function Vector2.Clone(a) return v2(a.x, a.y) end
function Vector2.SqrMagnitude(a) return a.x * a.x + a.y * a.y end
function Vector2.Magnitude(a) return sqrt(a.x * a.x + a.y * a.y) end
function Vector2.Normalize(a)
  local m = sqrt(a.x * a.x + a.y * a.y)
  if m > 1e-5 then return v2(a.x / m, a.y / m) end
  return v2(0, 0)
end
function Vector2.Dot(a, b) return a.x * b.x + a.y * b.y end
function Vector2.Distance(a, b) return Vector2.Magnitude(a - b) end
function Vector2.Lerp(a, b, t)
  t = min(max(t, 0), 1)
  return v2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t)
end
V2g.magnitude = Vector2.Magnitude
V2g.sqrMagnitude = Vector2.SqrMagnitude
V2g.normalized = Vector2.Normalize

-- Vector3
local V3g = {}
local V3s = {}
local Vector3 = valueclass("Vector3", V3s, V3g)
local function v3(x, y, z) return setmetatable({x = x or 0, y = y or 0, z = z or 0}, Vector3) end
Vector3.New = v3
function V3s.zero() return v3(0, 0, 0) end
function V3s.one() return v3(1, 1, 1) end
function V3s.up() return v3(0, 1, 0) end
function V3s.down() return v3(0, -1, 0) end
function V3s.left() return v3(-1, 0, 0) end
function V3s.right() return v3(1, 0, 0) end
function V3s.forward() return v3(0, 0, 1) end
function V3s.back() return v3(0, 0, -1) end
function Vector3.__add(a, b) return v3(a.x + b.x, a.y + b.y, a.z + b.z) end
function Vector3.__sub(a, b) return v3(a.x - b.x, a.y - b.y, a.z - b.z) end
function Vector3.__mul(a, b)
  if type(a) == "number" then return v3(a * b.x, a * b.y, a * b.z) end
  if type(b) == "number" then return v3(a.x * b, a.y * b, a.z * b) end
  return v3(a.x * b.x, a.y * b.y, a.z * b.z)
end
function Vector3.__div(a, d) return v3(a.x / d, a.y / d, a.z / d) end
function Vector3.__unm(a) return v3(-a.x, -a.y, -a.z) end
function Vector3.__eq(a, b) return a.x == b.x and a.y == b.y and a.z == b.z end
function Vector3.__tostring(a) return format("(%.2f, %.2f, %.2f)", a.x, a.y, a.z) end
function Vector3.Set(a, x, y, z) a.x, a.y, a.z = x, y, z return a end
function Vector3.Clone(a) return v3(a.x, a.y, a.z) end
function Vector3.SqrMagnitude(a) return a.x * a.x + a.y * a.y + a.z * a.z end
function Vector3.Magnitude(a) return sqrt(a.x * a.x + a.y * a.y + a.z * a.z) end
function Vector3.Normalize(a)
  local m = Vector3.Magnitude(a)
  if m > 1e-5 then return v3(a.x / m, a.y / m, a.z / m) end
  return v3(0, 0, 0)
end
function Vector3.Dot(a, b) return a.x * b.x + a.y * b.y + a.z * b.z end
function Vector3.Cross(a, b)
  return v3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x)
end
function Vector3.Distance(a, b) return Vector3.Magnitude(a - b) end
function Vector3.Lerp(a, b, t)
  t = min(max(t, 0), 1)
  return v3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t)
end
V3g.magnitude = Vector3.Magnitude
V3g.sqrMagnitude = Vector3.SqrMagnitude
V3g.normalized = Vector3.Normalize

-- Color
local Cs = {}
local Color = valueclass("Color", Cs, {})
local function color(r, g, b, a) return setmetatable({r = r or 0, g = g or 0, b = b or 0, a = a or 1}, Color) end
Color.New = color
function Cs.white() return color(1, 1, 1, 1) end
function Cs.black() return color(0, 0, 0, 1) end
function Cs.red() return color(1, 0, 0, 1) end
function Cs.green() return color(0, 1, 0, 1) end
function Cs.blue() return color(0, 0, 1, 1) end
function Cs.yellow() return color(1, 0.92156863, 0.015686275, 1) end
function Cs.gray() return color(0.5, 0.5, 0.5, 1) end
function Cs.clear() return color(0, 0, 0, 0) end
function Color.__add(x, y) return color(x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a) end
function Color.__sub(x, y) return color(x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a) end
function Color.__mul(x, y)
  if type(x) == "number" then return color(x * y.r, x * y.g, x * y.b, x * y.a) end
  if type(y) == "number" then return color(x.r * y, x.g * y, x.b * y, x.a * y) end
  return color(x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a)
end
function Color.__eq(x, y) return x.r == y.r and x.g == y.g and x.b == y.b and x.a == y.a end
function Color.__tostring(c) return format("RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a) end
function Color.Lerp(x, y, t)
  t = min(max(t, 0), 1)
  return color(x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t)
end

-- Quaternion
local Qs = {}
local Quaternion = valueclass("Quaternion", Qs, {})
local function quat(x, y, z, w) return setmetatable({x = x or 0, y = y or 0, z = z or 0, w = w or 1}, Quaternion) end
Quaternion.New = quat
function Qs.identity() return quat(0, 0, 0, 1) end
-- Degrees, applied z, then x, then y.
function Quaternion.Euler(x, y, z)
  if type(x) == "table" then x, y, z = x.x, x.y, x.z end
  local r = math.pi / 360
  local sx, cx = sin(x * r), cos(x * r)
  local sy, cy = sin(y * r), cos(y * r)
  local sz, cz = sin(z * r), cos(z * r)
  return quat(cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
              cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz)
end
function Quaternion.__mul(a, b)
  if getmetatable(b) == Vector3 then
    local x2, y2, z2 = a.x * 2, a.y * 2, a.z * 2
    local xx, yy, zz = a.x * x2, a.y * y2, a.z * z2
    local xy, xz, yz = a.x * y2, a.x * z2, a.y * z2
    local wx, wy, wz = a.w * x2, a.w * y2, a.w * z2
    return v3((1 - (yy + zz)) * b.x + (xy - wz) * b.y + (xz + wy) * b.z,
              (xy + wz) * b.x + (1 - (xx + zz)) * b.y + (yz - wx) * b.z,
              (xz - wy) * b.x + (yz + wx) * b.y + (1 - (xx + yy)) * b.z)
  end
  return quat(a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
              a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
              a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
              a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z)
end
function Quaternion.__eq(a, b) return a.x == b.x and a.y == b.y and a.z == b.z and a.w == b.w end
function Quaternion.__tostring(q) return format("(%.2f, %.2f, %.2f, %.2f)", q.x, q.y, q.z, q.w) end
function Quaternion.Dot(a, b) return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w end
function Quaternion.Inverse(q) return quat(-q.x, -q.y, -q.z, q.w) end
function Quaternion.Normalize(q)
  local m = sqrt(Quaternion.Dot(q, q))
  if m < 1e-6 then return quat(0, 0, 0, 1) end
  return quat(q.x / m, q.y / m, q.z / m, q.w / m)
end
return nil
)lua";

// Script routines: coroutine.start, wait, step, waitfixed, stop; and the beat
// hooks that raise the three events and resume the routines.
const char kRoutines[] = R"lua(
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
)lua";

// Writes argument 1 to the error log and returns nothing to Lua. The routines chunk calls it from
// step when a resumed routine fails, with the message and the routine's own traceback. The failure
// ends there: the next due routine still runs, and the code that started or resumed the failed one
// sees no error.
int NativeLogError(lua_State* L) {
    size_t n = 0;
    // The length is taken along with the pointer because a Lua string may hold zero bytes; a view
    // built from both keeps the whole text. A number is accepted too, as Lua converts it to a
    // string in place.
    const char* s = lua_tolstring(L, 1, &n);
    // lua_tolstring gives null for a value that is neither a string nor a number, such as nil or a
    // table. Such a call is ignored, since a string_view must not be built from a null pointer.
    if (s == nullptr) return 0;
    // A standard exception is stopped here because this function is called by Lua, and a C++
    // exception should not travel through the interpreter's frames.
    try {
        engine::Debug::LogError(std::string_view(s, n));
    } catch (const std::exception&) {
        // Nothing sensible to report a failing log to.
    }
    return 0;
}

}  // namespace

// The binder chunk sets the lookup rules. On an instance a method hides a getter of the same name,
// and writing a key without a setter is an error, worded differently for a read-only property and
// an unknown field. On a class table the static getters come first, then methods, then the base
// class, except for New: a derived class without a constructor must not hand out its base's.
// Unknown writes on a class table are stored raw, so scripts can add functions to it. Error level
// 2 puts the blame on the script line that did the access.
const std::vector<BaseChunk>& BaseLibraryChunks() {
    // In the events chunk, a raise reads the list length once, so a listener added during it first
    // runs at the next raise. Removing during a raise only marks the entry, because taking it out
    // would shift the indexes of the running loop. If the first of three listeners removes the
    // third, the third is skipped at once, and its entry is dropped when depth is back to 0. With
    // nested raises the inner one leaves the list alone for the same reason. Remove matches both
    // function and self, and drops one entry per call, so a listener added twice needs two calls.
    static const std::vector<BaseChunk> chunks = {
        {"=[brevin binder]", kBinder, BaseChunkResult::Binder},
        {"=[brevin events]", kEvents, BaseChunkResult::None},
        {"=[brevin values]", kValueTypes, BaseChunkResult::None},
        {"=[brevin routines]", kRoutines, BaseChunkResult::Hooks},
    };
    // In the routines chunk, wait needs both a later frame and enough time: wait(0.5) called at
    // frame 10 and time 2.0 is due at the first later frame whose time is at least 2.5, and
    // wait(0) still gives up one frame. step(2) called at frame 10 is due at frame 12. The beat
    // event is raised first under pcall and its error is raised again last, so a failing listener
    // does not keep the routines from running. A stopped routine is checked when the list is
    // sorted and again before resuming, so one due routine can stop another in the same frame.
    return chunks;
}

// Leaves one new table on the stack, so the caller has one more value to use or pop. It is the
// table the routines chunk expects as its first argument: that chunk reads natives.logError while
// it loads, so it cannot be run without it. A further native needs both a field here and a local
// in the chunk that uses it.
void PushBaseNatives(lua_State* L) {
    // The value types need no native help, as they are plain tables in Lua. Their named constants,
    // such as Vector3.zero, are functions run on each read, so a script that changes the result
    // does not change the constant. Left-out parts become 0, but a colour's alpha and a
    // quaternion's w become 1. Euler multiplies by pi / 360 to get half angles in radians:
    // Euler(0, 90, 0) gives y and w of about 0.707, and multiplying it by Vector3.forward gives
    // about (1, 0, 0).
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, &NativeLogError);
    // With the function on top, the table is at -2; lua_setfield pops the function and leaves the
    // table on top.
    lua_setfield(L, -2, "logError");
}

}  // namespace brevin
