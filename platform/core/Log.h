#pragma once
// The log: two levels, several sinks. Every subsystem writes through one Log that the
// game owns; nothing logs through a global.

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sv {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    // Lines kept in memory for tests and the driver; the oldest go first.
    explicit Log(std::size_t ringCapacity = 4096);

    void info(std::string_view text);
    void error(std::string_view text);
    void write(LogLevel level, std::string_view text);

    // Sinks receive every line as it is written. stderr is not a default sink: the
    // program adds it (and a file) as its options say.
    void addSink(Sink sink);
    static Sink stderrSink();
    // Appends every line to the file. A file that cannot be opened is reported once, as an
    // error line, and the log goes on without it.
    void addFileSink(const std::string& path);

    // The in-memory ring, oldest first. `count` grows with every line ever written, so a
    // caller can remember a position and ask what came after it.
    const std::deque<LogLine>& lines() const { return ring_; }
    std::size_t count() const { return written_; }
    std::vector<LogLine> since(std::size_t position) const;
    bool contains(std::string_view fragment) const;

private:
    std::size_t capacity_;
    std::size_t written_ = 0;
    std::deque<LogLine> ring_;
    std::vector<Sink> sinks_;
};

// The platform's way of writing a boolean in a log line or a text.
inline const char* boolText(bool value) { return value ? "True" : "False"; }

}  // namespace sv
