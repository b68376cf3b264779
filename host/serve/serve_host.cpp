#include "host/serve/serve_host.h"

#include "host/serve/room_key.h"
#include "host/wire/wire_messages.h"

namespace host {

ServeHost::ServeHost(const ServeSettings& settings)
    : RealtimeHost(true, false),
      settings_(settings),
      roomKey_(NewRoomKey()),
      server_(settings, roomKey_, [this](std::vector<std::string> keys) { Keys().Arrived(std::move(keys)); }) {}

std::string ServeHost::Link(const std::string& anyAddressName) const {
  std::string address = settings_.bindAddress;
  if (address == "0.0.0.0" || address == "::") address = anyAddressName;
  else if (address.find(':') != std::string::npos) address = "[" + address + "]";
  return "http://" + address + ":" + std::to_string(server_.Port()) + "/" + roomKey_ + "/";
}

bool ServeHost::ShowFrame(const console::ScreenMemory& screen, bool) {
  server_.ShowScreen(wire::EncodeScreen(screen));
  return true;
}

void ServeHost::AwaitInput(Clock::time_point until) {
  server_.Poll();
  server_.RunUntil(until);
}

void ServeHost::QueueSound(const console::SoundEvent& sound) {
  silentQueue_.Queue(sound.durationSeconds);
  server_.Send(wire::EncodeSound(sound));
}

}  // namespace host
