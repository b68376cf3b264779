#pragma once
// The console the game is written against: text and graphics screens, cursor
// and printing rules, prompted entry, keys, the quit key, clock, random
// numbers, drawing, speaker and item files. Knows nothing of SDL; everything
// outside comes through the Host.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/host.h"
#include "console/screen_memory.h"

namespace console {

class ShellService;
class ItemFile;
class ItemReader;

enum class End { None, Newline };

// Disarmed: F10 ignored. Armed: F10 runs the quit action. Held: a press is
// remembered (HeldWithPress) and acted on at the next ArmQuitKey.
enum class QuitKeyState { Disarmed, Armed, Held, HeldWithPress };

// One item of a record: a number or a text.
using Item = std::variant<float, std::string>;

struct CircleOptions {
  std::optional<double> startRadians;
  std::optional<double> endRadians;
  std::optional<double> aspect;  // vertical / horizontal radius; 5/6 when omitted
};

// Kept between PlayMusic calls.
struct MusicState {
  double tempo = 120;      // quarter notes per minute
  int octave = 4;
  double noteLength = 4;   // 4 = quarter note
  bool background = false; // once on, stays on
};

// The drawing language's pen; reset by SetGraphicsMode.
struct DrawingState {
  double lastX = 160;
  double lastY = 100;
  int drawColour = 3;
};

class Console {
 public:
  explicit Console(Host& host, ShellService* shell = nullptr);
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // ---- Screens and printing (text_screen.cpp) ----
  void SetTextMode(int columns);
  void SetGraphicsMode();
  void ClearScreen();
  void Locate(int row);  // keeps the column
  void Locate(int row, int column);
  void SetColor(int foreground);
  void SetColor(int foreground, int background);
  void PrintText(std::string_view text, End end = End::None);
  void PrintNumber(float value, End end = End::None);
  const ScreenMemory& Screen() const { return screen_; }
  int CursorRow() const { return screen_.cursorRow; }
  int CursorColumn() const { return screen_.cursorColumn; }

  // ---- Prompted entry (line_input.cpp) ----
  std::string InputLine(std::string_view prompt);
  float InputNumber(std::string_view prompt);

  // ---- Keys and the quit key (keyboard.cpp) ----
  // "" when no key is waiting; never echoes. Throws QuitRequest when the
  // armed quit key was pressed.
  std::string ReadKey();
  // ReadKey repeated until it returns a key.
  std::string WaitForKey();
  void ArmQuitKey();   // throws QuitRequest at once when a press is pending
  void HoldQuitKey();
  void DisarmQuitKey();
  QuitKeyState QuitKey() const { return quitKey_; }

  // ---- Clock, pauses and random numbers (clock.cpp) ----
  float ClockSeconds();          // seconds since midnight in 1/18.2 s steps
  std::string ClockTimeText();   // "hh:mm:ss"
  void WaitNextTick();           // until ClockSeconds() has moved on
  void Pause(double seconds);    // a pause meant to be seen
  void SeedRandom(float seed);
  float NextRandom();            // uniform in [0, 1)

  // ---- Drawing on the graphics screen (drawing.cpp) ----
  void DrawLine(double x1, double y1, double x2, double y2, int colour);
  void DrawCircle(double x, double y, double radius, int colour, const CircleOptions& options = {});
  void FloodFill(double x, double y, int paint, std::optional<int> border = std::nullopt);
  void DrawString(std::string_view commands);

  // ---- Speaker (speaker.cpp) ----
  void Beep();
  void SoundTone(int frequencyHz, double ticks);
  void PlayMusic(std::string_view text);

  // ---- Sequential item files (item_file.cpp) ----
  // All throw FileError with the console's error texts.
  void OpenRead(std::string_view name);
  void OpenWrite(std::string_view name);   // written to a temporary file, put in place by CloseFile
  void OpenAppend(std::string_view name);
  void WriteItems(const std::vector<Item>& items);
  std::string ReadText();
  float ReadNumber();
  bool AtEnd();
  // The reader of the file open for reading, for reading whole records at once.
  ItemReader& FileReader();
  void CloseFile();
  // Drops an open file without completing it (a write in progress leaves the
  // old file as it was).
  void AbandonFile();
  bool FileOpen() const;

  // ---- Shell and the error report ----
  void RunShell();
  // A shell can be run: the host gave a shell service (not when the player's
  // machine offers the game alone).
  bool ShellOffered() const { return shell_ != nullptr; }
  // New line, the error's text, the detail on a line of its own when there
  // is one, "Hit any key to return to system", one key.
  void ShowErrorReport(std::string_view text, std::string_view detail = {});

  // The host, for the parts of the console written outside the class (the
  // speaker waits on its sound queue).
  Host& GetHost() { return host_; }
  // Shows the screen memory now (the console also does it before every wait).
  void Present();
  // Direct access for services that draw a whole screen themselves (the
  // shell's terminal). Game code uses the operations above.
  ScreenMemory& MutableScreen() { return screen_; }

 private:
  // keyboard.cpp
  std::string KeyOfPoll(std::optional<std::string> key);
  // text_screen.cpp
  void PutCharacter(std::uint8_t code);
  void AdvanceRow();
  void ScrollUp();
  void DrawGlyph(int row, int column, std::uint8_t code);
  std::uint8_t CurrentAttribute() const;
  void PrintItem(std::string_view text, End end);
  void ResolvePendingWrap();
  void WriteCell(int row, int column, std::uint8_t code);
  void EraseLastCharacter();  // the cell before the cursor, for Backspace
  // line_input.cpp
  std::string EditLine();
  // speaker.cpp
  void PlaySound(const SoundEvent& sound);

  Host& host_;
  ShellService* shell_;
  ScreenMemory screen_;
  int foreground_ = 7;   // 0-31 (16-31 blink)
  int background_ = 0;   // 0-15
  // The last column of a row was written; the next character goes to the
  // next row (the cursor shown already points there, except on rows 24-25).
  bool wrapPending_ = false;
  QuitKeyState quitKey_ = QuitKeyState::Disarmed;
  std::uint64_t randomState_ = 0x2545F4914F6CDD1DULL;
  MusicState music_;
  DrawingState drawing_;
  std::unique_ptr<ItemFile> file_;
};

}  // namespace console
