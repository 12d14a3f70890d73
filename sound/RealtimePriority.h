#pragma once

#include <QString>

#include <sys/types.h>

// Raises a thread of this process to real-time scheduling, so that a busy machine does not keep it
// from the processor while the sound card waits for it: directly where the process may
// (RLIMIT_RTPRIO, or the capability), else through the desktop's RealtimeKit service, which
// grants it to ordinary users.
namespace RealtimePriority {

enum class Outcome { Direct, RealtimeKit, Unchanged };

// SCHED_FIFO at `priority` for thread `tid`; `why` says what was refused when it stays unchanged.
Outcome raise(pid_t tid, int priority, QString* why);

}  // namespace RealtimePriority
