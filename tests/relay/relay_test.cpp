#include "relay/relay_test.h"

#include <fmt/format.h>

#include <thread>

namespace relay {
namespace {

constexpr Millis kPatience{120000};

}  // namespace

TestClient::TestClient(INetwork& network, const Address& server, const std::string& nickname)
    : Client(network, server, *this, [this](ELogLevel, const auto& line) { Logged += line; }) {
  Configure({.AppId = "game", .AppVersion = "1", .LossTimeout = Millis(30000)});
  SetNickname(nickname);
}

void TestClient::OnRoomRequestFailed(ERoomRequest, const std::string& reason) {
  Diary.push_back(reason);
}

void TestClient::OnPlayerEntered(int player) {
  Diary.push_back(fmt::format("{} entered", player));
}

void TestClient::OnPlayerLeft(int player) {
  Diary.push_back(fmt::format("{} left", player));
}

void TestClient::OnMasterSwitched(int master) {
  Diary.push_back(fmt::format("{} is master", master));
}

void TestClient::OnRoomPropertiesChanged(const Properties& changes) {
  for (const auto& [key, value] : changes) {
    Diary.push_back(key + " changed");
  }
}

void TestClient::OnEvent(const notice::Event& event) {
  Events.push_back(event);
  AfterEvent();
}

void TestClient::OnObjectCreated(const notice::ObjectCreated& created, const Player& owner) {
  Diary.push_back(fmt::format("{} created {}", owner.Nickname, created.Blueprint.Template));
}

void TestClient::OnObjectDestroyed(ObjectId id, bool isLocal) {
  Diary.push_back(isLocal ? "own object gone" : fmt::format("object of {} gone", id.Owner));
}

ServerSettings RelayTest::Settings(Address listen) {
  return {.Listen = listen, .AppId = "game", .AppVersion = "1", .LossTimeout = Millis(30000)};
}

void RelayTest::StartServer(ServerSettings settings) {
  const auto log = [this](ELogLevel, const std::string& line) { _serverLog += line; };
  _address = _servers.emplace_back(*_network, std::move(settings), log).LocalAddress();
}

TestClient& RelayTest::NewClient(const std::string& nickname) {
  return _clients.emplace_back(*_network, _address, nickname);
}

TestClient& RelayTest::ClientInLobby(const std::string& nickname) {
  TestClient& client = NewClient(nickname);
  client.ConnectToNameServer();
  Reach(client, EClientState::ConnectedToNameServer);
  client.ConnectToRegion("eu");
  Reach(client, EClientState::ConnectedToMaster);
  client.JoinLobby("lobby");
  Reach(client, EClientState::JoinedLobby);
  return client;
}

TestClient& RelayTest::ClientInNewRoom(RoomOptions options, const std::string& nickname) {
  TestClient& client = ClientInLobby(nickname);
  client.CreateRoom(std::move(options));
  Reach(client, EClientState::Joined);
  return client;
}

TestClient& RelayTest::ClientInRoomOf(const TestClient& host, const std::string& nickname) {
  TestClient& client = ClientInLobby(nickname);
  client.JoinRoom(host.Room()->Name());
  Reach(client, EClientState::Joined);
  return client;
}

void RelayTest::RunUntil(const std::function<bool()>& isDone) {
  for (const Millis start = _network->Now(); !isDone();) {
    if (_network->Now() - start > kPatience) {
      throw std::runtime_error("Gave up waiting. The server said: " + _serverLog);
    }
    if (_network == &_udp) {
      std::this_thread::sleep_for(Millis(1));
    }
    _memory.Advance(Millis(10));
    std::ranges::for_each(_servers, &Server::Update);
    std::ranges::for_each(_clients, &Client::Update);
  }
}

void RelayTest::Reach(const Client& client, EClientState state) {
  RunUntil([&] { return client.State() == state; });
}

void RelayTest::RunFor(Millis time) {
  const Millis end = _network->Now() + time;
  RunUntil([&] { return _network->Now() >= end; });
}

}  // namespace relay
