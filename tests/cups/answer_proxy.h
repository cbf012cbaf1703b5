#pragma once
// A proxy in front of a print server that can hold its answers back, as a
// server that answers late, or never, does. Requests always go through at
// once; from a chosen request on, what the server answers on that
// connection (or on every connection) stays in the proxy.

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace trix {

// IPP operations, as the requests carry them.
enum IppOperation : int {
  kCreateJob = 0x0005,
  kSendDocument = 0x0006,
  kCancelJob = 0x0008,
  kGetJobAttributes = 0x0009,
};

// Finds where each HTTP request of a connection starts and tells its IPP
// operation (the 3rd and 4th bytes of the body).
class RequestReader {
 public:
  explicit RequestReader(std::function<void(int op)> onRequest)
      : onRequest_(std::move(onRequest)) {}

  void feed(const char* data, size_t n) {
    buf_.append(data, n);
    while (step()) {
    }
    buf_.erase(0, pos_);
    pos_ = 0;
  }

 private:
  enum class Mode { Head, Length, ChunkSize, ChunkData, ChunkEnd };

  // Reads what it can; false when it needs more bytes.
  bool step() {
    switch (mode_) {
      case Mode::Head: {
        const size_t end = buf_.find("\r\n\r\n", pos_);
        if (end == std::string::npos) return false;
        std::string head = buf_.substr(pos_, end - pos_);
        for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        pos_ = end + 4;
        body_.clear();
        told_ = false;
        if (head.find("transfer-encoding: chunked") != std::string::npos) {
          mode_ = Mode::ChunkSize;
        } else if (const size_t at = head.find("content-length:"); at != std::string::npos) {
          left_ = std::strtoul(head.c_str() + at + 15, nullptr, 10);
          mode_ = left_ ? Mode::Length : Mode::Head;
        }
        return true;
      }
      case Mode::Length:
      case Mode::ChunkData: {
        const size_t n = std::min(left_, buf_.size() - pos_);
        if (n == 0) return false;
        body(buf_.data() + pos_, n);
        pos_ += n;
        left_ -= n;
        if (left_ == 0) mode_ = mode_ == Mode::Length ? Mode::Head : Mode::ChunkEnd;
        return true;
      }
      case Mode::ChunkSize: {
        const size_t end = buf_.find("\r\n", pos_);
        if (end == std::string::npos) return false;
        left_ = std::strtoul(buf_.c_str() + pos_, nullptr, 16);
        pos_ = end + 2;
        lastChunk_ = left_ == 0;
        mode_ = lastChunk_ ? Mode::ChunkEnd : Mode::ChunkData;
        return true;
      }
      case Mode::ChunkEnd: {  // the CRLF after a chunk; after the last one, the request's end
        if (buf_.size() - pos_ < 2) return false;
        pos_ += 2;
        mode_ = lastChunk_ ? Mode::Head : Mode::ChunkSize;
        return true;
      }
    }
    return false;
  }

  void body(const char* data, size_t n) {
    if (told_) return;
    body_.append(data, std::min(n, size_t{4}));
    if (body_.size() < 4) return;
    told_ = true;
    onRequest_((static_cast<unsigned char>(body_[2]) << 8) | static_cast<unsigned char>(body_[3]));
  }

  std::function<void(int)> onRequest_;
  std::string buf_;
  size_t pos_ = 0;
  Mode mode_ = Mode::Head;
  size_t left_ = 0;
  bool lastChunk_ = false;
  std::string body_;
  bool told_ = false;
};

class AnswerProxy {
 public:
  explicit AnswerProxy(int serverPort) : serverPort_(serverPort) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = loopback(0);
    socklen_t len = sizeof a;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        listen(listener_, 16) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
      return;
    port_ = ntohs(a.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
  }

  ~AnswerProxy() {
    stop_ = true;
    if (acceptor_.joinable()) acceptor_.join();
    {
      const std::lock_guard<std::mutex> l(lock_);
      for (int fd : fds_) shutdown(fd, SHUT_RDWR);
    }
    for (std::thread& t : pipes_) t.join();
    for (int fd : fds_) close(fd);
    close(listener_);
  }

  int port() const { return port_; }

  // From the next request with IPP operation `op` on, the answers on its
  // connection are held back for good.
  void holdFrom(int op) {
    const std::lock_guard<std::mutex> l(lock_);
    holdFrom_ = op;
  }
  // From now on every answer, on every connection, is held back.
  void holdEverything() {
    const std::lock_guard<std::mutex> l(lock_);
    holdEverything_ = true;
  }
  // Waits until an answer has been held back; false if none came in a
  // generous while.
  bool waitForHeldAnswer() {
    std::unique_lock<std::mutex> l(lock_);
    return changed_.wait_for(l, std::chrono::seconds(30), [this] { return held_ > 0; });
  }
  // How many requests with operation `op` went through.
  int requests(int op) {
    const std::lock_guard<std::mutex> l(lock_);
    return static_cast<int>(std::count(seen_.begin(), seen_.end(), op));
  }

 private:
  struct Link {
    bool holding = false;
  };

  static sockaddr_in loopback(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    return a;
  }

  void acceptLoop() {
    while (!stop_) {
      pollfd p{listener_, POLLIN, 0};
      if (poll(&p, 1, 50) <= 0) continue;
      const int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      const int server = socket(AF_INET, SOCK_STREAM, 0);
      const sockaddr_in a = loopback(serverPort_);
      if (connect(server, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
        close(client);
        close(server);
        continue;
      }
      auto link = std::make_shared<Link>();
      const std::lock_guard<std::mutex> l(lock_);
      fds_.push_back(client);
      fds_.push_back(server);
      pipes_.emplace_back([this, client, server, link] { requests(client, server, *link); });
      pipes_.emplace_back([this, client, server, link] { answers(server, client, *link); });
    }
  }

  void requests(int from, int to, Link& link) {
    RequestReader reader([this, &link](int op) {
      const std::lock_guard<std::mutex> l(lock_);
      seen_.push_back(op);
      if (op == holdFrom_) link.holding = true;
    });
    char buf[16384];
    for (ssize_t n; (n = read(from, buf, sizeof buf)) > 0;) {
      reader.feed(buf, static_cast<size_t>(n));
      if (!sendAll(to, buf, static_cast<size_t>(n))) break;
    }
    shutdown(to, SHUT_WR);
  }

  void answers(int from, int to, Link& link) {
    char buf[16384];
    for (ssize_t n; (n = read(from, buf, sizeof buf)) > 0;) {
      {
        const std::lock_guard<std::mutex> l(lock_);
        if (link.holding || holdEverything_) {
          ++held_;
          changed_.notify_all();
          continue;
        }
      }
      if (!sendAll(to, buf, static_cast<size_t>(n))) break;
    }
    shutdown(to, SHUT_WR);
  }

  static bool sendAll(int fd, const char* data, size_t n) {
    while (n > 0) {
      const ssize_t w = send(fd, data, n, MSG_NOSIGNAL);
      if (w <= 0) return false;
      data += w;
      n -= static_cast<size_t>(w);
    }
    return true;
  }

  int serverPort_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread acceptor_;
  std::mutex lock_;
  std::condition_variable changed_;
  std::vector<int> fds_;
  std::vector<std::thread> pipes_;
  std::vector<int> seen_;
  int holdFrom_ = -1;
  bool holdEverything_ = false;
  int held_ = 0;
};

}  // namespace trix
