#pragma once
// The scripted host: key script, virtual clock, dumps, sound log, PNG shots.
//
// Commands run when the program polls for a key and none is queued, until a
// key is queued, a wait is under way or the script has ended. While a wait is
// under way each poll that finds no key moves the clock on one tick. The clock
// moves only by those ticks, by pauses (Sleep) and by WaitNextTick, so the
// same script, files and start time give the same run.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "console/host.h"
#include "console/sound_queue_timing.h"
#include "host/headless/key_script.h"
#include "host/headless/output_file.h"

namespace host {

class HeadlessHost : public console::Host {
 public:
  // dumps receives the dump stream; soundLog, when given, the sound log.
  HeadlessHost(std::vector<ScriptCommand> script, double clockStartSeconds, std::ostream& dumps,
               std::ostream* soundLog = nullptr);
  // The same, taking the commands one at a time from a stream that has
  // already been checked whole.
  HeadlessHost(ScriptStream& script, double clockStartSeconds, std::ostream& dumps,
               std::ostream* soundLog = nullptr);

  void Present(const console::ScreenMemory& screen) override;
  // Throws RunEnd{3} when the script has ended and no key is left, RunEnd{2}
  // when a shot cannot be written.
  std::optional<std::string> PollKey() override;
  double TimeOfDaySeconds() override;
  void Sleep(double seconds) override;
  void WaitNextTick() override;
  void QueueSound(const console::SoundEvent& sound) override;
  double SoundQueueSeconds() override;

  // Names the script in messages ("play.txt line 4: ..."), and guards files
  // from shots (the script and the game's files).
  void SetScriptName(std::string name) { scriptName_ = std::move(name); }
  void GuardFiles(const GuardedFiles* guarded) { guarded_ = guarded; }

  // The last dump of a run, labelled "end".
  void WriteEndDump(const console::ScreenMemory& screen);
  // Writes "=== shell" where the program ran the command shell.
  void RecordShell();

  // Virtual seconds since the run began.
  double ElapsedSeconds() const { return elapsedTicks_ / console::kTicksPerSecond; }

 private:
  HeadlessHost(double clockStartSeconds, std::ostream& dumps, std::ostream* soundLog);
  void RunCommands();
  void RunCommand(ScriptCommand& command);
  bool Waiting() const;
  std::string NextLabel(const std::string& label);
  const console::ScreenMemory& Screen() const;

  // The next command of the script; nullopt at its end.
  std::function<std::optional<ScriptCommand>()> nextCommand_;
  KeySequence keys_;
  std::ostream& dumps_;
  std::ostream* soundLog_;
  std::string scriptName_ = "script";
  const GuardedFiles* guarded_ = nullptr;
  const console::ScreenMemory* screen_ = nullptr;  // the latest Present
  int dumpCount_ = 0;                              // dump and pixels commands so far
  // Time is kept in ticks since the run began, so that the ticks of a wait
  // add up exactly.
  double startTicks_;       // the start time of day in ticks since midnight
  double elapsedTicks_ = 0;
  double waitEndTicks_ = 0;
  console::SoundQueueTiming soundQueue_;  // in ticks
};

}  // namespace host
