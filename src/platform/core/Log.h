#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kl {

/// The engine's log: plain lines. Keeps every line in memory for tests and dumps, and passes each
/// to the sink (stdout by default, nothing when silenced).
class Log {
public:
    using Sink = std::function<void(std::string_view)>;

    Log();
    explicit Log(Sink sink);

    void Write(std::string_view line);
    void SetSink(Sink sink) { m_Sink = std::move(sink); }
    void SetKeepLines(bool keep) { m_Keep = keep; }
    const std::vector<std::string>& Lines() const { return m_Lines; }
    bool Contains(std::string_view line) const;
    void Clear() { m_Lines.clear(); }

private:
    Sink m_Sink;
    bool m_Keep = true;
    std::vector<std::string> m_Lines;
};

}  // namespace kl
