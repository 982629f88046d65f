-- The binder's helpers: the __index/__newindex closures of instances and of
-- class tables. Lookups go through plain tables (base classes chained through
-- their metatables), so method calls need no native code to be found.
local rawset, error, tostring, type, getmetatable = rawset, error, tostring, type, getmetatable
local M = {}

-- item / setItem: the indexer of native lists and dictionaries (list[0],
-- dict["key"]), reached for keys that name no member.
function M.instance(name, methods, getters, setters, item, setItem)
  local function index(obj, k)
    local m = methods[k]
    if m ~= nil then return m end
    local g = getters[k]
    if g ~= nil then return g(obj) end
    if item ~= nil then return item(obj, k) end
    return nil
  end
  local function newindex(obj, k, v)
    local s = setters[k]
    if s ~= nil then return s(obj, v) end
    if getters[k] ~= nil then
      error("property " .. name .. "." .. tostring(k) .. " is read-only", 2)
    end
    if setItem ~= nil and methods[k] == nil then return setItem(obj, k, v) end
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

-- pairs and ipairs also walk native collections: a userdata whose metatable
-- has __pairs / __ipairs gives its own iterator (lists: 0-based index and
-- value; dictionaries: key and value). Tables take the plain path.
local rawpairs, rawipairs = pairs, ipairs
function pairs(t)
  if type(t) == "userdata" then
    local mt = getmetatable(t)
    local p = mt ~= nil and mt.__pairs
    if p then return p(t) end
  end
  return rawpairs(t)
end
function ipairs(t)
  if type(t) == "userdata" then
    local mt = getmetatable(t)
    local p = mt ~= nil and mt.__ipairs
    if p then return p(t) end
  end
  return rawipairs(t)
end

-- The iterators the collections' __pairs/__ipairs return: a list walks
-- 0..Count-1 reading through its indexer (so changes show), a dictionary
-- walks a snapshot of its keys taken when the loop starts.
function M.listIterator(list)
  local function step(l, i)
    i = i + 1
    if i < l.Count then return i, l[i] end
    return nil
  end
  return step, list, -1
end
function M.dictionaryIterator(dict)
  local keys = dict:KeysArray()
  local i = 0
  return function()
    while true do
      i = i + 1
      local k = keys[i]
      if k == nil then return nil end
      local found, v = dict:TryGetValue(k)
      if found then return k, v end  -- a key removed in the loop is skipped
    end
  end
end
return M
