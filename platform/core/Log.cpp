/*
 * Hands each line to every sink and then keeps it in a bounded ring, while a running total of
 * lines written lets a caller ask for what came after a remembered position. The info and error
 * calls both end in write, and a log file that cannot be opened is reported by the same path.
 */
#include "platform/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

namespace sv {

// At least one line is kept, so the ring is never empty when write drops its front line.
Log::Log(std::size_t ringCapacity) : capacity_(ringCapacity == 0 ? 1 : ringCapacity) {}

void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

void Log::write(LogLevel level, std::string_view text) {
    LogLine line{level, std::string(text)};
    for (const auto& sink : sinks_) sink(line);
    if (ring_.size() == capacity_) ring_.pop_front();
    ring_.push_back(std::move(line));
    ++written_;
}

void Log::addSink(Sink sink) { sinks_.push_back(std::move(sink)); }

Log::Sink Log::stderrSink() {
    return [](const LogLine& line) {
        std::fprintf(stderr, "%s%s\n", line.level == LogLevel::Error ? "error: " : "", line.text.c_str());
    };
}

void Log::addFileSink(const std::string& path) {
    // A std::function must be copyable and a stream is not, so the sink's copies share this one.
    auto out = std::make_shared<std::ofstream>(path, std::ios::app);
    if (!*out) {
        error("the log file " + path + " cannot be opened (" + std::strerror(errno) + "); the log goes on without it");
        return;
    }
    addSink([out](const LogLine& line) {
        *out << (line.level == LogLevel::Error ? "error: " : "info: ") << line.text << '\n';
        out->flush();
    });
}

std::vector<LogLine> Log::since(std::size_t position) const {
    // The position of the oldest line still kept: after 5000 lines with a capacity of 4096 it is
    // 904, so since(1000) skips 96 lines of the ring. A position before 904 starts at the oldest
    // line.
    const std::size_t first = written_ - ring_.size();
    const std::size_t from = position > first ? position - first : 0;
    if (from >= ring_.size()) return {};
    return {ring_.begin() + static_cast<std::ptrdiff_t>(from), ring_.end()};
}

bool Log::contains(std::string_view fragment) const {
    for (const auto& line : ring_)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace sv
