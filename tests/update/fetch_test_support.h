#pragma once

// Servers on 127.0.0.1 with ephemeral ports and a main-thread loop for the fetch events. Every
// wait is bounded so that a failing test ends instead of hanging.

#include <gtest/gtest.h>
#include <httplib.h>
#ifndef _WIN32
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "update/fetch_thread.h"

namespace plorvane::update::test {

using namespace std::chrono_literals;

// The test's main thread: fetch threads hand it their events and wait until they have run.
class TMainLoop {
 public:
  TSynchronize Synchronize() {
    return [this](const std::function<void()>& call) { Post(call); };
  }

  // Runs posted calls until `done()` holds; false when `timeout` passed first.
  bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 20s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
      std::shared_ptr<TCall> call;
      {
        std::unique_lock lock(FMutex);
        // Wakes now and then: a fetch marks itself finished without posting anything.
        const auto until = std::min(deadline, std::chrono::steady_clock::now() + 10ms);
        if (!FWake.wait_until(lock, until, [&] { return !FQueue.empty(); })) {
          if (std::chrono::steady_clock::now() >= deadline) return done();
          continue;
        }
        call = FQueue.front();
        FQueue.pop_front();
        call->started = true;
      }
      (*call->function)();
      {
        std::lock_guard lock(FMutex);
        call->finished = true;
      }
      FWake.notify_all();
    }
    return true;
  }

 private:
  struct TCall {
    const std::function<void()>* function = nullptr;
    bool started = false;
    bool finished = false;
  };

  void Post(const std::function<void()>& function) {
    auto call = std::make_shared<TCall>();
    call->function = &function;
    std::unique_lock lock(FMutex);
    FQueue.push_back(call);
    FWake.notify_all();
    // A loop that is not run any more gives the call up after a while.
    if (!FWake.wait_for(lock, 30s, [&] { return call->finished; }) && !call->started) {
      std::erase(FQueue, call);
      return;
    }
    FWake.wait(lock, [&] { return call->finished; });
  }

  std::mutex FMutex;
  std::condition_variable FWake;
  std::deque<std::shared_ptr<TCall>> FQueue;
};

// A cpp-httplib server on 127.0.0.1, stopped when the object goes.
class THttpServer {
 public:
  httplib::Server server;

  // Call after the handlers have been set.
  void Start() {
    FPort = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(FPort, 0);
    FThread = std::thread([this] { server.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
  }
  ~THttpServer() {
    server.stop();
    if (FThread.joinable()) FThread.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(FPort) + path; }
  int Port() const { return FPort; }

 private:
  int FPort = 0;
  std::thread FThread;
};

#ifndef _WIN32
// The raw socket servers below (for answers no HTTP server gives) are POSIX-only.

// A listening socket on 127.0.0.1 whose connections are served one after the other by `serve`
// on a thread of its own until the object goes.
class TSocketServer {
 public:
  using TServe = std::function<void(int client, const std::atomic<bool>& stopping)>;

  explicit TSocketServer(TServe serve) : FServe(std::move(serve)) {
    FListen = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (bind(FListen, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(FListen, 8) != 0 ||
        getsockname(FListen, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    FPort = ntohs(address.sin_port);
    FThread = std::thread([this] { Run(); });
  }
  ~TSocketServer() {
    FStopping = true;
    FThread.join();
    close(FListen);
  }
  int Port() const { return FPort; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(FPort) + path; }
  int Connections() const { return FConnections.load(); }

  // Reads a request's head (up to the empty line), waiting at most 5 s.
  static std::string ReadHead(int client) {
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
      pollfd fd{client, POLLIN, 0};
      if (poll(&fd, 1, 5000) <= 0) break;
      const ssize_t got = recv(client, buffer, sizeof(buffer), 0);
      if (got <= 0) break;
      head.append(buffer, static_cast<size_t>(got));
    }
    return head;
  }
  static void SendAll(int client, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
      const ssize_t n = send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<size_t>(n);
    }
  }
  // Keeps a connection open until the peer closes it or the server stops.
  static void Hold(int client, const std::atomic<bool>& stopping) {
    char buffer[256];
    while (!stopping) {
      pollfd fd{client, POLLIN, 0};
      if (poll(&fd, 1, 50) > 0 && recv(client, buffer, sizeof(buffer), 0) <= 0) return;
    }
  }

 private:
  void Run() {
    while (!FStopping) {
      pollfd fd{FListen, POLLIN, 0};
      if (poll(&fd, 1, 50) <= 0) continue;
      const int client = accept(FListen, nullptr, nullptr);
      if (client < 0) continue;
      ++FConnections;
      FServe(client, FStopping);
      close(client);
    }
  }

  TServe FServe;
  int FListen = -1;
  int FPort = 0;
  std::atomic<int> FConnections{0};
  std::atomic<bool> FStopping{false};
  std::thread FThread;
};

// A server that answers every request with the same bytes and closes the connection.
inline TSocketServer::TServe Answer(std::string response) {
  return [response](int client, const std::atomic<bool>&) {
    TSocketServer::ReadHead(client);
    TSocketServer::SendAll(client, response);
  };
}

// A forwarding HTTP proxy: takes "GET http://127.0.0.1:PORT/path", records the request line,
// and forwards the request to that port on 127.0.0.1 only.
class TForwardingProxy {
 public:
  TForwardingProxy() : FServer([this](int client, const std::atomic<bool>&) { Forward(client); }) {}
  int Port() const { return FServer.Port(); }
  std::vector<std::string> RequestLines() {
    std::lock_guard lock(FMutex);
    return FRequestLines;
  }
  std::vector<std::string> Heads() {
    std::lock_guard lock(FMutex);
    return FHeads;
  }

 private:
  void Forward(int client) {
    std::string head = TSocketServer::ReadHead(client);
    const size_t line_end = head.find("\r\n");
    if (line_end == std::string::npos) return;
    const std::string line = head.substr(0, line_end);
    {
      std::lock_guard lock(FMutex);
      FRequestLines.push_back(line);
      FHeads.push_back(head);
    }
    const std::string prefix = "GET http://127.0.0.1:";
    if (line.rfind(prefix, 0) != 0) return;
    const size_t path_at = line.find('/', prefix.size());
    const int port = std::stoi(line.substr(prefix.size(), path_at - prefix.size()));
    const std::string path = line.substr(path_at, line.rfind(' ') - path_at);
    const int upstream = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (connect(upstream, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
      TSocketServer::SendAll(upstream, "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
      char buffer[16384];
      for (;;) {
        pollfd fd{upstream, POLLIN, 0};
        if (poll(&fd, 1, 5000) <= 0) break;
        const ssize_t got = recv(upstream, buffer, sizeof(buffer), 0);
        if (got <= 0) break;
        TSocketServer::SendAll(client, std::string(buffer, static_cast<size_t>(got)));
      }
    }
    close(upstream);
  }

  std::mutex FMutex;
  std::vector<std::string> FRequestLines;
  std::vector<std::string> FHeads;
  TSocketServer FServer;
};
#endif

}  // namespace plorvane::update::test
