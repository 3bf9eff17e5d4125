#include "app/file_host.h"

#include <fmt/chrono.h>
#include <httplib.h>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <atomic>
#include <chrono>

#include "kestrel/io/files.h"
#include "kestrel/support/error.h"
#include "services/plugins/remote/file_id.h"

namespace ringfall::app {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Each connection holds a worker until it is answered or given up, so that many of them at once
// leave room for honest clients.
constexpr int kWorkers = 128;
// Honest clients send their request at once: one that is still arriving by then is dropped.
constexpr std::chrono::seconds kRequestDeadline{5};
// The game's own client gives up on a transfer after as long.
constexpr std::chrono::seconds kAnswerDeadline{20};
constexpr size_t kReadBufferBytes = 4096;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kRangeNotSatisfiable = 416;

// One connection's socket, which gives up at the connection's deadlines or as soon as `stopEvent`
// is signalled. The library's own stream times single reads only, so that a client that trickles
// could hold it for ever.
class DeadlineStream final : public httplib::Stream {
 public:
  DeadlineStream(int socket, int stopEvent)
      : _socket(socket),
        _stopEvent(stopEvent),
        _readBy(SteadyClock::now() + kRequestDeadline),
        _answerBy(SteadyClock::now() + kAnswerDeadline) {}

  bool is_readable() const override { return _next < _end || Await(POLLIN, _readBy); }
  bool is_writable() const override { return Await(POLLOUT, _answerBy); }

  ssize_t read(char* bytes, size_t size) override {
    if (_next == _end) {
      const ssize_t received = Transfer(POLLIN, _readBy, [&] {
        return recv(_socket, _buffer.data(), _buffer.size(), MSG_DONTWAIT);
      });
      if (received <= 0) {
        return -1;
      }
      _next = 0;
      _end = static_cast<size_t>(received);
    }
    const size_t count = std::min(size, _end - _next);
    std::copy_n(_buffer.data() + _next, count, bytes);
    _next += count;
    return static_cast<ssize_t>(count);
  }

  ssize_t write(const char* bytes, size_t size) override {
    return Transfer(POLLOUT, _answerBy,
                    [&] { return send(_socket, bytes, size, MSG_DONTWAIT | MSG_NOSIGNAL); });
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    Describe(&getpeername, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    Describe(&getsockname, ip, port);
  }
  int socket() const override { return _socket; }

 private:
  // Waits for `events` on the socket; false at `deadline`, on an error or once stopped.
  bool Await(short events, SteadyClock::time_point deadline) const {
    pollfd watched[] = {{_socket, events, 0}, {_stopEvent, POLLIN, 0}};
    for (;;) {
      // Past the deadline even a byte that has already come is refused, or a client that trickles
      // fast enough would never be stopped.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now());
      if (left.count() <= 0) {
        return false;
      }
      const int ready = poll(watched, 2, static_cast<int>(left.count()));
      if (ready < 0 && errno == EINTR) {
        continue;
      }
      return ready > 0 && watched[1].revents == 0 && (watched[0].revents & events) != 0;
    }
  }

  template <class Call>
  ssize_t Transfer(short events, SteadyClock::time_point deadline, const Call& call) const {
    while (Await(events, deadline)) {
      const ssize_t done = call();
      if (done >= 0 || (errno != EAGAIN && errno != EINTR)) {
        return done;
      }
    }
    return -1;
  }

  void Describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (name(_socket, reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
        getnameinfo(reinterpret_cast<sockaddr*>(&address), size, host.data(), host.size(),
                    service.data(), service.size(), NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
      ip = host.data();
      port = std::atoi(service.data());
    }
  }

  int _socket;
  int _stopEvent;
  SteadyClock::time_point _readBy;
  SteadyClock::time_point _answerBy;
  std::array<char, kReadBufferBytes> _buffer{};
  size_t _next = 0;
  size_t _end = 0;
};

}  // namespace

// Answers one request a connection, each within its deadlines, and stops at once when told.
class FileHost::Server final : public httplib::Server {
 public:
  Server() : _stopEvent(eventfd(0, EFD_CLOEXEC)) {
    if (_stopEvent < 0) {
      throw Error("Error. Cannot serve files: {}.", std::strerror(errno));
    }
  }
  ~Server() override { close(_stopEvent); }

  // Port 0 takes any free one. Answers the port, or -1.
  int Bind(const std::string& host, int port) {
    if (port == 0) {
      port = bind_to_any_port(host);
    } else if (!bind_to_port(host, port)) {
      port = -1;
    }
    // The library's own backlog is a handful: a few clients more at once would wait for seconds.
    if (port >= 0) {
      ::listen(svr_sock_, kWorkers);
    }
    return port;
  }

  // Every connection still open is dropped, and those still waiting for a worker are closed
  // unanswered.
  void Stop() {
    _stopping = true;
    eventfd_write(_stopEvent, 1);
    stop();
  }

 private:
  bool process_and_close_socket(int socket) override {
    bool answered = false;
    if (!_stopping) {
      DeadlineStream stream(socket, _stopEvent);
      bool closed = false;
      answered = process_request(stream, true, closed, nullptr);
    }
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return answered;
  }

  int _stopEvent;
  std::atomic<bool> _stopping = false;
};

namespace {

void ServeFile(const std::filesystem::path& folder, const std::string& id,
               httplib::Response& response) {
  if (!services::IsFileId(id)) {
    response.status = kBadRequest;
  } else if (const std::optional<std::string> bytes = ReadFile(folder / id)) {
    response.set_content(*bytes, "application/octet-stream");
  } else {
    response.status = kNotFound;
  }
}

// Our files are small: one range of a file is all that a client needs, and a list of them would
// make one short request a long answer.
httplib::Server::HandlerResponse RefuseRangeLists(const httplib::Request& request,
                                                  httplib::Response& response) {
  if (request.ranges.size() <= 1) {
    return httplib::Server::HandlerResponse::Unhandled;
  }
  response.status = kRangeNotSatisfiable;
  return httplib::Server::HandlerResponse::Handled;
}

void FinishAnswer(const httplib::Request&, httplib::Response& response) {
  response.set_header("Date",
                      fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(std::time(nullptr))));
  // The library gives a refused list of ranges the type of the parts that it did not send.
  if (response.status == kRangeNotSatisfiable) {
    response.headers.erase("Content-Type");
  }
}

// The library's own default would let a second server share the port unnoticed.
void ReuseAddressOnly(int socket) {
  const int on = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

std::unique_ptr<FileHost::Server> FileHost::MakeServer(std::filesystem::path folder) {
  auto server = std::make_unique<Server>();
  server->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  server->set_socket_options(&ReuseAddressOnly);
  server->set_keep_alive_max_count(1);
  server->set_payload_max_length(0);
  server->set_pre_routing_handler(&RefuseRangeLists);
  server->set_post_routing_handler(&FinishAnswer);
  server->Get("/time", [](const httplib::Request&, httplib::Response&) {});
  server->Get("/uc", [folder = std::move(folder)](const httplib::Request& request,
                                                  httplib::Response& response) {
    ServeFile(folder, request.get_param_value("id"), response);
  });
  return server;
}

FileHost::FileHost(const std::string& host, int port, std::filesystem::path folder)
    : _server(MakeServer(std::move(folder))), _port(_server->Bind(host, port)) {
  if (_port < 0) {
    throw Error("Error. Cannot serve files on {}:{}.", host, port);
  }
  _listener = std::thread([this] { _server->listen_after_bind(); });
  // A stop that came before the listener's start would be lost.
  while (!_server->is_running()) {
    std::this_thread::yield();
  }
}

FileHost::~FileHost() {
  _server->Stop();
  _listener.join();
}

}  // namespace ringfall::app
