/*
 * Records a PulseAudio source by running parec in a child that writes mono float32 to a pipe. A
 * reader thread appends each block to samples_ and logs in arrivals_ the running frame count
 * together with the time the block came. frames(), samples(), arrivalOf() and frameArrivedAt()
 * read these under the mutex, the last two mapping between frames and times through arrivals_.
 * stop() signals parec, reaps it and joins the thread.
 */
#include "MonitorRecorder.h"

#include <algorithm>

#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

MonitorRecorder::MonitorRecorder(QString source, int sampleRate) : source_(std::move(source)), sampleRate_(sampleRate) {}

MonitorRecorder::~MonitorRecorder() { stop(); }

bool MonitorRecorder::start() {
  const QByteArray device = "--device=" + source_.toLocal8Bit();
  const QByteArray rate = "--rate=" + QByteArray::number(sampleRate_);
  int fds[2];
  if (pipe(fds) != 0) return false;
  pid_ = fork();
  if (pid_ == 0) {
    // The child's stdout becomes the pipe's write end, so parec's output reaches the reader.
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    execlp("parec", "parec", device.constData(), "--format=float32le", "--channels=1", rate.constData(),
           "--latency-msec=2", static_cast<char*>(nullptr));
    // Reached only if exec failed; _exit avoids running the parent's cleanup in the child.
    _exit(127);
  }
  // The parent drops its write end, so fread sees end of file once parec is gone.
  close(fds[1]);
  if (pid_ < 0) {
    close(fds[0]);
    return false;
  }
  pipe_ = fdopen(fds[0], "r");
  thread_ = std::thread([this] { read(); });
  return true;
}

void MonitorRecorder::stop() {
  // A null pipe means never started or already stopped, so the destructor after an explicit stop()
  // does nothing.
  if (!pipe_) return;
  stop_ = true;
  // Ending parec closes the pipe's other end, so a blocked fread returns and the thread can be
  // joined.
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  if (thread_.joinable()) thread_.join();
  fclose(pipe_);
  pipe_ = nullptr;
}

void MonitorRecorder::read() {
  threadId_ = syscall(SYS_gettid);
  std::vector<float> block(64);
  while (!stop_) {
    // Reads up to 64 floats; zero means end of file or error and ends the thread.
    const size_t got = fread(block.data(), sizeof(float), block.size(), pipe_);
    if (got == 0) break;
    const Clock::time_point now = Clock::now();
    std::lock_guard lock(mutex_);
    samples_.insert(samples_.end(), block.begin(), block.begin() + static_cast<long>(got));
    // Counts only grow, so arrivals_ stays sorted by both frame and time for the binary searches
    // below.
    arrivals_.emplace_back(static_cast<long long>(samples_.size()), now);
  }
}

long long MonitorRecorder::frames() const {
  std::lock_guard lock(mutex_);
  return static_cast<long long>(samples_.size());
}

std::vector<float> MonitorRecorder::samples(long long from, long long to) const {
  std::lock_guard lock(mutex_);
  from = std::clamp<long long>(from, 0, static_cast<long long>(samples_.size()));
  to = std::clamp<long long>(to, from, static_cast<long long>(samples_.size()));
  return std::vector<float>(samples_.begin() + from, samples_.begin() + to);
}

MonitorRecorder::Clock::time_point MonitorRecorder::arrivalOf(long long frame) const {
  std::lock_guard lock(mutex_);
  // Finds the first read whose running count exceeds frame, the read that delivered it.
  const auto it = std::lower_bound(arrivals_.begin(), arrivals_.end(), frame + 1,
                                   [](const auto& arrival, long long f) { return arrival.first < f; });
  if (it == arrivals_.end()) return Clock::now();
  // The read ending at it->first arrived then; the frame was among the last of that read.
  return it->second - std::chrono::duration_cast<Clock::duration>(
                          std::chrono::duration<double>(double(it->first - 1 - frame) / sampleRate_));
}

long long MonitorRecorder::frameArrivedAt(Clock::time_point time) const {
  std::lock_guard lock(mutex_);
  const auto it = std::lower_bound(arrivals_.begin(), arrivals_.end(), time,
                                   [](const auto& arrival, Clock::time_point t) { return arrival.second < t; });
  // The running count of the first read arriving at or after time; when none has, the current
  // total.
  return it == arrivals_.end() ? static_cast<long long>(samples_.size()) : it->first;
}
