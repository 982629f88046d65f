// 1,000 small GETs against the loopback fixture: through the engine's web client (pumped like the
// frame loop does, one request at a time and with 16 in flight) and through a plain blocking
// libcurl easy loop that reuses its handle. The ratio of the first to the last is the client's
// overhead per request.

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <deque>
#include <stdexcept>
#include <string>

#include "engine/web/WebClient.h"
#include "engine/web/WebRequest.h"
#include "support/LoopbackHttpServer.h"

namespace {

// Three benchmarks fetch the same 256-byte body from one shared server, kRequests times per
// iteration, so times are per batch while the item rate counts single requests. Two drive the
// shared WebClient on the benchmark's own thread by alternating Pump and Wait; the third blocks
// inside curl_easy_perform. A failed transfer throws in each of them, so failures are not timed as
// successes.
constexpr int kRequests = 1000;

// The first call builds the server and adds the route, once; the benchmarks call it before their
// timed loops, which keeps that setup out of the results.
testsupport::LoopbackHttpServer& Server() {
    static testsupport::LoopbackHttpServer server(/*keepAlive=*/true);
    static const bool routed = [] {
        server.Route("/small", testsupport::HttpReply::Text(std::string(256, 's')));
        return true;
    }();
    (void)routed;
    return server;
}

// Checking between Pump and Wait lets a request completed by the pump return without a further
// wait of up to 5 ms. There is no overall timeout.
void PumpUntilDone(const engine::WebRequest& request) {
    auto& client = engine::WebClient::Instance();
    while (true) {
        client.Pump();
        if (request.isDone()) return;
        client.Wait(std::chrono::milliseconds(5));
    }
}

void BM_ClientOneAtATime(benchmark::State& state) {
    const std::string url = Server().Url("/small");
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (int i = 0; i < kRequests; ++i) {
            auto request = engine::WebRequest::Get(url)->SendWebRequest();
            PumpUntilDone(*request);
            if (request->result() != engine::WebTransfer::Result::Success)
                throw std::runtime_error(request->error());
            bytes += request->downloadedBytes();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kRequests);
}

void BM_ClientSixteenInFlight(benchmark::State& state) {
    const std::string url = Server().Url("/small");
    auto& client = engine::WebClient::Instance();
    for (auto _ : state) {
        std::deque<engine::WebRequest::Ptr> inFlight;
        int started = 0;
        int finished = 0;
        while (finished < kRequests) {
            // Tops up to 16 until all are started, then the rest drain: with 1000 started and 990
            // finished, 10 remain in flight.
            while (started < kRequests && inFlight.size() < 16) {
                inFlight.push_back(engine::WebRequest::Get(url)->SendWebRequest());
                ++started;
            }
            client.Pump();
            // Requests may finish out of order, so the whole queue is scanned; erase already
            // yields the next element, hence the increment only in the else branch.
            for (auto it = inFlight.begin(); it != inFlight.end();) {
                if ((*it)->isDone()) {
                    if ((*it)->result() != engine::WebTransfer::Result::Success)
                        throw std::runtime_error((*it)->error());
                    it = inFlight.erase(it);
                    ++finished;
                } else {
                    ++it;
                }
            }
            if (!inFlight.empty()) client.Wait(std::chrono::milliseconds(5));
        }
    }
    state.SetItemsProcessed(state.iterations() * kRequests);
}

std::size_t Discard(char*, std::size_t size, std::size_t count, void* total) {
    *static_cast<std::size_t*>(total) += size * count;
    // libcurl treats any other count as a write error and fails the transfer.
    return size * count;
}

void BM_BlockingEasyLoop(benchmark::State& state) {
    const std::string url = Server().Url("/small");
    CURL* easy = curl_easy_init();
    std::size_t bytes = 0;
    // Options persist across performs, so they are set once, and the handle can keep its
    // connection open between requests.
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &bytes);
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            const CURLcode code = curl_easy_perform(easy);
            if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
        }
        benchmark::DoNotOptimize(bytes);
    }
    curl_easy_cleanup(easy);
    state.SetItemsProcessed(state.iterations() * kRequests);
}

}  // namespace

// Wall time is used because waiting on sockets consumes little CPU time.
BENCHMARK(BM_ClientOneAtATime)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ClientSixteenInFlight)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BlockingEasyLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
