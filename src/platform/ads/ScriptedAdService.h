#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/ads/AdCallbackQueue.h"
#include "platform/ads/AdService.h"

namespace kl {

/// An advertising service whose answers a test or a script sets. Every answer is posted to the
/// callback queue and reaches the game at the next `Deliver`, as a phone's would.
///
/// Each request gets an outcome: the next one queued with `Next`, else the standing one of
/// `Always` (a full video by default). A request is answered at the next delivery, or, while
/// `Hold` is on, waits until `Release` (so several can be in flight). Its response identifier
/// is good for one show; the show then plays out by the request's outcome.
class ScriptedAdService : public AdService {
public:
    enum class Outcome {
        Reward,        ///< response; shown: opened, rewarded, closed
        RequestError,  ///< the request fails
        ShowError,     ///< response; the show fails
        CloseEarly,    ///< response; shown: opened, closed before the reward
    };

    std::string network = "Scripted";
    /// When set, initialising fails with this text.
    std::string initialiseError;
    std::string requestErrorMessage = "no video to show";
    std::string showErrorMessage = "the video cannot be shown";

    void Always(Outcome outcome) { m_Standing = outcome; }
    void Next(Outcome outcome) { m_Queued.push_back(outcome); }
    /// While on, requests wait unanswered.
    void Hold(bool on) { m_Hold = on; }
    /// Answers every waiting request in the order made; from a worker thread when
    /// `fromThread` (joined before returning, so the answers are queued by then).
    void Release(bool fromThread = false);

    std::size_t Waiting() const { return m_Waiting.size(); }
    const std::vector<std::string>& RequestedZones() const { return m_RequestedZones; }
    const std::vector<std::string>& ShownResponses() const { return m_ShownResponses; }
    int Initialisations() const { return m_Initialisations; }
    int BannerHides() const { return m_BannerHides; }

    void Initialise(const std::string& appKey, std::function<void(const std::string&)> onSuccess,
                    std::function<void(const std::string&)> onFailure) override;
    void RequestRewarded(const std::string& zoneId, AdRequestCallbacks callbacks) override;
    void ShowRewarded(const std::string& responseId, AdShowCallbacks callbacks) override;
    void HideBanner() override { ++m_BannerHides; }
    void Deliver() override { m_Queue.RunAll(); }

private:
    struct Pending {
        std::string zoneId;
        Outcome outcome;
        AdRequestCallbacks callbacks;
    };
    struct Response {
        AdInfo info;
        Outcome outcome;
        bool shown = false;
    };
    /// Books the answer to `pending`; returns what delivers it.
    std::function<void()> Answer(Pending pending);
    static void Play(AdCallbackQueue& queue, const Response& response, AdShowCallbacks callbacks,
                     const std::string& showError);

    AdCallbackQueue m_Queue;
    Outcome m_Standing = Outcome::Reward;
    std::vector<Outcome> m_Queued;
    bool m_Hold = false;
    std::vector<Pending> m_Waiting;
    std::vector<Response> m_Responses;
    std::vector<std::string> m_RequestedZones;
    std::vector<std::string> m_ShownResponses;
    int m_Initialisations = 0;
    int m_BannerHides = 0;
};

}  // namespace kl
