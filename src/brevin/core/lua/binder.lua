-- The binder's helpers: the __index/__newindex closures of instances and of
-- class tables. Lookups go through plain tables (base classes chained through
-- their metatables), so method calls need no native code to be found.
local natives = ...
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
-- Fast calls: members declared as never calling back into Lua that take only
-- numbers are called through the FFI from compiled code. The guard makes the
-- binder's checks (the object is one of ours, each argument a number, no
-- extra arguments); whatever it or the native thunk does not take goes to the
-- ordinary entry (`slow`), so every error reads as it always does.
local ours = setmetatable({}, {__mode = "k"})
function M.own(mt) ours[mt] = true end

local okFfi, ffi = pcall(require, "ffi")
local raise = natives.raiseFastError
local ctypes, factories = {}, {}

local function factory(self, n)
  local key = (self and "m" or "s") .. n
  local f = factories[key]
  if f ~= nil then return f end
  local params, checks = {}, {}
  if self then checks[1] = "type(o) == 'userdata' and ours[getmetatable(o)]" end
  for i = 1, n do
    params[i] = "a" .. i
    checks[#checks + 1] = "type(a" .. i .. ") == 'number'"
  end
  local list = table.concat(params, ", ")
  local lua = self and ("o" .. (n > 0 and ", " .. list or "")) or list
  local count = n + (self and 1 or 0)
  -- The guard counts the arguments; what it passes on to slow is exactly what came.
  local src = "local ours, getmetatable, type, select, raise = ...\n" ..
    "return function(call, fn, rec, status, slow, kind)\n" ..
    "  return function(...)\n" ..
    (lua ~= "" and ("    local " .. lua .. " = ...\n") or "") ..
    "    if select('#', ...) == " .. count .. (#checks > 0 and (" and " .. table.concat(checks, " and ")) or "") .. " then\n" ..
    "      local r = call(fn, rec, " .. (self and "o" or "nil") .. ", status" .. (n > 0 and ", " .. list or "") .. ")\n" ..
    "      local s = status[0]\n" ..
    "      if s == 0 then\n" ..
    "        if kind == 1 then return r elseif kind == 2 then return r ~= 0 end\n" ..
    "        return\n" ..
    "      end\n" ..
    "      if s == 1 then return raise() end\n" ..
    "    end\n" ..
    "    return slow(...)\n" ..
    "  end\n" ..
    "end\n"
  f = assert(loadstring(src, "=[brevin fast call]"))(ours, getmetatable, type, select, raise)
  factories[key] = f
  return f
end

-- Guarded calls: the checks of an ordinary member's entry made in Lua, where
-- the compiler folds them into the caller's trace (the argument count, our
-- userdata by its metatable, number and string types); `raw` then only reads
-- the values. Anything the guard refuses goes to `slow`, the checked entry,
-- with exactly the arguments that came, so every error reads the same.
-- `mt`, when given, is the metatable the first argument most likely has (the
-- class's own, for its methods and properties): one comparison before the
-- look-up in `ours`.
local guards = {}
local function guardFactory(letters)
  local f = guards[letters]
  if f ~= nil then return f end
  local params, checks = {}, {"select('#', ...) == " .. #letters}
  for i = 1, #letters do
    local a, c = "a" .. i, letters:sub(i, i)
    params[i] = a
    if c == "n" then
      checks[#checks + 1] = "type(" .. a .. ") == 'number'"
    elseif c == "s" then
      checks[#checks + 1] = "type(" .. a .. ") == 'string'"
    elseif c == "o" then
      checks[#checks + 1] = "type(" .. a .. ") == 'userdata' and (getmetatable(" .. a .. ") == mt or ours[getmetatable(" .. a .. ")])"
    end
  end
  local list = table.concat(params, ", ")
  local src = "local ours, getmetatable, type, select = ...\n" ..
    "return function(raw, slow, mt)\n" ..
    "  return function(...)\n" ..
    (list ~= "" and ("    local " .. list .. " = ...\n") or "") ..
    "    if " .. table.concat(checks, " and ") .. " then return raw(" .. list .. ") end\n" ..
    "    return slow(...)\n" ..
    "  end\n" ..
    "end\n"
  f = assert(loadstring(src, "=[C]"))(ours, getmetatable, type, select)
  guards[letters] = f
  return f
end

function M.guard(slow, raw, letters, mt)
  if not (jit and jit.status and jit.status()) then return slow end
  return guardFactory(letters)(raw, slow, mt or false)
end

function M.fast(slow, thunk, fn, rec, n, self, kind)
  if not okFfi or not (jit and jit.status and jit.status()) then return slow end
  local decl = "double (*)(void*, void*, void*, int*" .. string.rep(", double", n) .. ")"
  local ct = ctypes[decl]
  if ct == nil then
    ct = ffi.typeof(decl)
    ctypes[decl] = ct
  end
  -- Pointers as cdata (light userdata arguments would keep the call out of compiled code).
  return factory(self, n)(ffi.cast(ct, thunk), ffi.cast("void*", fn), ffi.cast("void*", rec),
                          ffi.new("int[1]"), slow, kind)
end
return M
