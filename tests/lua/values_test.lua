-- BigNum and CommonUtil as the scripts see them (bound by RegisterValuesLua).
ValuesTest = {}

local function fails(f, text)
  local ok, err = pcall(f)
  assert(not ok, "expected a failure with: " .. text)
  assert(string.find(tostring(err), text, 1, true), "got: " .. tostring(err))
end

local function zeros(n) return string.rep("0", n) end

function ValuesTest.bigNumArithmetic()
  local a = BigNum.New("4" .. zeros(22))
  local b = BigNum.New(" 25 ")
  local p = a * b
  assert(p:ToString() == "1" .. zeros(24), p:ToString())
  assert(tostring(p) == "1" .. zeros(24))
  assert(a:ToString() == "4" .. zeros(22))  -- operands unchanged

  local m = BigNum.New(-7.9)
  assert(m:ToString() == "-7")
  assert((m / BigNum.New(2)):ToString() == "-3")
  assert(BigNum.New():ToString() == "0")
  assert(BigNum.New("+17"):ToString() == "17")

  -- beyond 2^53, where Lua numbers are no longer exact
  local big = BigNum.New("9007199254740993")
  assert((big + BigNum.New(1)):ToString() == "9007199254740994")
  assert((big - BigNum.New("9007199254740994")):ToString() == "-1")
  assert(BigNum.New("18014398509481987"):ToNum() == 18014398509481988)

  local x, two = BigNum.New(1), BigNum.New(2)
  for _ = 1, 1100 do x = x * two end
  assert(x:ToNum() == math.huge)
  assert((BigNum.New() - x):ToNum() == -math.huge)
end

-- A value tween moves a BigNum through doubles: both ends to numbers, every
-- step back to a BigNum.
function ValuesTest.bigNumThroughNumbers()
  local from, to = BigNum.New("1000"), BigNum.New("3000")
  local a, b = from:ToNum(), to:ToNum()
  local seen = {}
  for i = 0, 4 do
    seen[#seen + 1] = tostring(BigNum.New(a + (b - a) * i / 4))
  end
  assert(table.concat(seen, ",") == "1000,1500,2000,2500,3000", table.concat(seen, ","))
end

function ValuesTest.bigNumErrors()
  fails(function() return BigNum.New("4.2") end, "not a decimal integer")
  fails(function() return BigNum.New("1,000") end, "not a decimal integer")
  fails(function() return BigNum.New("") end, "not a decimal integer")
  fails(function() return BigNum.New(0 / 0) end, "not a finite number")
  fails(function() return BigNum.New(math.huge) end, "not a finite number")
  fails(function() return BigNum.New(1) / BigNum.New(0) end, "division by zero")
  fails(function() return BigNum.New(1) + 1 end, "BigNum expected, got number")
end

function ValuesTest.commonUtil()
  local U = Ostrel.Game.CommonUtil
  assert(U.default_asset_module_name == "home")
  assert(U.Md5String("") == "d41d8cd98f00b204e9800998ecf8427e")
  assert(U.Md5String("abc") == "900150983cd24fb0d6963f7d28e17f72")
  assert(U.TrimZero("1.500") == "1.5" and U.TrimZero(".0") == "" and U.TrimZero("120") == "120")
  local module, old = U.getModuleName("fish/builds/ui/a.lo")
  assert(module == "fish" and old == "builds/ui/a.lo", tostring(module) .. " " .. tostring(old))
  module, old = U.getModuleName("builds/modules/fish/a.lo")
  assert(module == "fish" and old == "builds/modules/fish/a.lo")
  assert(U.GetNowPlatForm() == "Android")
  local c = U.ParseColor("#ff000080")
  assert(getmetatable(c) == Color and c.r == 1 and c.g == 0 and c.b == 0 and math.abs(c.a - 128 / 255) < 1e-6)
  c = U.ParseColor("no colour")
  assert(c.r == 1 and c.g == 1 and c.b == 1 and c.a == 1)
  assert(U.GetRoundNum(3, 3) == 3)
  for _ = 1, 50 do
    local r = U.GetRoundNum(1, 4)
    assert(r >= 1 and r < 4 and r == math.floor(r))
  end
  fails(function() return U.GetRoundNum(4, 3) end, "Min 4 is above Max 3")
end

function ValuesTest.commonUtilScene()
  local U = Ostrel.Game.CommonUtil
  local root = GameObject.New("root")
  local a = GameObject.New("a")
  local item = GameObject.New("item")
  a.transform:SetParent(root.transform, false)
  item.transform:SetParent(a.transform, false)
  local hidden = GameObject.New("hidden")
  hidden.transform:SetParent(root.transform, false)
  hidden:SetActive(false)

  assert(U.FindChild("item") == nil)
  U.BeginFind(root, false)
  assert(U.FindChild("item") == item.transform)
  assert(U.FindChild("root") == root.transform)
  assert(U.FindChild("hidden") == nil)
  U.BeginFind(root, true)
  assert(U.FindChild("hidden") == hidden.transform)
  U.EndFind()
  assert(U.FindChild("root") == nil)

  local other = GameObject.New("other")
  other.transform.localPosition = Vector3.New(1, 2, 3)
  U.SetGameObjectParent(other, a, true)
  assert(other.transform.parent == a.transform)
  assert(other.transform.localPosition == Vector3.New(0, 0, 0))
  U.SetLayer(root, 5)
  assert(root.layer == 5 and other.layer == 5 and hidden.layer == 5)
  fails(function() U.SetLayer(nil, 1) end, "CommonUtil: no object")
end
