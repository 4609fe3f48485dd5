#pragma once

// Should a reader ever open a FIFO (which it must not) and block on it, this
// opens the FIFO's other end after a few seconds, so that the test fails
// instead of hanging. fired() says whether it had to.
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace zorvan::testing_support {

class FifoWatchdog
{
  public:
    explicit FifoWatchdog(const QString &fifo)
        : m_thread([this, name = QFile::encodeName(fifo)] {
              for (int i = 0; i < 300 && !m_done; ++i)
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              if (m_done)
                  return;
              m_fired = true;
              const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
              if (fd >= 0)
                  ::close(fd);
          })
    {
    }
    ~FifoWatchdog()
    {
        m_done = true;
        m_thread.join();
    }
    FifoWatchdog(const FifoWatchdog &) = delete;
    FifoWatchdog &operator=(const FifoWatchdog &) = delete;

    bool fired() const { return m_fired; }

  private:
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_fired{false};
    std::thread m_thread;
};

} // namespace zorvan::testing_support
