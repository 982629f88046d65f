/*
 * Binds a small zoo of C++ classes to Lua and checks the binding from both sides. Bind registers
 * the classes on a state, a Lua script then exercises them case by case, and C++ tests look at
 * what a script cannot see: destructors, object lifetime, the registry's view of the members and
 * the generated API reference. The BinderTest fixture makes a new state for each of its tests and
 * binds the classes before loading the script, while the counters in binder_test are global and
 * run on across tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "brevin/LuaTestSupport.h"
#include "brevin/core/binder/ApiReference.h"
#include "brevin/core/binder/Class.h"
#include "support/LuaCaseName.h"

namespace binder_test {

enum class Habitat { Land = 1, Sea = 2 };

// Counts live instances so the tests can see destructors run.
inline int g_liveGuards = 0;
struct Guard {
    Guard() { ++g_liveGuards; }
    ~Guard() { --g_liveGuards; }
};

class Animal {
public:
    explicit Animal(std::string n, int l = 4) : name(std::move(n)), legs(l) { ++count; }
    virtual ~Animal() = default;
    std::string name;
    int legs;
    double weight = 0;
    // Total of constructions through the constructor above, not of live animals: the destructor
    // leaves it alone. Tests must compare with an earlier reading, since earlier tests and the Zoo
    // singleton add to it.
    static inline int count = 0;
    virtual std::string Speak() const { return "..."; }
    int Add(int a) const { return a + legs; }
    int Add(int a, int b) const { return a + b + legs; }
    std::string Describe(int x) const { return "number " + std::to_string(x); }
    std::string Describe(const std::string& s) const { return "text " + s; }
    std::string Loud() const {
        std::string s = name;
        std::transform(s.begin(), s.end(), s.begin(), ::toupper);
        return s;
    }
    static std::string Kingdom() { return "animalia"; }
    // Succeeds only if the whole text is a number. std::stoi stops at the first character that
    // doesn't fit, so "12ab" sets value to 12 but returns false, as used is 2 and the size 4.
    // Empty, non-numeric or overflowing text throws inside and gives 0 and false.
    bool TryParse(const std::string& text, int& value) const {
        try {
            size_t used = 0;
            value = std::stoi(text, &used);
            return used == text.size();
        } catch (const std::exception&) {
            value = 0;
            return false;
        }
    }
    // The tuple becomes two Lua results: 7 and 2 give 3 and 1. Division truncates toward zero, so
    // -7 and 2 give -3 and -1; b must not be zero.
    std::tuple<int, int> DivMod(int a, int b) const { return {a / b, a % b}; }
    double Sum(brevin::VarArgs args) const {
        double s = 0;
        for (int i = 0; i < args.size(); ++i) s += args.Get<double>(i);
        return s;
    }
    brevin::Bytes Reverse(brevin::Bytes b) const {
        std::reverse(b.begin(), b.end());
        return b;
    }
    Habitat habitat = Habitat::Land;
    std::vector<std::string> Letters(const std::string& s) const {
        std::vector<std::string> out;
        for (char c : s) out.emplace_back(1, c);
        return out;
    }
    // The comma depends on whether out holds anything yet: "a", "b" gives "a,b", while a leading
    // empty part adds no comma, so "", "a" gives "a".
    std::string Joined(const std::vector<std::string>& parts) const {
        std::string out;
        for (const auto& p : parts) out += (out.empty() ? "" : ",") + p;
        return out;
    }
    void Throw(const std::string& what) const {
        Guard guard;  // must be destroyed before the Lua error is raised
        throw std::runtime_error(what);
    }
    // A Lua error raised under native frames: through a callback (a protected
    // call that comes back as LuaError) and straight from the Lua API.
    int CallBack(const brevin::LuaFunction& f) const {
        Guard guard;
        std::string kept(64, 'x');  // a heap block the unwinding must free
        // With 4 legs and a callback that returns its argument, the result is 4 + 64 = 68. If the
        // callback raises an error, Call throws and the unwinding releases guard and kept.
        return f.Call<int>(legs) + static_cast<int>(kept.size());
    }
    int RaiseLua(lua_State* L) const {
        Guard guard;
        std::string kept(64, 'x');
        // luaL_error does not return, so the destructors of guard and kept run only if the raise
        // unwinds C++ frames; a guard left behind would show in g_liveGuards.
        return luaL_error(L, "raised with %d legs", legs);
    }
};

// Speak is bound on Animal alone; a Dog still answers "woof" there because the bound member
// pointer calls the virtual function.
class Dog : public Animal {
public:
    Dog() : Animal("dog") {}
    std::string Speak() const override { return "woof"; }
    std::string Fetch(const std::string& what) const { return name + " fetched " + what; }
};

class Zoo {
public:
    // The one Zoo and its three animals belong to C++ and live until the program ends, so Lua must
    // not delete what it gets from here. The first call also adds three to Animal::count.
    static Zoo& Instance() {
        static Zoo zoo;
        return zoo;
    }
    Animal* Keeper() { return &keeper_; }
    Animal* Other() { return &other_; }
    Dog* Star() { return &star_; }
    Animal* StarAsAnimal() { return &star_; }

private:
    Animal keeper_{"keeper"};
    Animal other_{"other"};
    Dog star_;
};

void Bind(brevin::State& s) {
    // A name given twice adds an overload: the two Add differ in argument count, the two Describe
    // in argument type, and the casts choose the C++ overload. A property bound to a getter alone,
    // such as loud or version, is read-only. __concat has three forms because either operand may
    // be a plain string.
    brevin::Class<Animal>(s, "DravikGame", "Animal")
        .Ctor<std::string>()
        .Ctor<std::string, int>()
        .Property("name", &Animal::name)
        .Property("legs", &Animal::legs)
        .Property("weight", &Animal::weight)
        .Property("loud", &Animal::Loud)
        .Method("Speak", &Animal::Speak)
        .Method("Add", static_cast<int (Animal::*)(int) const>(&Animal::Add))
        .Method("Add", static_cast<int (Animal::*)(int, int) const>(&Animal::Add))
        .Method("Describe", static_cast<std::string (Animal::*)(int) const>(&Animal::Describe))
        .Method("Describe", static_cast<std::string (Animal::*)(const std::string&) const>(&Animal::Describe))
        .Method("TryParse", &Animal::TryParse)
        .Method("DivMod", &Animal::DivMod)
        .Method("Sum", &Animal::Sum)
        .Method("Reverse", &Animal::Reverse)
        .Method("Habitat", [](const Animal& a) { return a.habitat; })
        .Method("SetHabitat", [](Animal& a, Habitat h) { a.habitat = h; })
        .Method("Letters", &Animal::Letters)
        .Method("Joined", &Animal::Joined)
        .Method("Throw", &Animal::Throw)
        .Method("CallBack", &Animal::CallBack)
        .Method("RaiseLua", &Animal::RaiseLua)
        .Method("Wide", [](const Animal&, std::int64_t v) { return std::to_string(v); })
        .StaticMethod("Kingdom", &Animal::Kingdom)
        .StaticProperty("count", &Animal::count)
        .StaticProperty("version", [] { return 2; })
        .Constant("MAX_LEGS", 8)
        .Constant("SEA", Habitat::Sea)
        .Metamethod("__lt", [](const Animal& a, const Animal& b) { return a.legs < b.legs; })
        .Metamethod("__concat", [](const Animal& a, const Animal& b) { return a.name + "&" + b.name; })
        .Metamethod("__concat", [](const Animal& a, const std::string& b) { return a.name + "&" + b; })
        .Metamethod("__concat", [](const std::string& a, const Animal& b) { return a + "&" + b.name; })
        .Metamethod("__tostring", [](const Animal& a) { return "Animal(" + a.name + ")"; });
    brevin::Class<Dog, Animal>(s, "DravikGame", "Dog").Ctor<>().Method("Fetch", &Dog::Fetch);
    brevin::Class<Zoo>(s, "", "Zoo")
        .StaticMethod("Instance", [] { return &Zoo::Instance(); })
        .StaticMethod("NameOf", [](const Animal& a) { return a.name; })
        .Method("Keeper", &Zoo::Keeper)
        .Method("Other", &Zoo::Other)
        .Method("Star", &Zoo::Star)
        .Method("StarAsAnimal", &Zoo::StarAsAnimal);
    // Comes after the methods that use Habitat, so their signatures can't take the enum's Lua name
    // at the moment they are bound; the API reference still has to show it.
    brevin::Enum(s, "DravikGame", "Habitat").Value("Land", Habitat::Land).Value("Sea", Habitat::Sea);
}

}  // namespace binder_test

namespace brevin {
namespace {

class BinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        state_ = std::make_unique<State>();
        binder_test::Bind(*state_);
        state_->SetFileUtils(test::TestScripts());
        state_->Start();
        state_->DoFile("binder_test");
    }
    // Calls a script function by its dotted path. A Lua error, which includes a failed assert,
    // becomes a test failure, and the stack must be empty afterwards in either case.
    void Run(const char* name) {
        SCOPED_TRACE(name);
        try {
            state_->GetFunction(name).Call();
        } catch (const LuaError& e) {
            ADD_FAILURE() << e.what();
        }
        EXPECT_EQ(lua_gettop(state_->L()), 0);
    }
    std::unique_ptr<State> state_;
};

// One test per script case: a failure names the case.
class BinderScript : public BinderTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BinderScript, SeesBoundClasses) {
    Run(GetParam());
}

// The names are paths of functions in the script; a new case needs an entry here to run.
// LuaCaseName supplies the test names, in which GoogleTest allows no dots.
INSTANTIATE_TEST_SUITE_P(Scripts, BinderScript,
                         ::testing::Values("BinderTest.constructorsAndOverloads", "BinderTest.properties",
                                           "BinderTest.statics", "BinderTest.inheritance",
                                           "BinderTest.identityAndEquality",
                                           "BinderTest.valuesOutVarargsBytes", "BinderTest.metamethods"),
                         testsupport::LuaCaseName);

TEST_F(BinderTest, ExceptionUnwindsNativeFramesBeforeTheLuaError) {
    Run("BinderTest.exceptionsBecomeErrors");
    EXPECT_EQ(binder_test::g_liveGuards, 0);
    // The callbacks passed in were dropped by the unwinding too.
    state_->ReleaseDropped();
    EXPECT_EQ(state_->LiveReferences(), 0);
}

TEST_F(BinderTest, ObjectsMadeByLuaAreFreedByTheCollector) {
    int before = binder_test::Animal::count;
    std::weak_ptr<binder_test::Animal> weak;
    state_->DoString("kept = DravikGame.Animal.New('kept')");
    {
        // The block ends the life of sp before the collection below. While a shared_ptr in C++
        // owns the animal, dropping Lua's reference would not destroy it and weak would not
        // expire.
        lua_getglobal(state_->L(), "kept");
        auto sp = Stack<std::shared_ptr<binder_test::Animal>>::Get(state_->L(), -1);
        lua_pop(state_->L(), 1);
        ASSERT_TRUE(sp);
        EXPECT_EQ(sp->name, "kept");
        weak = sp;
    }
    EXPECT_EQ(binder_test::Animal::count, before + 1);
    state_->DoString("kept = nil");
    state_->LuaGC();
    EXPECT_TRUE(weak.expired());
}

TEST_F(BinderTest, ReflectionViewFindsClassesAndMembers) {
    const ClassMeta* dog = state_->registry().Find("DravikGame.Dog");
    ASSERT_NE(dog, nullptr);
    ASSERT_NE(dog->base, nullptr);
    EXPECT_EQ(dog->base->fullName, "DravikGame.Animal");
    const ClassMeta* animal = state_->registry().Find("DravikGame.Animal");
    auto find = [&](const char* n) {
        return std::find_if(animal->members.begin(), animal->members.end(),
                            [&](const MemberInfo& m) { return m.name == n; });
    };
    ASSERT_NE(find("Add"), animal->members.end());
    EXPECT_EQ(find("Add")->overloads, 2);
    EXPECT_EQ(find("name")->kind, MemberKind::Property);
    EXPECT_EQ(find("loud")->kind, MemberKind::ReadOnlyProperty);
    EXPECT_EQ(find("count")->kind, MemberKind::StaticProperty);
    EXPECT_EQ(find("version")->kind, MemberKind::ReadOnlyStaticProperty);
    EXPECT_EQ(find("New")->kind, MemberKind::Constructor);
    EXPECT_EQ(state_->registry().FindByType(typeid(binder_test::Dog)), dog);

    // Two values pick the (string, int) constructor. The result is a reference to a Lua object, so
    // it is pushed on the stack to be read as an Animal and popped again.
    Value made = state_->registry().CreateInstance("DravikGame.Animal", {Value("made"), Value(2)});
    ASSERT_TRUE(made.IsRef());
    lua_State* L = state_->L();
    made.AsRef().Push(L);
    EXPECT_EQ(Stack<binder_test::Animal>::Get(L, -1).legs, 2);
    lua_pop(L, 1);
    // Zoo is bound without a constructor and Nope is not registered; both end in a LuaError, not
    // in an empty value.
    EXPECT_THROW(state_->registry().CreateInstance("Zoo", {}), LuaError);
    EXPECT_THROW(state_->registry().CreateInstance("Nope", {}), LuaError);
}

TEST_F(BinderTest, BindingTwiceOrBeforeTheBaseIsRefused) {
    EXPECT_THROW(binder_test::Bind(*state_), std::logic_error);
    EXPECT_THROW(
        (Class<binder_test::Guard>(*state_, "", "Guard").Metamethod("__index", [](binder_test::Guard&) {})),
        std::logic_error);
    State fresh;
    // fresh has no Animal, so Dog cannot be bound. The outer parentheses keep the comma between
    // the template arguments from splitting the macro's arguments.
    EXPECT_THROW((Class<binder_test::Dog, binder_test::Animal>(fresh, "DravikGame", "Dog")),
                 std::logic_error);
}

// The API reference shows each member as scripts call it: the object of a
// method left out, out-parameters and tuples as extra results, overloads one
// per line, properties by their type and access, enums with their values.
TEST_F(BinderTest, ApiReferenceDescribesMembersAsScriptsCallThem) {
    ApiSummaries summaries{{"DravikGame.Animal", "An animal of the test zoo."}};
    std::ostringstream out;
    WriteApiReference(*state_, summaries, out);
    const std::string text = out.str();
    // Matched as pieces of the text, so the order of the sections is not checked. SetHabitat
    // returns nothing and shows no arrow; TryParse lists bool, int although C++ takes the int by
    // reference.
    const char* expected[] = {
        "## DravikGame.Animal\n\nAn animal of the test zoo.\n",
        "| `New` | constructor | `(string) -> DravikGame.Animal`<br>`(string, int) -> DravikGame.Animal` |",
        "| `Add` | method | `(int) -> int`<br>`(int, int) -> int` |",
        "| `TryParse` | method | `(string) -> bool, int` |",
        "| `DivMod` | method | `(int, int) -> int, int` |",
        "| `Sum` | method | `(...) -> double` |",
        "| `Reverse` | method | `(bytes) -> bytes` |",
        "| `SetHabitat` | method | `(DravikGame.Habitat)` |",
        "| `name` | property (read/write) | `string` |",
        "| `loud` | property (read) | `string` |",
        "| `Kingdom` | static method | `() -> string` |",
        "| `count` | static property (read/write) | `int` |",
        "| `MAX_LEGS` | constant |",
        "## DravikGame.Dog\n\nBase: [DravikGame.Animal](#dravikgameanimal)\n",
        "| `Star` | method | `() -> DravikGame.Dog` |",
        "| `Habitat` | method | `() -> DravikGame.Habitat` |",
        "### DravikGame.Habitat\n\n`Land` = 1, `Sea` = 2\n",
    };
    for (const char* line : expected)
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n---\n" << text;
    // Nothing of C++ leaks into what scripts read.
    for (const char* leak : {"std.", "brevin.", "engine.", "\x02"})
        EXPECT_EQ(text.find(leak), std::string::npos) << leak;
}

TEST(ApiSummaries, ReadsPathsAndRefusesMalformedLines) {
    // Comments and blank lines are skipped, and spaces around the colon are dropped: "Timer :
    // Repeats calls." is stored under "Timer".
    std::istringstream good(
        "# comment\n\nDravikGame.GameManager: Runs the start-up.\nTimer : Repeats calls.\n");
    const ApiSummaries read = ReadApiSummaries(good);
    EXPECT_EQ(read.at("DravikGame.GameManager"), "Runs the start-up.");
    EXPECT_EQ(read.at("Timer"), "Repeats calls.");
    // One line without a colon makes the whole read throw, even after a good line.
    std::istringstream bad("Timer: ok\nno colon here\n");
    EXPECT_THROW(ReadApiSummaries(bad), std::runtime_error);
}

}  // namespace
}  // namespace brevin
