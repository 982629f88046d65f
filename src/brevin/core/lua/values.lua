-- Value types: tables with the metatable of their class.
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

-- Vector4
local V4g = {}
local V4s = {}
local Vector4 = valueclass("Vector4", V4s, V4g)
local function v4(x, y, z, w) return setmetatable({x = x or 0, y = y or 0, z = z or 0, w = w or 0}, Vector4) end
Vector4.New = v4
function V4s.zero() return v4(0, 0, 0, 0) end
function V4s.one() return v4(1, 1, 1, 1) end
function Vector4.__add(a, b) return v4(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w) end
function Vector4.__sub(a, b) return v4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w) end
function Vector4.__mul(a, b)
  if type(a) == "number" then return v4(a * b.x, a * b.y, a * b.z, a * b.w) end
  return v4(a.x * b, a.y * b, a.z * b, a.w * b)
end
function Vector4.__div(a, d) return v4(a.x / d, a.y / d, a.z / d, a.w / d) end
function Vector4.__unm(a) return v4(-a.x, -a.y, -a.z, -a.w) end
function Vector4.__eq(a, b) return a.x == b.x and a.y == b.y and a.z == b.z and a.w == b.w end
function Vector4.__tostring(a) return format("(%.2f, %.2f, %.2f, %.2f)", a.x, a.y, a.z, a.w) end
function Vector4.Magnitude(a) return sqrt(a.x * a.x + a.y * a.y + a.z * a.z + a.w * a.w) end
function Vector4.Lerp(a, b, t)
  t = min(max(t, 0), 1)
  return v4(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t)
end
V4g.magnitude = Vector4.Magnitude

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
