#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace kl {

/// The engine's log: plain lines. Every line goes to the sink (standard error by default, so
/// standard output carries only what a command prints; nothing when silenced). The most recent
/// kKeptLines lines are also kept for tests and checks; past that the oldest drops off with each
/// new one, so an evening of play (the pad logs every held frame) does not grow without bound.
class Log {
public:
    using Sink = std::function<void(std::string_view)>;
    static constexpr std::size_t kKeptLines = 2000;

    Log();
    explicit Log(Sink sink);

    void Write(std::string_view line);
    void SetSink(Sink sink) { m_Sink = std::move(sink); }
    void SetKeepLines(bool keep) { m_Keep = keep; }
    /// The kept lines, oldest first.
    const std::deque<std::string>& Lines() const { return m_Lines; }
    /// Whether one of the kept lines is `line`.
    bool Contains(std::string_view line) const;
    void Clear() { m_Lines.clear(); }

    /// `text` as a JSON string, so a text holding quotes, line breaks or bytes that are no UTF-8
    /// still logs as one line; longer than `longest` bytes, it is cut there and "..." follows.
    static std::string Quoted(std::string_view text, std::size_t longest = std::string::npos);

private:
    Sink m_Sink;
    bool m_Keep = true;
    std::deque<std::string> m_Lines;
};

}  // namespace kl
