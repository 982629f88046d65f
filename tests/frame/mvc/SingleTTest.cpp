#include <gtest/gtest.h>

#include <string>

#include "frame/mvc/SingleT.h"
#include "framework/core/PoolT.h"
#include "framework/core/SingleT.h"
#include "support/FrameworkTestAccess.h"

namespace {

using Ostrel::Framework::SingleTestAccess;

int g_constructed = 0;

class Counted : public Ostrel::Framework::SingleT<Counted> {
public:
    Counted() { ++g_constructed; }
    int value = 0;
};

class Shared : public Ostrel::Framework::SingleT<Shared>, public DravikGame::SingleT<Shared> {
public:
    int value = 0;
};

class SingleTTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingleTestAccess::ResetFramework<Counted>();
        SingleTestAccess::ResetFramework<Shared>();
        SingleTestAccess::ResetDravikGame<Shared>();
        g_constructed = 0;
    }
};

TEST_F(SingleTTest, InstanceIsCreatedOnFirstReadAndKept) {
    EXPECT_EQ(g_constructed, 0);
    Counted& a = Counted::Instance();
    a.value = 7;
    Counted& b = Counted::Instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(b.value, 7);
    EXPECT_EQ(g_constructed, 1);

    // Other instances may be made directly; Instance keeps returning the first.
    Counted extra;
    EXPECT_EQ(g_constructed, 2);
    EXPECT_EQ(&Counted::Instance(), &a);
}

TEST_F(SingleTTest, TheTwoBasesKeepSeparateInstances) {
    Shared& fw = Ostrel::Framework::SingleT<Shared>::Instance();
    Shared& dg = DravikGame::SingleT<Shared>::Instance();
    EXPECT_NE(&fw, &dg);
    fw.value = 1;
    dg.value = 2;
    EXPECT_EQ(Ostrel::Framework::SingleT<Shared>::Instance().value, 1);
    EXPECT_EQ(DravikGame::SingleT<Shared>::Instance().value, 2);
}

// A pool of numbered strings: each created object records its creation order.
class NumberPool : public Ostrel::Framework::PoolT<std::string> {
public:
    std::string M_create() override { return "made" + std::to_string(++created); }
    size_t Size() const { return pool.size(); }
    int created = 0;
};

TEST(PoolT, PrimedObjectsGoOutInCreationOrderBeforeNewOnes) {
    NumberPool pool;
    pool.M_initCache(3);
    EXPECT_EQ(pool.created, 3);
    EXPECT_EQ(pool.M_borrow(), "made1");
    EXPECT_EQ(pool.M_borrow(), "made2");
    EXPECT_EQ(pool.M_borrow(), "made3");
    EXPECT_EQ(pool.M_borrow(), "made4");
    EXPECT_EQ(pool.created, 4);
}

TEST(PoolT, ReturnAppendsWithoutDuplicateCheckAndClearEmpties) {
    NumberPool pool;
    pool.M_return("x");
    pool.M_return("x");
    pool.M_return("y");
    EXPECT_EQ(pool.M_borrow(), "x");
    EXPECT_EQ(pool.M_borrow(), "x");
    EXPECT_EQ(pool.M_borrow(), "y");
    EXPECT_EQ(pool.created, 0);

    pool.M_initCache(2);
    pool.M_dispse();
    EXPECT_EQ(pool.Size(), 0u);
    EXPECT_EQ(pool.M_borrow(), "made3");
}

}  // namespace
