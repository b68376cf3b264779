#pragma once
// The served game's host: the game plays on this machine and every browser
// connected to it shows the same screen, plays the same sound and types as
// one shared keyboard would. A driver under the shared real-time host:
// showing a frame sends the screen memory to every browser, waiting for
// input runs the network, and sound events go to the browsers as they are
// queued (here the queue runs out by the clock, so the game keeps its pace).
// The browsers blink the cursor and blinking cells themselves.

#include <string>

#include "console/host.h"
#include "host/realtime/realtime_host.h"
#include "host/realtime/silent_queue.h"
#include "host/serve/game_server.h"

namespace host {

class ServeHost : public RealtimeHost {
 public:
  // Listens at once; throws ServeUnavailable when it cannot.
  explicit ServeHost(const ServeSettings& settings);

  // The link to share: http://ADDRESS:PORT/KEY/ (a host name given for an
  // address that takes any).
  std::string Link(const std::string& anyAddressName) const;

  void QueueSound(const console::SoundEvent& sound) override;
  double SoundQueueSeconds() override { return silentQueue_.Seconds(); }

  // The game has ended: every browser is told so and let go.
  void EndGame() { server_.CloseAll(); }

 private:
  bool ShowFrame(const console::ScreenMemory& screen, bool blinkVisible) override;
  void AwaitInput(Clock::time_point until) override;

  ServeSettings settings_;
  std::string roomKey_;
  SilentQueue silentQueue_;
  GameServer server_;
};

}  // namespace host
