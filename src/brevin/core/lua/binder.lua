-- The binder's helpers: the __index/__newindex closures of instances and of
-- class tables. Lookups go through plain tables (base classes chained through
-- their metatables), so method calls need no native code to be found.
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
