#include "app/file_host.h"

#include <fmt/chrono.h>
#include <httplib.h>

#include "kestrel/io/files.h"
#include "kestrel/support/error.h"
#include "services/plugins/remote/file_id.h"

namespace ringfall::app {
namespace {

constexpr int kWorkers = 4;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kRangeNotSatisfiable = 416;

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

std::unique_ptr<httplib::Server> MakeServer(std::filesystem::path folder) {
  auto server = std::make_unique<httplib::Server>();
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

int Bind(httplib::Server& server, const std::string& host, int port) {
  if (port == 0) {
    return server.bind_to_any_port(host);
  }
  return server.bind_to_port(host, port) ? port : -1;
}

}  // namespace

FileHost::FileHost(const std::string& host, int port, std::filesystem::path folder)
    : _server(MakeServer(std::move(folder))), _port(Bind(*_server, host, port)) {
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
  _server->stop();
  _listener.join();
}

}  // namespace ringfall::app
