#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace kl {

Log::Log()
    : m_Sink([](std::string_view line) {
          // One write a line: standard error is unbuffered, and a line split in two could be
          // cut by another writer's output.
          std::string text(line);
          text += '\n';
          std::fwrite(text.data(), 1, text.size(), stderr);
      }) {}

Log::Log(Sink sink) : m_Sink(std::move(sink)) {}

void Log::Write(std::string_view line) {
    if (m_Keep) {
        if (m_Lines.size() >= kKeptLines) m_Lines.pop_front();
        m_Lines.emplace_back(line);
    }
    if (m_Sink) m_Sink(line);
}

bool Log::Contains(std::string_view line) const {
    return std::find(m_Lines.begin(), m_Lines.end(), line) != m_Lines.end();
}

}  // namespace kl
