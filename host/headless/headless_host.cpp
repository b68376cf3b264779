/*
 * Plays a script against the program and keeps its clock. PollKey drives it: with no key queued
 * and no wait under way it takes commands through nextCommand_, and dumps and shots met on the way
 * show the screen last given to Present. The counter elapsedTicks_ carries all the time there is;
 * the end of a wait, the time of day and the sound queue are each worked out from it.
 */
#include "host/headless/headless_host.h"

#include <cmath>
#include <iostream>

#include "console/errors.h"
#include "console/render.h"
#include "host/headless/dump_writer.h"
#include "host/headless/png_writer.h"
#include "host/headless/sound_log.h"

namespace host {

namespace {

using console::kSecondsPerDay;
using console::kTicksPerSecond;

// Slack for comparing tick counts that went through floating-point sums.
constexpr double kTickSlack = 1e-6;

// Polls a wait needs: SECONDS x 18.2 ticks, rounded up.
double WaitTicks(double seconds) { return std::ceil(seconds * kTicksPerSecond - kTickSlack); }

// Used until the first Present, so a dump early in a script prints a default screen instead of
// following a null pointer.
const console::ScreenMemory& BlankScreen() {
  static const console::ScreenMemory blank{};
  return blank;
}

}  // namespace

HeadlessHost::HeadlessHost(std::vector<ScriptCommand> script, double clockStartSeconds, std::ostream& dumps,
                           std::ostream* soundLog)
    : HeadlessHost(clockStartSeconds, dumps, soundLog) {
  // The lambda owns the script and its place in it. It is mutable because each call moves one
  // command out and steps on, so a command is handed out once.
  nextCommand_ = [commands = std::move(script), next = std::size_t{0}]() mutable -> std::optional<ScriptCommand> {
    if (next >= commands.size()) return std::nullopt;
    return std::move(commands[next++]);
  };
}

HeadlessHost::HeadlessHost(ScriptStream& script, double clockStartSeconds, std::ostream& dumps,
                           std::ostream* soundLog)
    : HeadlessHost(clockStartSeconds, dumps, soundLog) {
  // The stream is captured by reference and has to outlive this host.
  nextCommand_ = [&script] { return script.Next(); };
}

// A start time of a day or more wraps round: 90000 seconds starts the clock at 3600, one in the
// morning.
HeadlessHost::HeadlessHost(double clockStartSeconds, std::ostream& dumps, std::ostream* soundLog)
    : dumps_(dumps),
      soundLog_(soundLog),
      startTicks_(std::fmod(console::CleanLength(clockStartSeconds), kSecondsPerDay) * kTicksPerSecond) {}

// Only the address is kept, so a later dump shows what the screen holds at that moment, and the
// screen must live as long as it can be dumped.
void HeadlessHost::Present(const console::ScreenMemory& screen) { screen_ = &screen; }

const console::ScreenMemory& HeadlessHost::Screen() const { return screen_ ? *screen_ : BlankScreen(); }

// The slack counts a wait as over when rounding leaves elapsedTicks_ a hair short of its end;
// without it one more poll would be needed.
bool HeadlessHost::Waiting() const { return elapsedTicks_ < waitEndTicks_ - kTickSlack; }

std::optional<std::string> HeadlessHost::PollKey() {
  // Commands run before the queue is looked at, so keys they queue are returned by this same poll.
  if (keys_.Empty() && !Waiting()) RunCommands();
  if (!keys_.Empty()) return keys_.PopFront();
  elapsedTicks_ += 1;  // a poll during a wait: one tick passes
  return std::nullopt;
}

void HeadlessHost::RunCommands() {
  // Tested again after each command: several dumps in a row run within one poll, but a wait after
  // a keys command starts only when those keys have been taken.
  while (keys_.Empty() && !Waiting()) {
    std::optional<ScriptCommand> command = nextCommand_();
    if (!command) throw console::RunEnd{3};
    RunCommand(*command);
  }
}

// Labelled dumps are counted too, so three dumps of which only the second is labelled x are called
// 1, x and 3.
std::string HeadlessHost::NextLabel(const std::string& label) {
  ++dumpCount_;
  return label.empty() ? std::to_string(dumpCount_) : label;
}

void HeadlessHost::RunCommand(ScriptCommand& command) {
  switch (command.kind) {
    case ScriptCommand::Kind::Keys:
      keys_.Append(std::move(command.keys));
      break;
    case ScriptCommand::Kind::Wait:
      // A wait of 1 second takes 19 polls, 18.2 rounded up. A wait of 0 ends at once and the next
      // command follows in the same poll.
      waitEndTicks_ = elapsedTicks_ + WaitTicks(command.waitSeconds);
      break;
    case ScriptCommand::Kind::Dump:
      WriteDump(dumps_, Screen(), NextLabel(command.argument));
      break;
    case ScriptCommand::Kind::Pixels:
      WritePixels(dumps_, Screen(), NextLabel(command.argument));
      break;
    case ScriptCommand::Kind::Shot: {
      std::string error;
      if (!WritePng(command.argument, console::RenderScreen(Screen()), error, guarded_)) {
        std::cerr << "quizzardly: " << scriptName_ << " line " << command.lineNumber << ": "
                  << error << "\n";
        throw console::RunEnd{2};
      }
      break;
    }
  }
}

double HeadlessHost::TimeOfDaySeconds() {
  // A millionth of a tick on top keeps the count of ticks that the console
  // steps down to from falling just short of a whole tick.
  const double seconds = (startTicks_ + elapsedTicks_ + kTickSlack) / kTicksPerSecond;
  // Past midnight the time of day starts again from 0, while elapsedTicks_ keeps growing.
  return std::fmod(seconds, kSecondsPerDay);
}

void HeadlessHost::Sleep(double seconds) { elapsedTicks_ += console::CleanLength(seconds) * kTicksPerSecond; }

void HeadlessHost::WaitNextTick() {
  const double dayTicks = startTicks_ + elapsedTicks_;
  // Goes to the next whole tick of the day, not a full tick further: 100.4 and 100 both lead to
  // 101. With the slack, a count just below 100 is taken as 100 and also leads to 101.
  elapsedTicks_ = std::floor(dayTicks + kTickSlack) + 1 - startTicks_;
}

void HeadlessHost::QueueSound(const console::SoundEvent& sound) {
  // The queue counts a length that is not a number, infinite or negative as none.
  const double startTicks = soundQueue_.Queue(elapsedTicks_, sound.durationSeconds * kTicksPerSecond);
  // The sound is queued above even without a log, because SoundQueueSeconds depends on it.
  if (soundLog_) *soundLog_ << SoundLogLine(startTicks / kTicksPerSecond, sound) << '\n';
}

double HeadlessHost::SoundQueueSeconds() {
  const double ticks = soundQueue_.Left(elapsedTicks_);
  // A remainder within the slack is only rounding and counts as silence.
  return ticks > kTickSlack ? ticks / kTicksPerSecond : 0;
}

void HeadlessHost::WriteEndDump(const console::ScreenMemory& screen) { WriteDump(dumps_, screen, "end"); }

void HeadlessHost::RecordShell() { dumps_ << "=== shell\n"; }

}  // namespace host
