/*
 * Stores each line while keeping is on, then passes it to the sink if there is one.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace kl {

Log::Log()
    : m_Sink([](std::string_view line) {
          std::fwrite(line.data(), 1, line.size(), stdout);
          std::fputc('\n', stdout);
      }) {}

Log::Log(Sink sink) : m_Sink(std::move(sink)) {}

void Log::Write(std::string_view line) {
    if (m_Keep) {
        // A long headless run must not grow without bound.
        if (m_Lines.size() >= 10000) m_Lines.erase(m_Lines.begin(), m_Lines.begin() + 5000);
        // When 10000 lines are held, the oldest 5000 go first, so this one becomes the 5001st.
        m_Lines.emplace_back(line);
    }
    if (m_Sink) m_Sink(line);
}

bool Log::Contains(std::string_view line) const {
    return std::find(m_Lines.begin(), m_Lines.end(), line) != m_Lines.end();
}

}  // namespace kl
