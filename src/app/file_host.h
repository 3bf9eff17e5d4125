#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace ringfall::app {

// The web side of our server, on threads of its own for as long as the object lives.
//   GET /uc?id=ID  the file of that name in the folder: remote documents and offer pictures
//   GET /time      nothing but the "Date" header, which every answer carries
// One request a connection. It must arrive within 5 s and be answered within 20 s of the
// connection, or the connection is dropped. A request for more than one range is refused with 416.
class FileHost {
 public:
  // Port 0 takes any free one. Throws when the address cannot be listened on.
  FileHost(const std::string& host, int port, std::filesystem::path folder);
  ~FileHost();

  int Port() const { return _port; }

 private:
  class Server;
  static std::unique_ptr<Server> MakeServer(std::filesystem::path folder);

  std::unique_ptr<Server> _server;
  int _port;
  std::thread _listener;
};

}  // namespace ringfall::app
