/*
 * Runs the scripted, desktop and queued advertising code through whole request and show cycles and
 * compares the callbacks with an expected list. Requests and shows leave their answers pending,
 * and the caller's Deliver (or RunAll on the bare queue) is what runs them, so the tests look at
 * the record both before and after that call. Worker threads may post answers but do not run them.
 * The last test puts the scripted service into an engine to fix the place of delivery within a
 * frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdCallbackQueue.h"
#include "platform/ads/DesktopAdService.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace {

using Outcome = kl::ScriptedAdService::Outcome;

/// Records what a request and its show call back, in order.
struct Recorder {
    // One line of text per callback, so a single vector comparison checks which callbacks ran, how
    // often and in what order.
    std::vector<std::string> events;
    // Stays empty until a response arrives, which lets a test tell whether there is anything to
    // show.
    std::string lastResponse;

    // The callbacks hold a pointer to this Recorder, so it must still exist at whichever Deliver
    // runs them.
    kl::AdRequestCallbacks Request() {
        return {[this](const kl::AdInfo& i) {
                    events.push_back("response " + i.responseId + " " + i.zoneId);
                    lastResponse = i.responseId;
                },
                [this](const kl::AdError& e) { events.push_back("request error " + e.message); }};
    }
    kl::AdShowCallbacks Show() {
        return {[this](const kl::AdInfo&) { events.push_back("opened"); },
                [this](const kl::AdInfo&) { events.push_back("rewarded"); },
                [this](const kl::AdInfo&) { events.push_back("closed"); },
                [this](const kl::AdError& e) { events.push_back("show error " + e.message); }};
    }
};

TEST(ScriptedAdService, EachOutcomePlaysOutAtDeliveryOnly) {
    struct Case {
        Outcome outcome;
        std::vector<std::string> events;
    };
    // The id is response-1 in each row because the loop makes a new service per case and the
    // numbering starts again.
    const std::vector<Case> cases = {
        {Outcome::Reward, {"response response-1 z", "opened", "rewarded", "closed"}},
        {Outcome::CloseEarly, {"response response-1 z", "opened", "closed"}},
        {Outcome::ShowError, {"response response-1 z", "show error the video cannot be shown"}},
        {Outcome::RequestError, {"request error no video to show"}},
    };
    for (const Case& c : cases) {
        kl::ScriptedAdService ads;
        Recorder r;
        ads.Always(c.outcome);
        ads.RequestRewarded("z", r.Request());
        EXPECT_TRUE(r.events.empty()) << "nothing before the frame's delivery";
        ads.Deliver();
        // After RequestError there is no response id, so no show is asked for and the second
        // Deliver adds nothing to the one error event.
        if (!r.lastResponse.empty()) ads.ShowRewarded(r.lastResponse, r.Show());
        ads.Deliver();
        EXPECT_EQ(r.events, c.events);
    }
}

TEST(ScriptedAdService, AResponseIsGoodForOneShowOnly) {
    kl::ScriptedAdService ads;
    Recorder r;
    ads.RequestRewarded("z", r.Request());
    ads.Deliver();
    // The first show uses up response-1. The repeat and the invented id are refused, and since all
    // three wait for the same Deliver, the refusals follow the complete first show.
    ads.ShowRewarded(r.lastResponse, r.Show());
    ads.ShowRewarded(r.lastResponse, r.Show());
    ads.ShowRewarded("made-up", r.Show());
    ads.Deliver();
    EXPECT_EQ(r.events,
              (std::vector<std::string>{"response response-1 z", "opened", "rewarded", "closed",
                                        "show error no video for response 'response-1'",
                                        "show error no video for response 'made-up'"}));
}

TEST(ScriptedAdService, NextOutcomesGoFirstThenTheStandingOne) {
    kl::ScriptedAdService ads;
    Recorder r;
    // Next covers one request, and the second falls back to the standing outcome, here the default
    // that gives a response. That response is still numbered 1, so the failed request used up no
    // id.
    ads.Next(Outcome::RequestError);
    for (int i = 0; i < 2; ++i)
        ads.RequestRewarded("z", r.Request());
    ads.Deliver();
    EXPECT_EQ(r.events, (std::vector<std::string>{"request error no video to show",
                                                  "response response-1 z"}));
}

TEST(ScriptedAdService, HeldRequestsAnsweredFromAnotherThreadArriveInOrderOnTheCaller) {
    kl::ScriptedAdService ads;
    ads.Hold(true);
    std::vector<std::string> zones;
    std::vector<std::thread::id> threads;
    for (const char* zone : {"a", "b", "c"})
        ads.RequestRewarded(zone, {[&](const kl::AdInfo& i) {
                                       // These vectors need no lock as long as the callbacks run
                                       // inside Deliver on the test's thread, which the thread ids
                                       // recorded here confirm.
                                       zones.push_back(i.zoneId);
                                       threads.push_back(std::this_thread::get_id());
                                   },
                                   {}});
    // While requests are held, Deliver answers none of them and all three stay counted as waiting.
    ads.Deliver();
    EXPECT_EQ(ads.Waiting(), 3u);
    EXPECT_TRUE(zones.empty());
    // The posts have to be finished when Release returns, because the single Deliver below must
    // find all three.
    ads.Release(true);
    EXPECT_TRUE(zones.empty()) << "posted, not run, by the worker";
    ads.Deliver();
    EXPECT_EQ(zones, (std::vector<std::string>{"a", "b", "c"}));
    for (const auto id : threads)
        EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(AdCallbackQueue, CallbacksPostedWhileRunningWaitForTheNextRun) {
    kl::AdCallbackQueue queue;
    int runs = 0;
    queue.Post([&] {
        ++runs;
        // A callback that posts again could keep RunAll from ever returning if new work joined the
        // current run, so the inner one must stay queued: runs is 1 after the first run and 2
        // after the second.
        queue.Post([&] { ++runs; });
    });
    queue.RunAll();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(queue.Empty());
    queue.RunAll();
    EXPECT_EQ(runs, 2);
}

TEST(AdCallbackQueue, PostsFromManyThreadsAllArrive) {
    kl::AdCallbackQueue queue;
    // A plain int is enough: the workers only post, and the 4 x 250 = 1000 increments happen on
    // this thread in RunAll.
    int total = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < 250; ++i)
                queue.Post([&] { ++total; });
        });
    // Joining first makes sure no post is still on its way when the queue is run.
    for (auto& w : workers)
        w.join();
    queue.RunAll();
    EXPECT_EQ(total, 1000);
}

TEST(DesktopAdService, EverythingAskedOfItFailsPolitely) {
    kl::DesktopAdService ads;
    Recorder r;
    std::string init;
    ads.Initialise(
        "key", [&](const std::string&) { init = "ok"; }, [&](const std::string& e) { init = e; });
    ads.RequestRewarded("z", r.Request());
    ads.ShowRewarded("x", r.Show());
    // Has no callback to fail through, so it must add no event to the two expected below.
    ads.HideBanner();
    ads.Deliver();
    EXPECT_EQ(init, kl::DesktopAdService::kMessage);
    EXPECT_EQ(r.events, (std::vector<std::string>{
                            std::string("request error ") + kl::DesktopAdService::kMessage,
                            std::string("show error ") + kl::DesktopAdService::kMessage}));
}

/// Notes the frame phase its Update ran in.
struct Watcher : kl::Component {
    // Must be set before the first frame, as the updates use it unchecked; the scene builder sets
    // it as soon as the component is added.
    std::vector<std::string>* log = nullptr;
    void FixedUpdate() override { log->push_back("fixed"); }
    void Update() override { log->push_back("update"); }
};

TEST(EngineAds, AnswersAreDeliveredAfterPollingAndBeforeTheFrameRuns) {
    auto services = kl::Services::ForTests();
    // Taken before the services move into the engine. Moving the owning pointer leaves the service
    // itself in place, so this one stays usable while the engine lives.
    auto* ads = dynamic_cast<kl::ScriptedAdService*>(services.ads.get());
    ASSERT_NE(ads, nullptr) << "tests get the scripted service";
    kl::Engine engine(std::move(services));
    std::vector<std::string> order;
    engine.Scenes().Register(
        "S", [&](kl::Scene& s) { s.CreateObject("W").AddComponent<Watcher>().log = &order; });
    engine.Scenes().LoadNow("S");
    // This frame gets the scene running, and its entries are cleared so that the order compared
    // below belongs to the second frame alone.
    engine.Frame(0.02);
    order.clear();
    engine.SetEventPump([&](kl::Input&) { order.push_back("poll"); });
    // Asked for between frames, so the answer is already pending when the next frame starts and
    // its place in the log shows where the engine delivers.
    ads->RequestRewarded("z", {[&](const kl::AdInfo&) { order.push_back("answer"); }, {}});
    engine.Frame(0.02);
    EXPECT_EQ(order, (std::vector<std::string>{"poll", "answer", "fixed", "update"}));
}

}  // namespace
