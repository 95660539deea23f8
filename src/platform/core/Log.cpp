#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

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

std::string Log::Quoted(std::string_view text, std::size_t longest) {
    const bool cut = text.size() > longest;
    const nlohmann::json quoted = std::string(cut ? text.substr(0, longest) : text);
    return quoted.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
           (cut ? "..." : "");
}

}  // namespace kl
