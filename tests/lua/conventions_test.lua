-- The binding's conventions as a script author meets them on the app's own
-- bindings; one table of cases per convention.
Conventions = {}

local function check(cond, what)
  if not cond then error("check failed: " .. what, 2) end
end

local function fails(f, text)
  local ok, err = pcall(f)
  return not ok and tostring(err):find(text, 1, true) ~= nil, err
end

-- A text parameter takes nil as the absent text.
function Conventions.nilTexts()
  local cases = {
    {"Util.Log(nil)", function() return Util.Log(nil) end, nil},
    {"Util.LogWarning(nil)", function() return Util.LogWarning(nil) end, nil},
    {"Util.LogError(nil)", function() return Util.LogError(nil) end, nil},
    {"absent numberStr counts as 0", function() return Util.ParseThousandFormatToNumber(nil, ",") end, "0"},
    {"empty numberStr counts as 0", function() return Util.ParseThousandFormatToNumber("", ",") end, "0"},
    {"md5 of nil is md5 of the empty text", function() return Util.md5(nil) end, Util.md5("")},
  }
  for _, c in ipairs(cases) do
    local ok, result = pcall(c[2])
    check(ok, c[1] .. ": " .. tostring(result))
    check(result == c[3], c[1] .. " gives " .. tostring(result))
  end
  -- The member then does what it does for an empty text, errors included.
  check(fails(function() Util.ParseThousandFormatToNumber("12", nil) end, "split symbol is empty"),
        "a nil split is the empty split")
end

-- 64-bit integers: numbers within 2^53, decimal text beyond, both ways, exactly.
function Conventions.integers64()
  local ffi = require("ffi")
  local cases = {
    -- written, read back
    {12345, 12345},
    {-1, -1},
    {2 ^ 53, 2 ^ 53},
    {-(2 ^ 53), -(2 ^ 53)},
    {"9007199254740993", "9007199254740993"},
    {"-9007199254740993", "-9007199254740993"},
    {"9223372036854775807", "9223372036854775807"},
    {"-9223372036854775808", "-9223372036854775808"},
    {"42", 42},
    {9007199254740993LL, "9007199254740993"},
    {ffi.new("int64_t", -5), -5},
    {123ULL, 123},
  }
  for i, c in ipairs(cases) do
    local b = ByteBuffer.New()
    b:WriteLong(c[1])
    local got = ByteBuffer.New(b:ToBytes()):ReadLong()
    check(got == c[2] and type(got) == type(c[2]), "case " .. i .. ": " .. tostring(c[1]) .. " read " .. tostring(got))
  end
  local refused = {
    {"9223372036854775808", "out of range"},
    {"12abc", "integer text expected"},
    {{}, "number expected"},
    {18446744073709551615ULL, "out of range"},
  }
  for i, c in ipairs(refused) do
    check(fails(function() ByteBuffer.New():WriteLong(c[1]) end, c[2]), "refused case " .. i)
  end
  local t = Util.GetTime()
  check(type(t) == "number" and t > 0, "a time in milliseconds stays a number")
end

-- Lists handed out are the native lists themselves, 0-based.
function Conventions.lists()
  local owner = Ostrel.Game.LuaList.New()
  owner:AddString("a")
  local list = owner.ListString
  local steps = {
    {"Count", function() return list.Count end, 1},
    {"first item", function() return list[0] end, "a"},
    {"Add", function() list:Add("b") return owner.ListString.Count end, 2},
    {"set item", function() list[1] = "B" return owner.ListString[1] end, "B"},
    {"Contains", function() return list:Contains("B") end, true},
    {"IndexOf", function() return list:IndexOf("B") end, 1},
    {"Insert", function() list:Insert(0, "z") return list[0] .. list[1] .. list[2] end, "zaB"},
    {"Remove", function() return list:Remove("z") end, true},
    {"Remove of a missing item", function() return list:Remove("nope") end, false},
    {"RemoveAt", function() list:RemoveAt(0) return list[0] end, "B"},
    {"length operator", function() return #list end, 1},
    {"same object", function() return rawequal(owner.ListString, list) end, true},
  }
  for _, s in ipairs(steps) do
    local ok, result = pcall(s[2])
    check(ok and result == s[3], s[1] .. " gives " .. tostring(result))
  end
  list:Add("c")
  local seen = {}
  for i, v in ipairs(list) do seen[#seen + 1] = i .. "=" .. v end
  check(table.concat(seen, ",") == "0=B,1=c", "ipairs walks 0-based: " .. table.concat(seen, ","))
  seen = {}
  for i, v in pairs(list) do seen[#seen + 1] = i .. "=" .. v end
  check(table.concat(seen, ",") == "0=B,1=c", "pairs walks the same")
  check(fails(function() return list[2] end, "out of range"), "reading past the end")
  check(fails(function() list[5] = "x" end, "out of range"), "writing past the end")
  check(fails(function() list:Add(nil) end, "bad argument") == false, "nil is the absent text for a string list")
  list:Clear()
  check(owner.ListString.Count == 0, "Clear")
  local ints = owner
  ints:AddInt(7)
  check(fails(function() ints.ListInt:Add("x") end, "number expected"), "a typed list checks its items")
  local arr = list:ToTable()
  check(type(arr) == "table", "ToTable gives a plain array")
end

-- The dictionary manager hands out its map itself.
function Conventions.dictionaries(d)
  d:OnInitDictionary()
  local map = d:OnGetValue()
  map:Add("level", "3")
  map["coins"] = "20"
  local steps = {
    {"added through the map", function() return d:OnGetValue()["level"] end, "3"},
    {"Count", function() return map.Count end, 2},
    {"ContainsKey", function() return map:ContainsKey("coins") end, true},
    {"ContainsKey of a missing key", function() return map:ContainsKey("gems") end, false},
    {"ContainsValue", function() return map:ContainsValue("20") end, true},
    {"a missing key reads nil", function() return map["gems"] end, nil},
    {"same object", function() return rawequal(d:OnGetValue(), map) end, true},
  }
  for _, s in ipairs(steps) do
    local ok, result = pcall(s[2])
    check(ok and result == s[3], s[1] .. " gives " .. tostring(result))
  end
  check(fails(function() map:Add("level", "4") end, "already present"), "Add of a present key")
  local keys = {}
  for k, v in pairs(map) do keys[#keys + 1] = k .. "=" .. v end
  table.sort(keys)
  check(table.concat(keys, ",") == "coins=20,level=3", "pairs: " .. table.concat(keys, ","))
  check(map:Remove("coins") and not map:Remove("coins"), "Remove")
  d:OnAddDictionary("native", "yes")
  check(map["native"] == "yes", "a native change shows through the map")
  map["fromScript"] = "kept"
end

-- Out-parameters are extra results, with or without a placeholder argument.
function Conventions.outParameters(d)
  d:OnInitDictionary()
  local map = d:OnGetValue()
  map["k"] = "v"
  local cases = {
    {"without a placeholder", function() return map:TryGetValue("k") end, true, "v"},
    {"with a nil placeholder", function() return map:TryGetValue("k", nil) end, true, "v"},
    {"a missing key", function() return map:TryGetValue("x") end, false, ""},
    {"a missing key with a placeholder", function() return map:TryGetValue("x", nil) end, false, ""},
  }
  for _, c in ipairs(cases) do
    local ok, found, value = pcall(c[2])
    check(ok and found == c[3] and value == c[4], c[1] .. ": " .. tostring(found) .. ", " .. tostring(value))
  end
  check(fails(function() return map:TryGetValue("k", nil, nil) end, "invalid arguments"), "too many arguments")
end

-- Records that are classes are shared; value types are copied.
function Conventions.records()
  local B = DravikGame.BuildServerSettings
  local s = DravikGame.ServerSettings.New()
  B.Instance.ServerSettings = s
  s.themeName = "after"
  check(B.Instance.ServerSettings.themeName == "after", "a change after the assignment is seen through the asset")
  check(rawequal(B.Instance.ServerSettings, s), "the asset's record is the script's record")
  local read = B.Instance.ServerSettings
  read.version = "9.9"
  check(s.version == "9.9", "a record read from the asset is shared too")

  local go = GameObject.New("values")
  local p = go.transform.localPosition
  p.x = 5
  check(go.transform.localPosition.x == 0, "a vector read is a copy")
  local v = Vector3.New(1, 2, 3)
  go.transform.localPosition = v
  v.x = 9
  check(go.transform.localPosition.x == 1, "a vector written is a copy")
  local r = Rect.New(0, 0, 4, 4)
  check(r.width == 4, "rects stay values")
end

-- Members hand out engine types that are bound (Sprite).
function Conventions.engineTypes()
  local tex = Texture2D.New(8, 4)
  local sprite = Ostrel.Game.CommonUtil.CreateFromTexture(tex)
  check(sprite ~= nil and tostring(sprite):find("Sprite", 1, true) ~= nil, "a Sprite: " .. tostring(sprite))
  check(sprite.rect.width == 8 and sprite.rect.height == 4, "its rectangle")
  check(sprite.texture == tex, "its texture")
end

-- A params array is Lua varargs (or one array of the arguments).
Echo = {}
function Echo.Count(...) return select("#", ...) end
function Echo.Join(...)
  local parts = {}
  for i = 1, select("#", ...) do parts[i] = tostring((select(i, ...))) end
  return table.concat(parts, "+")
end

function Conventions.varargs()
  local cases = {
    {"no trailing values", function() return Util.CallMethod("Echo", "Count")[1] end, 0},
    {"one", function() return Util.CallMethod("Echo", "Count", 1)[1] end, 1},
    {"several", function() return Util.CallMethod("Echo", "Join", 1, "x", true)[1] end, "1+x+true"},
    {"an array of them", function() return Util.CallMethod("Echo", "Join", {1, "x"})[1] end, "1+x"},
    {"an empty array", function() return Util.CallMethod("Echo", "Count", {})[1] end, 0},
    {"a table that is not an array is one value",
     function() return Util.CallMethod("Echo", "Count", {a = 1})[1] end, 1},
  }
  for _, c in ipairs(cases) do
    local ok, result = pcall(c[2])
    check(ok and result == c[3], c[1] .. " gives " .. tostring(result))
  end
end

-- Readers that decode UTF-8 turn ill-formed bytes into U+FFFD.
function Conventions.utf8()
  local R = "\239\191\189"
  local cases = {
    {"plain", "plain"},
    {"caf\195\169", "caf\195\169"},
    {"a\255b", "a" .. R .. "b"},
    {"\192\175", R .. R},
    {"cut\226\130", "cut" .. R},
  }
  for _, c in ipairs(cases) do
    local b = ByteBuffer.New()
    b:WriteString(c[1])
    local got = ByteBuffer.New(b:ToBytes()):ReadString()
    check(got == c[2], "ReadString of " .. c[1])
  end
end
