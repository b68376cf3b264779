#pragma once
// The served game's network side: HTTP for the site's own files and a
// WebSocket for each browser (Boost.Beast), on one thread, run only while
// the game waits. Every request names the room key first; without it
// nothing is served. At most kMaxBrowsers browsers; a browser's message of
// another kind than keys, malformed or too long, closes that browser's
// connection alone.

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace host {

struct ServeSettings {
  std::string bindAddress = "127.0.0.1";  // an IPv4 or IPv6 address
  int port = 8080;                        // 0: any free port
  std::string siteFolder;                 // the web build
};

// The server could not start (no web build, a bad address, the port taken).
struct ServeUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr int kMaxBrowsers = 16;

class GameServer {
 public:
  using Clock = std::chrono::steady_clock;
  // Keys from one browser's message, as many as its rate lets through.
  using KeysArrived = std::function<void(std::vector<std::string>)>;

  GameServer(const ServeSettings& settings, std::string roomKey, KeysArrived keysArrived);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  int Port() const;

  // The screen as it is now: sent to every browser, and to each one that
  // comes later as soon as it is connected.
  void ShowScreen(std::string message);
  // Sent to every browser connected now.
  void Send(std::string message);

  // Runs what has arrived, without waiting.
  void Poll();
  // Runs the network until the time, or until keys have arrived.
  void RunUntil(Clock::time_point until);
  // Tells every browser that the game has ended, and closes its connection.
  void CloseAll();

  // The network's state, for the connections it holds.
  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace host
