#include "app/HangUpWatch.h"

namespace sv {
namespace {

// All a signal handler may safely do is set a flag of this type, so it cannot live in the watch.
volatile std::sig_atomic_t hangUps = 0;

void onHangUp(int) { hangUps = 1; }

}  // namespace

HangUpWatch::HangUpWatch() {
    if (sigaction(SIGHUP, nullptr, &previous_) != 0 || previous_.sa_handler == SIG_IGN) return;
    hangUps = 0;
    struct sigaction watching {};
    watching.sa_handler = onHangUp;
    sigemptyset(&watching.sa_mask);
    watching.sa_flags = SA_RESTART;
    installed_ = sigaction(SIGHUP, &watching, nullptr) == 0;
}

HangUpWatch::~HangUpWatch() {
    if (installed_) sigaction(SIGHUP, &previous_, nullptr);
}

bool HangUpWatch::hungUp() const { return hangUps != 0; }

}  // namespace sv
