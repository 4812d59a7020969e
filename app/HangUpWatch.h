#pragma once
// A terminal closed under the game (SIGHUP) ends the session as SIGTERM and SIGINT do: SDL
// turns only those two into its quit event. While a watch lives, SIGHUP raises a flag the
// frame loop reads; a SIGHUP ignored before (nohup) stays ignored.

#include <csignal>

namespace sv {

class HangUpWatch {
public:
    HangUpWatch();
    ~HangUpWatch();
    HangUpWatch(const HangUpWatch&) = delete;
    HangUpWatch& operator=(const HangUpWatch&) = delete;

    bool hungUp() const;

private:
    struct sigaction previous_ {};
    bool installed_ = false;
};

}  // namespace sv
