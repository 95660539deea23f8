#pragma once

#include <filesystem>
#include <functional>

#include "platform/core/Component.h"
#include "replay/MatchRecording.h"

namespace Brivo::Kickline::Replay {

/// Records the match of its scene: takes the clock and the generator's place when it is created
/// (the last thing the match's build adds), the set-up (Begin), and once the match is over hands
/// the whole recording, with the state hash it ended on, to `m_Keep` and logs that hash. A match
/// left before its end is not kept.
class MatchRecorder : public kl::Component {
public:
    /// Keeps the recording; returns its file, or an empty path when none was written.
    std::function<std::filesystem::path(const MatchRecording&)> m_Keep;

    /// `recording` holds the set-up.
    void Begin(MatchRecording recording);
    bool Done() const { return m_Done; }
    /// The file `m_Keep` wrote, once done; empty when there is none.
    const std::filesystem::path& KeptFile() const { return m_KeptFile; }

    void OnCreated() override;
    void LateUpdate() override;

private:
    MatchRecording m_Recording;
    bool m_Done = false;
    std::filesystem::path m_KeptFile;
};

}  // namespace Brivo::Kickline::Replay
