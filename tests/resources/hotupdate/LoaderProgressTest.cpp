// The download aggregate's progress arithmetic, driven through its requests'
// states and byte counts without a server.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "resources/hotupdate/download/LoaderProgress.h"
#include "resources/loaders/LoaderData.h"

namespace {

using App::LoaderData;
using App::LoaderSate;
using DravikGame::LoaderProgress;

struct Recorded {
    std::vector<std::vector<float>> progress;
    std::vector<std::string> ends;
};

std::shared_ptr<LoaderProgress> Made(Recorded& r, const std::vector<float>& listed) {
    auto p = std::make_shared<LoaderProgress>();
    p->progressName = "home";
    p->onProgress = [&r](float f, float l, float t, const std::string&) { r.progress.push_back({f, l, t}); };
    p->onLoadDone = [&r](bool ok, const std::string& n) { r.ends.push_back((ok ? "done:" : "fail:") + n); };
    p->onError = [&r](const std::string& n) { r.ends.push_back("error:" + n); };
    for (float size : listed) {
        auto d = std::make_shared<LoaderData>();
        d->totalBytes = size;
        d->state(LoaderSate::loading);
        p->loaderList.push_back(d);
    }
    return p;
}

constexpr float kMB = 1024.0f * 1024.0f;

TEST(LoaderProgressTest, TheShownSizeStopsAtTheListedTotalAndNeverGoesBack) {
    Recorded r;
    auto p = Made(r, {kMB, kMB});
    p->loaderList[0]->downloadedBytes = kMB;
    p->FixedUpdate();
    p->loaderList[1]->downloadedBytes = 3 * kMB;  // bigger than listed
    p->FixedUpdate();
    p->loaderList[1]->downloadedBytes = 0;  // a load put back into the queue
    p->FixedUpdate();
    ASSERT_EQ(r.progress.size(), 2u);
    EXPECT_EQ(r.progress[0], (std::vector<float>{0.5f, 1.0f, 2.0f}));
    EXPECT_EQ(r.progress[1], (std::vector<float>{1.0f, 2.0f, 2.0f}));
    for (auto& d : p->loaderList) d->state(LoaderSate::load_done);
    p->FixedUpdate();
    EXPECT_EQ(r.progress.back(), (std::vector<float>{1.0f, 2.0f, 2.0f}));
    EXPECT_EQ(r.ends, std::vector<std::string>{"done:home"});
    EXPECT_EQ(p->state, LoaderSate::load_done);
}

TEST(LoaderProgressTest, ListedSizesOfZeroReportZeroNotANumberThatIsNone) {
    Recorded r;
    auto p = Made(r, {0.0f});
    p->loaderList[0]->downloadedBytes = 10;
    p->FixedUpdate();
    ASSERT_EQ(r.progress.size(), 1u);
    EXPECT_EQ(r.progress[0][0], 0.0f);
    EXPECT_FALSE(std::isnan(r.progress[0][0]));
}

TEST(LoaderProgressTest, OneFailedFileEndsTheDownloadOnceAsFailedAfterTheOthersFinish) {
    Recorded r;
    auto p = Made(r, {1, 1});
    p->loaderList[0]->state(LoaderSate::load_error);
    p->FixedUpdate();
    EXPECT_TRUE(r.ends.empty());  // the other one still runs
    p->loaderList[1]->state(LoaderSate::load_done);
    p->FixedUpdate();
    p->FixedUpdate();
    EXPECT_EQ(r.ends, std::vector<std::string>{"error:home"});
    EXPECT_EQ(p->state, LoaderSate::load_error);
    EXPECT_TRUE(p->loaderList.empty());
}

}  // namespace
