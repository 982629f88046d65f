#include "framework/values/DD_Dictionary.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/log/ILog.h"
#include "framework/log/Log.h"

namespace {

using Ostrel::Framework::DD_Dictionary;
using Ostrel::Framework::DD_Key;
using Ostrel::Framework::DD_Value;
using Ostrel::Framework::ILog;
using Ostrel::Framework::Log;

enum class Fruit { A = 1, Pear = 2, Unnamed = 9 };
std::string_view DD_EnumName(Fruit f) {
    switch (f) {
        case Fruit::A:
            return "A";
        case Fruit::Pear:
            return "Pear";
        default:
            return {};
    }
}
enum Plain { PlainA = 1 };  // another enumeration with a member named A
std::string_view DD_EnumName(Plain) {
    return "A";
}

// Records the info lines that reach the log sink.
class RecordingLog : public ILog {
public:
    void M_info(const std::string& msg) override { infos.push_back(msg); }
    void M_warn(const std::string&) override {}
    void M_error(const std::string&) override {}
    void M_exception(const std::exception&) override {}
    void M_special(const std::string&) override {}
    std::vector<std::string> infos;
};

class DD_DictionaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = Log::log;
        Log::M_config(sink_);
    }
    void TearDown() override { Log::M_config(previous_); }

    std::shared_ptr<RecordingLog> sink_ = std::make_shared<RecordingLog>();
    std::shared_ptr<ILog> previous_;
};

TEST_F(DD_DictionaryTest, EnumKeysFoldToTheirNames) {
    DD_Dictionary d;
    EXPECT_TRUE(d.M_put(Fruit::A, 1));
    EXPECT_EQ(d.M_get("A"), DD_Value(1));
    EXPECT_EQ(d.M_get(Fruit::A), DD_Value(1));
    EXPECT_EQ(d.M_get(PlainA), DD_Value(1));  // any enumeration value named A

    EXPECT_FALSE(d.M_put("A", 2));
    ASSERT_EQ(sink_->infos.size(), 1u);
    EXPECT_EQ(sink_->infos[0], "DD_Dictionary.M_put  has exist key   A");
    EXPECT_EQ(d.M_getInt("A"), 1);

    d.M_set(Fruit::A, 5);
    EXPECT_EQ(d.M_getInt("A"), 5);
    d.M_replace(Fruit::Pear, "x");
    d.M_replace(Fruit::Pear, "y");
    EXPECT_EQ(d.M_getString("Pear"), "y");

    // A value without a name is named by its number.
    EXPECT_EQ(DD_Dictionary::M_checkKey(Fruit::Unnamed), DD_Key("9"));
    EXPECT_EQ(DD_Dictionary::M_checkKey(9), DD_Key(9));
    EXPECT_EQ(d.table().size(), 2u);
}

TEST_F(DD_DictionaryTest, ContainsKeyTakesTheKeyUnfolded) {
    DD_Dictionary d;
    d.M_put(Fruit::A, 1);
    EXPECT_FALSE(d.M_containsKey(Fruit::A));
    EXPECT_TRUE(d.M_containsKey("A"));
    EXPECT_TRUE(sink_->infos.size() == 1);

    // A dictionary made from a map keeps its keys unfolded.
    DD_Dictionary::Table raw;
    raw.emplace(DD_Key(Fruit::Pear), DD_Value(3));
    raw.emplace(DD_Key(7), DD_Value("seven"));
    DD_Dictionary copy(raw);
    EXPECT_TRUE(copy.M_containsKey(Fruit::Pear));
    EXPECT_THROW(copy.M_get(Fruit::Pear), std::out_of_range);  // looks under "Pear"
    EXPECT_EQ(copy.M_getString(7), "seven");
    EXPECT_THROW(copy.M_get(std::string("7")), std::out_of_range);
    EXPECT_THROW(copy.M_get(7.0), std::out_of_range);
    copy.M_clear();
    EXPECT_TRUE(copy.table().empty());
    EXPECT_TRUE(DD_Dictionary::M_static_get().table().empty());
    EXPECT_THROW(copy.M_put(static_cast<const char*>(nullptr), 1), std::invalid_argument);
}

TEST_F(DD_DictionaryTest, SetChangesOnlyPresentValues) {
    DD_Dictionary d;
    d.M_put("none", nullptr);
    d.M_set("none", 4);
    EXPECT_TRUE(d.M_get("none").isNone());
    EXPECT_THROW(d.M_set("missing", 1), std::out_of_range);
    EXPECT_FALSE(d.table().contains(DD_Key("missing")));
}

TEST_F(DD_DictionaryTest, TypedGetters) {
    DD_Dictionary d;
    d.M_put("int0", 0);
    d.M_put("text false", "false");
    d.M_put("text 0", "0");
    d.M_put("bool false", false);
    d.M_put("bool true", true);
    d.M_put("none", nullptr);
    d.M_put("text", " -120 ");
    d.M_put("big", 300);
    d.M_put("half", 2.5);
    d.M_put("float", 0.1f);
    d.M_put("ints", std::vector<int>{1, 2});
    d.M_put("bytes", std::vector<std::uint8_t>{7});
    d.M_put("fruit", Fruit::Pear);
    d.M_put("huge text", "99999999999999999999");

    EXPECT_FALSE(d.M_getBool("int0"));
    EXPECT_TRUE(d.M_getBool("text false"));
    EXPECT_FALSE(d.M_getBool("text 0"));
    EXPECT_FALSE(d.M_getBool("bool false"));
    EXPECT_TRUE(d.M_getBool("bool true"));
    EXPECT_TRUE(d.M_getBool("none"));

    EXPECT_EQ(d.M_getByte("text"), -120);
    EXPECT_EQ(d.M_getShort("big"), 300);
    EXPECT_THROW(d.M_getByte("big"), std::overflow_error);
    EXPECT_EQ(d.M_getInt("half"), 2);  // half to even
    EXPECT_EQ(d.M_getInt("bool true"), 1);
    EXPECT_EQ(d.M_getInt("none"), 0);
    EXPECT_EQ(d.M_getInt("fruit"), 2);
    EXPECT_THROW(d.M_getInt("text false"), std::invalid_argument);
    EXPECT_THROW(d.M_getInt("huge text"), std::overflow_error);
    EXPECT_THROW(d.M_getInt("ints"), std::invalid_argument);

    EXPECT_EQ(d.M_getString("bool true"), "True");
    EXPECT_EQ(d.M_getString("none"), "");
    EXPECT_EQ(d.M_getString("float"), "0.1");
    EXPECT_EQ(d.M_getString("fruit"), "Pear");
    EXPECT_EQ(d.M_getString("ints"), "System.Int32[]");

    ASSERT_NE(d.M_getIntArray("ints"), nullptr);
    EXPECT_EQ(*d.M_getIntArray("ints"), (std::vector<int>{1, 2}));
    EXPECT_EQ(d.M_getIntArray("missing"), nullptr);
    EXPECT_EQ(d.M_getIntArray("none"), nullptr);
    EXPECT_THROW(d.M_getIntArray("bytes"), std::invalid_argument);
    EXPECT_THROW(d.M_get("missing"), std::out_of_range);

    ASSERT_NE(d.M_getByteArray("bytes"), nullptr);
    EXPECT_EQ(d.M_getByteArray("bytes")->at(0), 7);
    EXPECT_EQ(d.M_getByteArray("none"), nullptr);
    EXPECT_THROW(d.M_getByteArray("missing"), std::out_of_range);
    EXPECT_THROW(d.M_getByteArray("ints"), std::invalid_argument);
}

}  // namespace
