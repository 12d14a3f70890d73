#pragma once

#include "listening/InputLevel.h"
#include "listening/SungNote.h"

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The pitch tracker, the note finder and the level meter on a thread of their own, fed with
// samples from the sound server's thread: that thread only copies into a queue, under a lock held
// for the copy, so the server's thread is never held by the analysis. What is found is handed to
// the callbacks, on this thread.
class ListeningThread {
 public:
  struct Callbacks {
    std::function<void(const SungNote&)> note;
    std::function<void(const InputLevel::Block&)> level;
  };

  ListeningThread(int sampleRate, Callbacks callbacks);
  ~ListeningThread();  // ends the note held, if any, and joins the thread
  ListeningThread(const ListeningThread&) = delete;
  ListeningThread& operator=(const ListeningThread&) = delete;

  // From any thread. Deaf, samples are heard as silence: time goes on and a note held ends.
  void add(const float* samples, std::size_t count, bool deaf);

 private:
  void run();

  int sampleRate_;
  Callbacks callbacks_;
  std::mutex mutex_;
  std::condition_variable wake_;
  struct Piece {
    std::size_t end;  // in queue_
    bool deaf;
  };
  std::vector<float> queue_;
  std::vector<Piece> pieces_;  // the queue as it was added
  bool stopping_ = false;
  std::thread thread_;
};
