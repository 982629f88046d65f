// How bound signatures meet Lua calls: optional trailing arguments, out
// placeholders, params arrays, 64-bit integers, collections that are parts of
// their owner, and unbound classes named as scripts know them.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "brevin/LuaTestSupport.h"
#include "brevin/core/binder/Class.h"
#include "brevin/core/binder/Registry.h"
#include "brevin/core/state/CallDepth.h"
#include "brevin/core/state/LuaError.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "support/SteppedPlayer.h"

namespace convtest {

// No Class call in SetUp registers this type, so a method returning it has no Lua class to convert
// to; the last test binds it to end that.
struct Unbound {};

struct Bag {
    std::vector<int> items{1, 2};
    std::string Greet(const std::string& name, std::optional<int> times) const {
        std::string s;
        for (int i = 0; i < times.value_or(1); ++i) s += "hi " + name + ";";
        return s;
    }
    // half and rest reach Lua as results after the bool: Split(7) returns true, 3, 1. A negative v
    // still fills both, truncated toward zero, so -7 gives false, -3, -1.
    bool Split(int v, int& half, int& rest) const {
        half = v / 2;
        rest = v % 2;
        return v >= 0;
    }
    Unbound* Lost() { return &lost; }
    Unbound lost;
};

// A component the engine can destroy while Lua still holds a handle to it. The tests use it for a
// fast call (Scale(2) gives 6 with factor 3) and for a collection whose owner is destroyed.
class Shelf : public engine::Behaviour {
public:
    std::vector<std::string> names{"a"};
    int Scale(int v) const { return v * factor; }
    int factor = 3;
};

// Numeric members declared as never calling back into Lua (the FFI fast path).
struct Meter {
    double total = 0;
    double Add(double v) { return total += v; }
    int Clamp(int v, int lo, int hi) const { return v < lo ? lo : v > hi ? hi : v; }
    bool Positive(float v) const { return v > 0; }
    void Reset() { total = 0; }
    double Fail(double) const { throw std::runtime_error("meter broke"); }
};

// Ordinary members (checked in a Lua guard, then read without checks).
struct Ruler {
    // Starts at 1, so 200 doublings through Stretch(2) give exactly 2^200, a power of two that a
    // double holds without rounding.
    double length = 1;
    // The label adds only its length: Mark(3, 'abc') is 6, and Mark('3', 5) is 4 because the
    // number 5 arrives as the one-character text "5".
    int Mark(int at, const std::string& label) const { return at + static_cast<int>(label.size()); }
    bool Longer(const Ruler& other) const { return length > other.length; }
    const char* Unit(bool metric) const { return metric ? "cm" : "in"; }
    double Stretch(float by) { return length *= by; }
    double Fail(double) const { throw std::runtime_error("ruler snapped"); }
};
struct FoldingRuler : Ruler {};

}  // namespace convtest

namespace brevin {
namespace {

// Binds the test classes into a fresh state for each test and runs inline Lua chunks against them
// through Expect.
class BinderConventionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Bases are bound before the classes derived from them, since binding a class whose base
        // is unknown throws std::logic_error.
        Class<engine::Object>(state, "", "Object");
        Class<engine::Component, engine::Object>(state, "", "Component");
        Class<engine::Behaviour, engine::Component>(state, "", "Behaviour");
        Class<convtest::Shelf, engine::Behaviour>(state, "T", "Shelf")
            .Property("names", &convtest::Shelf::names)
            .Method("Scale", &convtest::Shelf::Scale, kNoCallback);
        using convtest::Meter;
        // kNoCallback is a promise that the native code won't re-enter Lua; a member that calls a
        // Lua function must not carry it.
        Class<Meter>(state, "T", "Meter")
            .Ctor<>()
            .Method("Add", &Meter::Add, kNoCallback)
            .Method("Clamp", &Meter::Clamp, kNoCallback)
            .Method("Positive", &Meter::Positive, kNoCallback)
            .Method("Reset", &Meter::Reset, kNoCallback)
            .Method("Fail", &Meter::Fail, kNoCallback)
            .StaticMethod(
                "Twice", [](double v) { return 2 * v; }, kNoCallback);
        using convtest::Ruler;
        Class<Ruler>(state, "T", "Ruler")
            .Ctor<>()
            .Property("length", &Ruler::length)
            .Method("Mark", &Ruler::Mark)
            .Method<&Ruler::Longer>("Longer")
            .Method("Unit", &Ruler::Unit)
            .Method<&Ruler::Stretch>("Stretch")
            .Method("Fail", &Ruler::Fail)
            .StaticMethod("Half", [](double v) { return v / 2; });
        Class<convtest::FoldingRuler, Ruler>(state, "T", "FoldingRuler").Ctor<>();
        Class<convtest::Bag>(state, "T", "Bag")
            .Ctor<>()
            .Property("items", &convtest::Bag::items)
            .Method("Greet", &convtest::Bag::Greet)
            .Method("Split", &convtest::Bag::Split)
            .Method("Lost", &convtest::Bag::Lost)
            .StaticMethod("Count", [](ParamArray a) { return static_cast<int>(a.values.size()); })
            .StaticMethod("Wide", [](std::uint64_t v) { return v; })
            .StaticMethod("Signed", [](std::int64_t v) { return v; });
    }
    // Runs a chunk that returns true, or false and a reason.
    void Expect(const char* chunk) {
        SCOPED_TRACE(chunk);
        try {
            // Wrapping the chunk in a function lets it use return and keeps its locals to itself.
            // Its two results land in the globals Result and Why, which the next call overwrites;
            // Why is read only when Result is false, so a passing chunk needs no reason.
            state.DoString(std::string("Result, Why = (function() ") + chunk + " end)()");
            EXPECT_TRUE(state.GetValue("Result").AsBool()) << state.GetValue("Why").AsString();
        } catch (const LuaError& e) {
            ADD_FAILURE() << e.what();
        }
    }
    State state;
};

TEST_F(BinderConventionsTest, CallShapes) {
    // Placeholders for out-parameters come all or none: one nil for the two of Split is refused.
    // 18446744073709551615 is 2^64-1 and -9007199254740993 is -(2^53+1); a double holds neither,
    // so they come back as text, while 5 and -2^53 compare equal as numbers. 1.5e19 would fit an
    // unsigned 64-bit integer but exceeds the signed maximum of about 9.22e18.
    for (const char* chunk : {
             // An optional trailing parameter may be left out.
             "local b = T.Bag.New() return b:Greet('x') == 'hi x;' and b:Greet('x', 2) == 'hi x;hi x;'",
             "local ok, e = pcall(T.Bag.New().Greet, T.Bag.New()) return not ok and "
             "tostring(e):find('invalid arguments to method: T.Bag.Greet', 1, true) ~= nil, e",
             // Out-parameters: extra results, with or without placeholders.
             "local ok, h, r = T.Bag.New():Split(7) return ok and h == 3 and r == 1",
             "local ok, h, r = T.Bag.New():Split(7, nil, nil) return ok and h == 3 and r == 1",
             "local ok, e = pcall(function() return T.Bag.New():Split(7, nil) end) return not ok, e",
             // A params array: none or more values, or one array.
             "return T.Bag.Count() == 0 and T.Bag.Count(1, nil, 'x') == 3 and T.Bag.Count({1, 2}) == 2",
             // 64-bit integers both ways.
             "return T.Bag.Wide('18446744073709551615') == '18446744073709551615' and T.Bag.Wide(5) == 5",
             "return T.Bag.Signed(-9007199254740993LL) == '-9007199254740993' and T.Bag.Signed(-2^53) == "
             "-2^53",
             "local ok, e = pcall(T.Bag.Wide, -1) return not ok and tostring(e):find('out of range') ~= nil, "
             "e",
             "local ok, e = pcall(T.Bag.Signed, 1.5e19) return not ok and tostring(e):find('out of range') "
             "~= nil, e",
         })
        Expect(chunk);
}

// The fast path answers as the ordinary call does, errors included; each case
// runs in a loop, so compiled code takes it too.
TEST_F(BinderConventionsTest, FastCallsBehaveAsOrdinaryCalls) {
    // Loop returns the outcome of the last of 200 protected calls, enough repeats for LuaJIT's
    // default settings to treat the loop as hot. Fails searches with plain matching (the fourth
    // argument of find), since the expected texts hold dots and brackets that a Lua pattern would
    // interpret. M is global so that the chunks below can share it.
    state.DoString(R"(
        function Loop(f)
          local ok, a, b
          for i = 1, 200 do ok, a, b = pcall(f) end
          return ok, a, b
        end
        function Fails(f, text)
          local ok, e = Loop(f)
          return not ok and tostring(e):find(text, 1, true) ~= nil, e
        end
        M = T.Meter.New()
    )");
    // The Add case makes its own Meter because the total carries over: 200 times 0.5 is 100 only
    // from zero. select('#', ...) tells no result from a nil result. In argument errors the object
    // counts as #1, so the first value of Clamp is #2; 2^40 is a valid number but too large for
    // int.
    for (const char* chunk : {
             "local m = T.Meter.New() local ok, r = Loop(function() return m:Add(0.5) end) return ok and r "
             "== 100",
             "local ok, r = Loop(function() return M:Clamp(12, 0, 10) end) return ok and r == 10",
             "local ok, r = Loop(function() return M:Positive(-1) end) return ok and r == false",
             "local ok, r = Loop(function() return select('#', M:Reset()) end) return ok and r == 0",
             "local ok, r = Loop(function() return T.Meter.Twice(4) end) return ok and r == 8",
             // Numeric text and other shapes go the ordinary way and still work.
             "local ok, r = Loop(function() return M:Clamp('5', 0, 10) end) return ok and r == 5",
             "return Fails(function() return M:Clamp('x', 0, 10) end, "
             "[[bad argument #2 to 'T.Meter.Clamp' (number expected, got string)]])",
             "return Fails(function() return M:Clamp(1, 2) end, 'invalid arguments to method: "
             "T.Meter.Clamp')",
             "return Fails(function() return M:Clamp(1, 2, 3, 4) end, 'invalid arguments to method: "
             "T.Meter.Clamp')",
             "return Fails(function() return M:Clamp(2^40, 0, 1) end, 'number out of range')",
             "return Fails(function() return T.Meter.Add({}, 1) end, 'T.Meter expected, got table')",
             "return Fails(function() return T.Meter.Add(T.Meter, 1) end, 'T.Meter expected')",
             "return Fails(function() return M:Fail(1) end, 'T.Meter.Fail: meter broke')",
         })
        Expect(chunk);
    testsupport::SteppedPlayer player;
    engine::GameObject* go = engine::GameObject::Create("shelf");
    Stack<convtest::Shelf*>::Push(state.L(), go->AddComponent<convtest::Shelf>());
    lua_setglobal(state.L(), "S");
    Expect("local ok, r = Loop(function() return S:Scale(2) end) return ok and r == 6");
    // The global S outlives the component, and calling through it must raise an error rather than
    // reach the freed object, on the fast path too.
    engine::Object::DestroyImmediate(go);
    Expect("return Fails(function() return S:Scale(2) end, 'attempt to use a destroyed T.Shelf')");
}

// Ordinary members answer the same in compiled loops (behind the Lua guard) as
// the checked entry does, errors included; a case whose argument changes in the
// middle of the loop leaves the compiled path and comes back.
TEST_F(BinderConventionsTest, GuardedCallsBehaveAsCheckedCalls) {
    // This Loop hands the iteration number to f, so a chunk can change an argument's type at i =
    // 150, after the loop has had time to be compiled.
    state.DoString(R"(
        function Loop(f)
          local ok, a
          for i = 1, 200 do ok, a = pcall(f, i) end
          return ok, a
        end
        function Fails(f, text)
          local ok, e = Loop(f)
          return not ok and tostring(e):find(text, 1, true) ~= nil, e
        end
        R = T.Ruler.New()
        F = T.FoldingRuler.New()
    )");
    // Order matters for R, which the chunks share: Longer expects false while R and F both have
    // length 1, and a later case sets R.length to 4. Stretch uses a new Ruler for the same reason.
    // The switching cases pass a number for i = 1 to 149 and text from 150 on; '1' still converts,
    // so Mark stays 2, but 'x' fails. An assignment to length reports its value as argument #2.
    for (const char* chunk : {
             "local ok, r = Loop(function() return R:Mark(3, 'abc') end) return ok and r == 6, r",
             "local ok, r = Loop(function() return F:Mark(3, 'abc') end) return ok and r == 6, r",
             "local ok, r = Loop(function() return R:Longer(F) end) return ok and r == false, r",
             "local ok, r = Loop(function() return R:Unit(true) .. R:Unit(nil) end) return ok and r == "
             "'cmin', r",
             "local ok, r = Loop(function() return T.Ruler.Half(3) end) return ok and r == 1.5, r",
             "local ok, r = Loop(function() R.length = 4 return R.length end) return ok and r == 4, r",
             "local m = T.Ruler.New() local ok, r = Loop(function() return m:Stretch(2) end) "
             "return ok and r == 2^200, r",
             // Shapes the guard passes on still convert as they always did.
             "local ok, r = Loop(function() return R:Mark('3', 5) end) return ok and r == 4, r",
             "local ok, r = Loop(function(i) return R:Mark(i < 150 and 1 or '1', 'x') end) return ok and r "
             "== 2, r",
             "return Fails(function(i) return R:Mark(i < 150 and 1 or 'x', 'y') end, "
             "[[bad argument #2 to 'T.Ruler.Mark' (number expected, got string)]])",
             "return Fails(function() return R:Mark(1, {}) end, "
             "[[bad argument #3 to 'T.Ruler.Mark' (string expected, got table)]])",
             "return Fails(function() return R:Mark(2^40, 'x') end, 'number out of range')",
             "return Fails(function() return R:Mark(1) end, 'invalid arguments to method: T.Ruler.Mark')",
             "return Fails(function() return R:Mark(1, 'x', nil) end, 'invalid arguments to method: "
             "T.Ruler.Mark')",
             "return Fails(function() return R:Longer(T.Bag.New()) end, 'T.Ruler expected, got T.Bag')",
             "return Fails(function() return T.Ruler.Mark(T.Bag.New(), 1, 'x') end, 'T.Ruler expected')",
             "return Fails(function(i) R.length = i < 150 and 1 or 'long' end, "
             "[[bad argument #2 to 'T.Ruler.length' (number expected, got string)]])",
             "return Fails(function() return R:Fail(1) end, 'T.Ruler.Fail: ruler snapped')",
         })
        Expect(chunk);
}

// Reading a cdata argument asks Lua for its text, which may run a script's __tostring: a
// __tostring that hands the cdata back to the same method recurses through native code, and
// ends in an error instead of exhausting the C stack.
TEST_F(BinderConventionsTest, ACdataWhoseTextRecursesThroughTheBindingEndsInAnError) {
    const std::string limit = std::to_string(CallDepth::kLimit);
    // Depth counts how often __tostring runs. Each run passes the same cdata to T.Bag.Signed,
    // which asks for its text again; the error must come within kLimit runs.
    Expect(("local ffi = require('ffi') "
            "ffi.cdef('typedef struct { int x; } conv_loop_t;') "
            "local Loop = ffi.metatype('conv_loop_t', {__tostring = function(v) "
            "  Depth = Depth + 1 return tostring(T.Bag.Signed(v)) end}) "
            "Depth = 0 "
            "local ok, e = pcall(T.Bag.Signed, Loop()) "
            "return not ok and Depth <= " +
            limit + ", 'nested ' .. Depth .. ' times: ' .. tostring(e)")
               .c_str());
    // The error left many nested calls at once; a level not given back would make later calls
    // start part of the way to the limit.
    EXPECT_EQ(CallDepth::Current(), 0);
    Expect("return T.Bag.Signed(7) == 7");
}

TEST_F(BinderConventionsTest, ACollectionMemberIsAPartOfItsOwner) {
    // The Bag is a temporary that only items can keep alive; if the collection did not hold its
    // owner, the garbage collector could free the vector under it. Indices start at 0: the vector
    // 1, 2 gets 3 at index 2.
    Expect(
        "local items = T.Bag.New().items collectgarbage() collectgarbage() "
        "items:Add(3) return items.Count == 3 and items[2] == 3, "
        "'the owner stays alive: ' .. tostring(items) .. ' ' .. tostring(items.Count) .. ' ' .. "
        "tostring(items[2])");
    testsupport::SteppedPlayer player;
    engine::GameObject* go = engine::GameObject::Create("shelf");
    auto* shelf = go->AddComponent<convtest::Shelf>();
    Stack<convtest::Shelf*>::Push(state.L(), shelf);
    lua_setglobal(state.L(), "TheShelf");
    // Names refers to the shelf's own vector, not a copy, so the Add shows up in shelf->names. It
    // is a global so that it can be used again after the object is destroyed.
    Expect("Names = TheShelf.names Names:Add('b') return Names.Count == 2");
    EXPECT_EQ(shelf->names, (std::vector<std::string>{"a", "b"}));
    engine::Object::DestroyImmediate(go);
    // Holding the collection does not keep a component alive: once the engine has destroyed the
    // owner, even reading Count must raise an error.
    Expect(
        "local ok, e = pcall(function() return Names.Count end) "
        "return not ok and tostring(e):find('destroyed List<string>', 1, true) ~= nil, e");
}

TEST_F(BinderConventionsTest, UnboundClassesAreNamedAsScriptsKnowThem) {
    // The entry names the member that needs the type and writes the C++ name with dots. Binding
    // such a member is accepted; the error comes when Lost is called.
    EXPECT_EQ(state.registry().UnboundTypes(), std::vector<std::string>{"T.Bag.Lost: convtest.Unbound"});
    Expect(
        "local ok, e = pcall(function() return T.Bag.New():Lost() end) "
        "return not ok and tostring(e):find('type is not bound to Lua: convtest.Unbound', 1, true) ~= nil, "
        "e");
    Class<convtest::Unbound>(state, "convtest", "Unbound");
    EXPECT_TRUE(state.registry().UnboundTypes().empty());
}

}  // namespace
}  // namespace brevin
