/*
 * Plays an advertising service from a script: a request takes an outcome, its answer is booked as
 * a numbered response, and a later show looks that response up and plays out the stored outcome.
 * Bookkeeping is done during the call itself, while callbacks run only when the queue is
 * delivered. The message texts are copied into each posted answer, so changing them later affects
 * only answers not yet built.
 */
#include "platform/ads/ScriptedAdService.h"

#include <algorithm>
#include <functional>
#include <thread>
#include <utility>

namespace kl {

void ScriptedAdService::Initialise(const std::string&,
                                   std::function<void(const std::string&)> onSuccess,
                                   std::function<void(const std::string&)> onFailure) {
    ++m_Initialisations;
    m_Queue.Post([network = network, error = initialiseError, onSuccess = std::move(onSuccess),
                  onFailure = std::move(onFailure)] {
        if (error.empty()) {
            if (onSuccess) onSuccess(network);
        } else if (onFailure) {
            onFailure(error);
        }
    });
}

void ScriptedAdService::RequestRewarded(const std::string& zoneId, AdRequestCallbacks callbacks) {
    m_RequestedZones.push_back(zoneId);
    Outcome outcome = m_Standing;
    // The outcome is fixed here even for a held request. With one ShowError queued, the first
    // request takes it and the second falls back to the standing outcome.
    if (!m_Queued.empty()) {
        outcome = m_Queued.front();
        m_Queued.erase(m_Queued.begin());
    }
    Pending pending{zoneId, outcome, std::move(callbacks)};
    if (m_Hold)
        m_Waiting.push_back(std::move(pending));
    else
        m_Queue.Post(Answer(std::move(pending)));
}

std::function<void()> ScriptedAdService::Answer(Pending pending) {
    if (pending.outcome == Outcome::RequestError)
        return [message = requestErrorMessage, cb = std::move(pending.callbacks)] {
            if (cb.onRequestError) cb.onRequestError({message});
        };
    // Only booked responses use up a number: a success, a request error and another success give
    // response-1 and response-2.
    Response response{{"response-" + std::to_string(m_Responses.size() + 1), pending.zoneId},
                      pending.outcome};
    m_Responses.push_back(response);
    return [info = response.info, cb = std::move(pending.callbacks)] {
        if (cb.onResponse) cb.onResponse(info);
    };
}

void ScriptedAdService::Release(bool fromThread) {
    std::vector<std::function<void()>> answers;
    for (auto& p : m_Waiting)
        answers.push_back(Answer(std::move(p)));
    // The entries have been moved from, so they must go before the next Release would answer them
    // again.
    m_Waiting.clear();
    if (!fromThread) {
        for (auto& a : answers)
            m_Queue.Post(std::move(a));
        return;
    }
    // The bookkeeping stays on this thread; only the posting crosses, as a phone's SDK's would.
    std::thread worker([this, &answers] {
        for (auto& a : answers)
            m_Queue.Post(std::move(a));
    });
    // The worker uses the local answers by reference, so it has to finish before this function
    // returns.
    worker.join();
}

void ScriptedAdService::ShowRewarded(const std::string& responseId, AdShowCallbacks callbacks) {
    m_ShownResponses.push_back(responseId);
    const auto it = std::find_if(m_Responses.begin(), m_Responses.end(), [&](const Response& r) {
        return r.info.responseId == responseId;
    });
    if (it == m_Responses.end() || it->shown) {
        m_Queue.Post(
            [message = "no video for response '" + responseId + "'", cb = std::move(callbacks)] {
                if (cb.onShowError) cb.onShowError({message});
            });
        return;
    }
    // Marked before the play is queued, so a second show of the same identifier fails even if the
    // first has not been delivered yet.
    it->shown = true;
    Play(m_Queue, *it, std::move(callbacks), showErrorMessage);
}

void ScriptedAdService::Play(AdCallbackQueue& queue, const Response& response,
                             AdShowCallbacks callbacks, const std::string& showError) {
    queue.Post(
        [outcome = response.outcome, info = response.info, showError, cb = std::move(callbacks)] {
            if (outcome == Outcome::ShowError) {
                if (cb.onShowError) cb.onShowError({showError});
                return;
            }
            if (cb.onOpened) cb.onOpened(info);
            if (outcome == Outcome::Reward && cb.onRewarded) cb.onRewarded(info);
            if (cb.onClosed) cb.onClosed(info);
        });
}

}  // namespace kl
