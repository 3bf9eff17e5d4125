#include "app/file_host.h"

#include <fcntl.h>
#include <microhttpd.h>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "kestrel/support/error.h"
#include "services/plugins/remote/file_id.h"

namespace ringfall::app {
namespace {

using SteadyClock = std::chrono::steady_clock;

// A connection's request, its parsed headers and the head of its answer must fit in this. Our
// clients' requests take a few hundred bytes, so that a long head is one that never ends.
constexpr size_t kConnectionMemory = size_t{16} << 10;
// Honest clients send their request at once: one that is still arriving by then is dropped.
constexpr std::chrono::seconds kRequestDeadline{5};
// The game's own client gives up on a transfer after as long.
constexpr std::chrono::seconds kAnswerDeadline{20};
// A host short of descriptors asks to be tried again once the connections that held them without
// asking have been dropped.
constexpr std::chrono::seconds kRetryAfter = kRequestDeadline;
// Deadlines come sooner: this only keeps the loop's waits in range.
constexpr std::chrono::milliseconds kLongestWait{60000};

// A range of a file's bytes, from `First` to `Last` inclusive.
struct ByteRange {
  uint64_t First = 0;
  uint64_t Last = 0;
};

// Nothing when the number is not all digits.
std::optional<uint64_t> ParseNumber(std::string_view text) {
  uint64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return number;
}

// The one range of "bytes=FIRST-LAST", "bytes=FIRST-" or "bytes=-SUFFIX" within a file of `size`
// bytes; nothing when the header is malformed, asks for several ranges or for none of the file.
std::optional<ByteRange> ParseRange(std::string_view header, uint64_t size) {
  constexpr std::string_view kUnit = "bytes=";
  if (!header.starts_with(kUnit)) {
    return std::nullopt;
  }
  header.remove_prefix(kUnit.size());
  const size_t dash = header.find('-');
  if (dash == std::string_view::npos) {
    return std::nullopt;
  }
  const std::optional<uint64_t> first = ParseNumber(header.substr(0, dash));
  const std::optional<uint64_t> last = ParseNumber(header.substr(dash + 1));
  if (!first) {
    if (!last || *last == 0 || size == 0) {
      return std::nullopt;
    }
    return ByteRange{size - std::min(*last, size), size - 1};
  }
  if ((last && *last < *first) || (!last && dash + 1 != header.size()) || *first >= size) {
    return std::nullopt;
  }
  return ByteRange{*first, std::min(last.value_or(size - 1), size - 1)};
}

// Our files are small: one range of a file is all that a client needs, and a list of them would
// make one short request a long answer. So a list is refused, as is a header that is malformed.
bool IsOneRange(std::string_view header) {
  return ParseRange(header, std::numeric_limits<uint64_t>::max()).has_value();
}

// One connection, from its acceptance to its closing.
struct Connection {
  uint64_t Id = 0;
  int Socket = -1;
  SteadyClock::time_point Start;
  bool Requested = false;
  bool Dropped = false;
};

// An answer to queue: a status and the library's response.
struct Reply {
  int Status = MHD_HTTP_OK;
  MHD_Response* Response = nullptr;
};

Reply Empty(int status) {
  return {status, MHD_create_response_from_buffer(0, nullptr, MHD_RESPMEM_PERSISTENT)};
}

// A failure that says nothing of the file: the process or the system is short of descriptors or
// memory for the moment.
bool IsOutOfResources(int error) {
  return error == EMFILE || error == ENFILE || error == ENOMEM;
}

Reply Busy() {
  Reply busy = Empty(MHD_HTTP_SERVICE_UNAVAILABLE);
  MHD_add_response_header(busy.Response, MHD_HTTP_HEADER_RETRY_AFTER,
                          std::to_string(kRetryAfter.count()).c_str());
  return busy;
}

// The file, or the whole or the part of it that the range header asks for.
Reply ServeFile(const std::filesystem::path& folder, const char* id, const char* range) {
  if (id == nullptr || !services::IsFileId(id)) {
    return Empty(MHD_HTTP_BAD_REQUEST);
  }
  // Without waiting, as for a pipe: one thread serves everybody.
  const int file = open((folder / id).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct stat status {};
  const bool opened = file >= 0 && fstat(file, &status) == 0;
  const int error = errno;
  if (!opened || !S_ISREG(status.st_mode)) {
    if (file >= 0) {
      close(file);
    }
    // Missing only when the system says so: a client takes a 404 to mean that the file is gone.
    return !opened && IsOutOfResources(error) ? Busy() : Empty(MHD_HTTP_NOT_FOUND);
  }
  const auto size = static_cast<uint64_t>(status.st_size);
  std::optional<ByteRange> part;
  if (range != nullptr && !(part = ParseRange(range, size))) {
    close(file);
    Reply refusal = Empty(MHD_HTTP_RANGE_NOT_SATISFIABLE);
    MHD_add_response_header(refusal.Response, MHD_HTTP_HEADER_CONTENT_RANGE,
                            fmt::format("bytes */{}", size).c_str());
    return refusal;
  }
  // The library reads the file as the client takes it, and closes it with the response.
  const Reply reply{part ? MHD_HTTP_PARTIAL_CONTENT : MHD_HTTP_OK,
                    part ? MHD_create_response_from_fd_at_offset64(part->Last - part->First + 1,
                                                                   file, part->First)
                         : MHD_create_response_from_fd64(size, file)};
  if (reply.Response == nullptr) {
    close(file);
    return Empty(MHD_HTTP_INTERNAL_SERVER_ERROR);
  }
  MHD_add_response_header(reply.Response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/octet-stream");
  if (part) {
    MHD_add_response_header(reply.Response, MHD_HTTP_HEADER_CONTENT_RANGE,
                            fmt::format("bytes {}-{}/{}", part->First, part->Last, size).c_str());
  }
  return reply;
}

// Throws unless the address is one to listen on. Not the library's own socket, whose defaults
// differ with its version.
int ListenOn(const std::string& host, int port) {
  constexpr int kBacklog = 1024;
  const addrinfo hints{
      .ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  int listening = -1;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) == 0) {
    listening = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Reuse of the address only: a second server could otherwise share the port unnoticed.
    const int on = 1;
    setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(listening, found->ai_addr, found->ai_addrlen) != 0 ||
        listen(listening, kBacklog) != 0) {
      close(listening);
      listening = -1;
    }
    freeaddrinfo(found);
  }
  if (listening < 0) {
    throw Error("Error. Cannot serve files on {}:{}.", host, port);
  }
  return listening;
}

int PortOf(int socket) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

}  // namespace

// Every connection is watched by one loop, so that idle ones cost only their memory. The loop
// drops each at its deadlines, counted from its acceptance, and stops at once when told.
class FileHost::Server {
 public:
  Server(const std::string& host, int port, std::filesystem::path folder)
      : _folder(std::move(folder)), _stopEvent(eventfd(0, EFD_CLOEXEC)) {
    if (_stopEvent < 0) {
      throw Error("Error. Cannot serve files: {}.", std::strerror(errno));
    }
    int listening = -1;
    try {
      listening = ListenOn(host, port);
    } catch (const Error&) {
      close(_stopEvent);
      throw;
    }
    _port = PortOf(listening);
    _daemon = MHD_start_daemon(MHD_USE_EPOLL, 0, nullptr, nullptr, &Server::OnRequest, this,
                               MHD_OPTION_LISTEN_SOCKET, listening, MHD_OPTION_CONNECTION_LIMIT,
                               unsigned{kMostConnections}, MHD_OPTION_PER_IP_CONNECTION_LIMIT,
                               unsigned{kMostFromOneAddress}, MHD_OPTION_CONNECTION_MEMORY_LIMIT,
                               kConnectionMemory, MHD_OPTION_NOTIFY_CONNECTION, &Server::Notify,
                               this, MHD_OPTION_END);
    if (_daemon == nullptr) {
      close(listening);
      close(_stopEvent);
      throw Error("Error. Cannot serve files on {}:{}.", host, port);
    }
    _loop = std::thread([this] { Run(); });
  }

  ~Server() {
    eventfd_write(_stopEvent, 1);
    _loop.join();
    // Closes every connection still open, and the listening socket.
    MHD_stop_daemon(_daemon);
    close(_stopEvent);
  }

  int Port() const { return _port; }

 private:
  void Run() {
    const int events = MHD_get_daemon_info(_daemon, MHD_DAEMON_INFO_EPOLL_FD)->epoll_fd;
    pollfd watched[] = {{events, POLLIN, 0}, {_stopEvent, POLLIN, 0}};
    while (watched[1].revents == 0) {
      MHD_run(_daemon);
      std::optional<SteadyClock::duration> wait = DropLate();
      MHD_UNSIGNED_LONG_LONG libraryWait = 0;
      if (MHD_get_timeout(_daemon, &libraryWait) == MHD_YES) {
        const std::chrono::milliseconds asked(
            std::min<MHD_UNSIGNED_LONG_LONG>(libraryWait, kLongestWait.count()));
        wait = std::min<SteadyClock::duration>(wait.value_or(kLongestWait), asked);
      }
      const int timeout =
          wait ? static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(*wait).count()) : -1;
      // An interrupted wait only runs the loop once more.
      poll(watched, 2, timeout);
    }
  }

  // Ends the connections whose request or answer is late; the loop then closes them. Answers how
  // long until the next deadline, if any.
  std::optional<SteadyClock::duration> DropLate() {
    const SteadyClock::time_point now = SteadyClock::now();
    std::optional<SteadyClock::time_point> next;
    for (auto& [id, connection] : _connections) {
      if (connection.Dropped) {
        continue;
      }
      const SteadyClock::time_point deadline =
          connection.Start + (connection.Requested ? kAnswerDeadline : kRequestDeadline);
      if (deadline <= now) {
        // Closed at once, dropping what the system still holds for the client: it would send it
        // on to one that takes it slowly.
        const linger abort{.l_onoff = 1, .l_linger = 0};
        setsockopt(connection.Socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        shutdown(connection.Socket, SHUT_RDWR);
        connection.Dropped = true;
      } else {
        next = std::min(next.value_or(deadline), deadline);
      }
    }
    if (!next) {
      return std::nullopt;
    }
    return *next - now;
  }

  static void Notify(void* self, MHD_Connection* connection, void** context,
                     MHD_ConnectionNotificationCode code) {
    auto& server = *static_cast<Server*>(self);
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
      const uint64_t id = server._nextId++;
      const int socket =
          MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
      *context =
          &server._connections
               .emplace(id, Connection{.Id = id, .Socket = socket, .Start = SteadyClock::now()})
               .first->second;
    } else if (*context != nullptr) {
      server._connections.erase(static_cast<Connection*>(*context)->Id);
    }
  }

  static MHD_Result OnRequest(void* self, MHD_Connection* connection, const char* url,
                              const char* method, const char*, const char*, size_t*, void**) {
    auto& server = *static_cast<Server*>(self);
    static_cast<Connection*>(
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context)
        ->Requested = true;
    const Reply reply = server.Decide(connection, url, method);
    MHD_add_response_header(reply.Response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued =
        MHD_queue_response(connection, static_cast<unsigned>(reply.Status), reply.Response);
    MHD_destroy_response(reply.Response);
    return queued;
  }

  // What the request gets, decided as soon as its head has come.
  Reply Decide(MHD_Connection* connection, std::string_view url, std::string_view method) const {
    const auto header = [&](const char* name) {
      return MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    };
    const char* length = header(MHD_HTTP_HEADER_CONTENT_LENGTH);
    const char* range = header(MHD_HTTP_HEADER_RANGE);
    if (header(MHD_HTTP_HEADER_TRANSFER_ENCODING) != nullptr ||
        (length != nullptr && std::string_view(length) != "0")) {
      return Empty(MHD_HTTP_CONTENT_TOO_LARGE);
    }
    if (range != nullptr && !IsOneRange(range)) {
      return Empty(MHD_HTTP_RANGE_NOT_SATISFIABLE);
    }
    if (method != MHD_HTTP_METHOD_GET && method != MHD_HTTP_METHOD_HEAD) {
      return Empty(MHD_HTTP_NOT_FOUND);
    }
    if (url == "/time") {
      return Empty(MHD_HTTP_OK);
    }
    if (url == "/uc") {
      return ServeFile(_folder,
                       MHD_lookup_connection_value(connection, MHD_GET_ARGUMENT_KIND, "id"), range);
    }
    return Empty(MHD_HTTP_NOT_FOUND);
  }

  std::filesystem::path _folder;
  int _stopEvent;
  int _port = 0;
  MHD_Daemon* _daemon = nullptr;
  // Only the loop's thread touches these, in the library's callbacks and between its runs.
  std::map<uint64_t, Connection> _connections;
  uint64_t _nextId = 0;
  std::thread _loop;
};

FileHost::FileHost(const std::string& host, int port, std::filesystem::path folder)
    : _server(std::make_unique<Server>(host, port, std::move(folder))) {}

FileHost::~FileHost() = default;

int FileHost::Port() const {
  return _server->Port();
}

}  // namespace ringfall::app
