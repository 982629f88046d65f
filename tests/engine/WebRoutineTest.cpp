/*
 * Runs a coroutine that waits on a web request and checks in which frame it resumes and what body
 * it reads. Both tests put a Fetcher on a new object, start its routine and step a player until
 * the request is done. One reads a file address, the other fetches over HTTP from a loopback
 * server.
 */
#include <gtest/gtest.h>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/web/WebClient.h"
#include "engine/web/WebRequest.h"
#include "support/LoopbackHttpServer.h"
#include "support/SteppedPlayer.h"
#include "support/TempFolder.h"

namespace {

using engine::WebRequest;
using namespace std::chrono_literals;

// A behaviour whose routine fetches an address and notes the frame in which it resumed.
struct Fetcher : engine::Behaviour {
    std::string url;
    std::string body;
    // Stays at -1 until the routine resumes; the HTTP test loops on that sign.
    int resumedInFrame = -1;

    engine::Routine Fetch() {
        auto request = WebRequest::Get(url)->SendWebRequest();
        co_yield request;
        resumedInFrame = engine::Time::frameCount();
        body = request->downloadHandler()->text();
    }
};

TEST(WebRoutine, ARoutineWaitingForARequestResumesInTheFrameWhosePollFinishedIt) {
    testsupport::TempFolder folder;
    folder.Write("list.txt", "a|b|3");
    testsupport::SteppedPlayer player;
    auto* fetcher = engine::GameObject::Create("root")->AddComponent<Fetcher>();
    // The routine reads url when it makes its request, so the address is set before the coroutine
    // starts.
    fetcher->url = "file://" + (folder / "list.txt");
    fetcher->StartCoroutine(fetcher->Fetch());
    player.Step();
    EXPECT_EQ(fetcher->resumedInFrame, 1);  // the first frame's poll read the file
    EXPECT_EQ(fetcher->body, "a|b|3");
}

TEST(WebRoutine, FramesPumpHttpRequestsUntilTheyFinish) {
    testsupport::LoopbackHttpServer server;
    server.Route("/version.xml", testsupport::HttpReply::Text("<v/>"));
    testsupport::SteppedPlayer player;
    auto* fetcher = engine::GameObject::Create("root")->AddComponent<Fetcher>();
    fetcher->url = server.Url("/version.xml");
    fetcher->StartCoroutine(fetcher->Fetch());
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // The deadline turns a request that never finishes into failed expectations instead of a hang.
    while (fetcher->resumedInFrame < 0 && std::chrono::steady_clock::now() < deadline) {
        player.Step();
        engine::WebClient::Instance().Wait(20ms);
    }
    EXPECT_GT(fetcher->resumedInFrame, 0);
    EXPECT_EQ(fetcher->body, "<v/>");
}

}  // namespace
