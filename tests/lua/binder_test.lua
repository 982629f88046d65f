-- The binder as scripts see it. Classes come from BinderTest.cpp:
-- DravikGame.Animal, DravikGame.Dog (derived), Zoo (global namespace).
BinderTest = {}

local function fails(f, text)
  local ok, err = pcall(f)
  assert(not ok, "expected a failure with: " .. text)
  assert(string.find(tostring(err), text, 1, true), "got: " .. tostring(err))
end

function BinderTest.constructorsAndOverloads()
  local Animal = DravikGame.Animal
  local a = Animal.New("cat")
  local b = Animal.New("cow", 3)
  assert(a.name == "cat" and a.legs == 4)
  assert(b.name == "cow" and b.legs == 3)
  fails(function() return Animal.New() end, "invalid arguments to ctor method: DravikGame.Animal.New")
  fails(function() return Animal.New(1, 2, 3) end, "invalid arguments to ctor method: DravikGame.Animal.New")
  -- overloads by arity
  assert(a:Add(1) == 5)
  assert(a:Add(1, 2) == 7)
  -- overloads of one arity, told apart by argument types
  assert(a:Describe(7) == "number 7")
  assert(a:Describe("x") == "text x")
  fails(function() return a:Add(1, 2, 3) end, "invalid arguments to method: DravikGame.Animal.Add")
  fails(function() return a:Add("one") end, "bad argument #2 to 'DravikGame.Animal.Add' (number expected, got string)")
  fails(function() return a.Add(5, 1) end, "DravikGame.Animal expected, got number")
  -- integers are checked for range (NaN included); numeric texts convert like in Lua arithmetic
  fails(function() return a:Add(1e20) end, "number out of range")
  fails(function() return a:Add(0 / 0) end, "number out of range")
  assert(a:Add("2") == 6 and a:Add(2.9) == 6 and a:Add("0") == 4 and a:Add(" 0x10 ") == 20)
  fails(function() return a:Add("") end, "number expected, got string")
  fails(function() return a:Add(true) end, "number expected, got boolean")
  -- the ends of the 64-bit range: -2^63 is the smallest int64, 2^63 one past the largest
  assert(a:Wide(-2 ^ 63) == "-9223372036854775808")
  assert(a:Wide(2 ^ 62) == "4611686018427387904")
  fails(function() return a:Wide(2 ^ 63) end, "number out of range")
end

function BinderTest.properties()
  local a = DravikGame.Animal.New("cat")
  a.legs = 3
  assert(a.legs == 3)
  a.name = "lynx"
  assert(a.name == "lynx")
  assert(a.loud == "LYNX")
  fails(function() a.loud = "x" end, "property DravikGame.Animal.loud is read-only")
  fails(function() a.wings = 2 end, "field or property wings does not exist in DravikGame.Animal")
  assert(a.wings == nil)
  a.weight = 4.5
  assert(a.weight == 4.5)
  fails(function() a.legs = "many" end, "number expected, got string")
end

function BinderTest.statics()
  local Animal = DravikGame.Animal
  assert(Animal.Kingdom() == "animalia")
  local before = Animal.count
  Animal.New("a")
  assert(Animal.count == before + 1)
  Animal.count = 100
  assert(Animal.count == 100)
  assert(Animal.version == 2)
  fails(function() Animal.version = 3 end, "property DravikGame.Animal.version is read-only")
  assert(Animal.MAX_LEGS == 8 and Animal.SEA == 2)
  -- instance methods are reachable through the class table too
  assert(Animal.Add(Animal.New("x"), 1) == 5)
end

function BinderTest.inheritance()
  local Dog = DravikGame.Dog
  local d = Dog.New()
  assert(d.name == "dog")           -- base property
  assert(d:Add(1) == 5)             -- base method
  assert(d:Speak() == "woof")       -- virtual call reaches the derived override
  assert(d:Fetch("ball") == "dog fetched ball")
  assert(Dog.Kingdom() == "animalia")  -- base static through the derived class
  assert(Dog.count ~= nil)          -- base static property
  local a = DravikGame.Animal.New("cat")
  fails(function() return Dog.Fetch(a, "x") end, "DravikGame.Dog expected, got DravikGame.Animal")
  -- a Dog passes where an Animal is expected
  assert(Zoo.NameOf(d) == "dog")
end

function BinderTest.identityAndEquality()
  local z = Zoo.Instance()
  local first = z:Keeper()
  local again = z:Keeper()
  assert(rawequal(first, again))        -- one userdata per native object
  assert(first == again)
  assert(first ~= z:Other())
  -- Seen through its base type first, the object keeps its derived members.
  local asAnimal = z:StarAsAnimal()
  assert(asAnimal:Speak() == "woof" and asAnimal:Fetch("stick") == "dog fetched stick")
  assert(rawequal(asAnimal, z:Star()))
  assert(tostring(first) == "Animal(keeper)")
end

function BinderTest.valuesOutVarargsBytes()
  local a = DravikGame.Animal.New("cat")
  local ok, n = a:TryParse("42")
  assert(ok == true and n == 42)
  ok, n = a:TryParse("x")
  assert(ok == false and n == 0)
  local q, r = a:DivMod(17, 5)
  assert(q == 3 and r == 2)
  assert(a:Sum() == 0 and a:Sum(1, 2, 3.5) == 6.5)
  local bytes = a:Reverse("\1\0\255")
  assert(bytes == "\255\0\1")
  assert(a:Habitat() == DravikGame.Habitat.Land)
  a:SetHabitat(DravikGame.Habitat.Sea)
  assert(a:Habitat() == 2)
  local list = a:Letters("abc")
  assert(#list == 3 and list[3] == "c")
  assert(a:Joined({"x", "y"}) == "x,y")
end

function BinderTest.metamethods()
  local a, b = DravikGame.Animal.New("ant", 6), DravikGame.Animal.New("bird", 2)
  assert(b < a and not (a < b))
  assert(a .. b == "ant&bird" and a .. "x" == "ant&x" and "y" .. b == "y&bird")
  assert(tostring(a) == "Animal(ant)")
  -- the derived class has them too
  local d = DravikGame.Dog.New()
  assert(tostring(d) == "Animal(dog)" and b < d)
  assert(string.find(tostring(Zoo.Instance()), "Zoo: ", 1, true) == 1)
end

function BinderTest.exceptionsBecomeErrors()
  local a = DravikGame.Animal.New("cat")
  fails(function() a:Throw("boom") end, "DravikGame.Animal.Throw: boom")
  -- Lua errors under native frames: every native frame between is unwound
  assert(a:CallBack(function(legs) return legs * 2 end) == 72)
  fails(function() a:CallBack(function() error("callback broke") end) end, "callback broke")
  fails(function() a:CallBack(function() return "not a number" end) end,
        "bad result #1 of a Lua function (number expected, got string)")
  fails(function() a:RaiseLua() end, "raised with 4 legs")
  local ok = pcall(function()
    return coroutine.wrap(function() return a:CallBack(function() coroutine.yield() end) end)()
  end)
  assert(not ok)
  -- the state goes on after the error
  assert(a:Add(1) == 5)
end
