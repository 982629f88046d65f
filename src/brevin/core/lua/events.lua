-- Events: listener lists with an optional self, raised by calling the event.
-- Every listener runs even when one fails; the first failure (with its
-- traceback) is raised once all have run.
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
