#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace ringfall::app {

// The web side of our server, on one thread of its own for as long as the object lives.
//   GET /uc?id=ID  the file of that name in the folder: remote documents and offer pictures
//   GET /time      nothing but the "Date" header, which every answer carries
// One request a connection. It must arrive within 5 s of the connection and be answered within
// 20 s of it, or the connection is dropped. A request whose head does not fit in a connection's
// memory is refused with 431 (or 414 for its first line), one with a body with 413, and one for
// more than one range with 416. Connections beyond the limits, in all or from one address, are
// closed at once. A file that cannot be opened for want of descriptors or memory is answered 503
// with Retry-After; while descriptors are short, no connection is taken until one of ours closes.
class FileHost {
 public:
  // The relay lets 1024 games play at once, which download only as they start, and four files at
  // most each. A connection takes a socket, and a file while it downloads.
  static constexpr int kMostConnections = 1024;
  // A starting game holds four connections at most: the time, two documents and an offer's
  // picture. The relay lets 64 games share an address.
  static constexpr int kMostFromOneAddress = 256;

  // Port 0 takes any free one. Throws when the address cannot be listened on.
  FileHost(const std::string& host, int port, std::filesystem::path folder);
  ~FileHost();

  int Port() const;

 private:
  class Server;

  std::unique_ptr<Server> _server;
};

}  // namespace ringfall::app
