/*
 * Tries to give a thread SCHED_FIFO scheduling, first by asking the kernel itself and, when that
 * is refused, by calling RealtimeKit's MakeThreadRealtime method over the system D-Bus. Before
 * that call the process's RLIMIT_RTTIME is bounded, since the service refuses a process without
 * the bound. raise() gathers both refusals into one reason.
 */
#include "sound/RealtimePriority.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>

#include <sched.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstring>

namespace {

// RealtimeKit refuses a process that could keep the processor for good: it asks for a bound on the
// real-time CPU time a thread may use without sleeping (at most its RTTimeUSecMax, 200 ms).
constexpr rlim_t kRealtimeCpuMicroseconds = 200000;

bool raiseDirectly(pid_t tid, int priority, QString* why) {
  sched_param param{};
  param.sched_priority = priority;
  // SCHED_RESET_ON_FORK keeps a child process from inheriting the real-time policy.
  if (sched_setscheduler(tid, SCHED_FIFO | SCHED_RESET_ON_FORK, &param) == 0) return true;
  *why = QStringLiteral("SCHED_FIFO: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
  return false;
}

bool boundRealtimeCpu() {
  rlimit limit{};
  if (getrlimit(RLIMIT_RTTIME, &limit) != 0) return false;
  // A finite hard limit already at or below the bound is enough; only a larger or unlimited one is
  // lowered, soft and hard limits both.
  if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max <= kRealtimeCpuMicroseconds) return true;
  limit.rlim_cur = limit.rlim_max = kRealtimeCpuMicroseconds;
  return setrlimit(RLIMIT_RTTIME, &limit) == 0;
}

bool askRealtimeKit(pid_t tid, int priority, QString* why) {
  // QtDBus needs an application object to exist before it makes a bus connection.
  if (!QCoreApplication::instance()) {
    *why = QStringLiteral("RealtimeKit: no application object for D-Bus");
    return false;
  }
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) {
    *why = QStringLiteral("RealtimeKit: no system bus (%1)").arg(bus.lastError().message());
    return false;
  }
  if (!boundRealtimeCpu()) {
    *why = QStringLiteral("RealtimeKit: RLIMIT_RTTIME cannot be set");
    return false;
  }
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.RealtimeKit1"), QStringLiteral("/org/freedesktop/RealtimeKit1"),
      QStringLiteral("org.freedesktop.RealtimeKit1"), QStringLiteral("MakeThreadRealtime"));
  call << quint64(tid) << quint32(priority);
  // Blocks this thread for at most a second while waiting for the service's answer.
  const QDBusMessage reply = bus.call(call, QDBus::Block, 1000);
  if (reply.type() == QDBusMessage::ReplyMessage) return true;
  *why = QStringLiteral("RealtimeKit: %1").arg(reply.errorMessage());
  return false;
}

}  // namespace

namespace RealtimePriority {

Outcome raise(pid_t tid, int priority, QString* why) {
  QString direct, kit;
  if (raiseDirectly(tid, priority, &direct)) return Outcome::Direct;
  if (askRealtimeKit(tid, priority, &kit)) return Outcome::RealtimeKit;
  if (why) *why = direct + QStringLiteral("; ") + kit;
  return Outcome::Unchanged;
}

}  // namespace RealtimePriority
