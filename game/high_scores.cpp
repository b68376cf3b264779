#include "game/high_scores.h"

#include <string>

#include "console/damaged_copy.h"
#include "console/file_lock.h"
#include "game/score_file.h"
#include "game/score_file_reader.h"
#include "game/score_merge.h"

namespace game {

namespace {

constexpr char kShadeBlock[] = "\xB0";
// Below the winners, above the menu.
constexpr int kDamageNoteRow = 23;

// Blanks written before each item of a row, clearing what stood there.
struct BlankRuns {
  int name;
  int score;
  int title;
};
constexpr BlankRuns kFirstShowing{10, 10, 10};
constexpr BlankRuns kShowingAfterUpdate{11, 11, 13};

// Written twice, one block at a time: white on black, then red on blue with
// every even column blinking.
void DrawShadedRow(console::Console& console, int row) {
  console.SetColor(15, 0);
  for (int column = 1; column <= 40; ++column) {
    console.Locate(row, column);
    console.PrintText(kShadeBlock, console::End::Newline);
  }
  for (int column = 1; column <= 40; ++column) {
    console.SetColor(column % 2 == 1 ? 4 : 20, 1);
    console.Locate(row, column);
    console.PrintText(kShadeBlock, console::End::Newline);
  }
}

void DrawPanels(console::Console& console) {
  console.SetColor(15, 0);
  console.Locate(1, 16);
  console.PrintText("High Scores", console::End::Newline);
  DrawShadedRow(console, 2);
  console.SetColor(15, 0);
  console.Locate(13, 18);
  console.PrintText("Winners", console::End::Newline);
  DrawShadedRow(console, 14);
  console.SetColor(7, 0);
  console.Locate(3);
}

void ShowEntry(console::Console& console, int row, const ScoreEntry& entry, const BlankRuns& runs) {
  console.Locate(row, 1);
  console.PrintText(std::string(static_cast<size_t>(runs.name), ' '), console::End::Newline);
  console.Locate(row, 1);
  console.PrintText(entry.name, console::End::Newline);
  console.Locate(row, 15);
  console.PrintText(std::string(static_cast<size_t>(runs.score), ' '), console::End::Newline);
  console.Locate(row, 15);
  console.PrintNumber(static_cast<float>(entry.score), console::End::Newline);
  console.Locate(row, 28);
  console.PrintText(std::string(static_cast<size_t>(runs.title), ' '), console::End::Newline);
  console.Locate(row, 28);
  console.PrintText(entry.title, console::End::Newline);
}

// Reads score.dat and shows each entry on its row: high scores on rows
// 3-12, winners on rows 15-22. Mended: records the game cannot have written,
// a file cut anywhere, records after an end-of-file mark and entries past the
// eighth winner are left out rather than shown and written back garbled or
// ending the program; the table notes that the file was damaged.
void ReadAndShowEntries(console::Console& console, HighScoreTable& table, const BlankRuns& runs) {
  console.OpenRead(kScoreFile);
  table = ReadScoreFile(console.FileReader()).table;
  console.CloseFile();
  for (std::size_t k = 0; k < table.highScores.size(); ++k)
    ShowEntry(console, 3 + static_cast<int>(k), table.highScores[k], runs);
  for (std::size_t k = 0; k < table.winners.size(); ++k)
    ShowEntry(console, 15 + static_cast<int>(k), table.winners[k], runs);
}

ScoreEntry EntryOf(const Player& player) { return ScoreEntry{player.name, player.score, player.title}; }

// The players of the game, and its winner (the player up) when it had one;
// the game's winner flag is cleared.
GameResults TakeResults(GameState& state) {
  GameResults results;
  for (int i = 1; i <= state.playerCount && i <= 4; ++i)
    results.players.push_back(EntryOf(state.players[static_cast<size_t>(i - 1)]));
  if (state.gameHasWinner) {
    state.gameHasWinner = false;
    if (state.currentPlayer >= 1 && state.currentPlayer <= 4) results.winner = EntryOf(state.CurrentPlayer());
  }
  return results;
}

void WriteScoreFile(console::Console& console, const HighScoreTable& table) {
  console.OpenWrite(kScoreFile);
  for (const auto* list : {&table.highScores, &table.winners})
    for (const ScoreEntry& entry : *list)
      for (const ScoreRecord& record : EntryRecords(entry)) console.WriteItems(record);
  console.CloseFile();
}

}  // namespace

void ShowScoreTable(console::Console& console, GameState& state) {
  DrawPanels(console);
  ReadAndShowEntries(console, state.highScoreTable, kFirstShowing);
}

void UpdateScoreTable(console::Console& console, GameState& state) {
  const GameResults results = TakeResults(state);
  console::KeptCopy keptCopy;
  {
    // Mended: two games saving on one folder at once lost one game's
    // entries. The save holds a lock on score.dat and merges the game into
    // the file as it stands now, so a save made by another game since this
    // one showed the lists is kept.
    const console::FileLock lock(kScoreFile);
    console.OpenRead(kScoreFile);
    const HighScoreTable stored = ReadScoreFile(console.FileReader()).table;
    console.CloseFile();
    // Mended: the bytes of a damaged file are kept beside it before the
    // rewrite leaves out what could not be read.
    if (stored.damaged) keptCopy = console::KeepDamagedCopy(kScoreFile);
    WriteScoreFile(console, MergeGame(stored, results));
  }
  console.Locate(3);
  ReadAndShowEntries(console, state.highScoreTable, kShowingAfterUpdate);
  if (!keptCopy.name.empty()) {
    console.SetColor(14, 0);
    console.Locate(kDamageNoteRow, 1);
    // Mended: "Damaged file kept as" ran past the row from the tenth copy on.
    console.PrintText("Damaged file kept: " + keptCopy.name, console::End::Newline);
    // Mended: with every copy name taken the game ended with "Path/File
    // access error" and the scores were lost.
    if (keptCopy.replacedOldest) {
      console.Locate(kDamageNoteRow + 1, 1);
      // No line end: one on row 24 would scroll the screen.
      console.PrintText("over the oldest copy (all names in use)");
    }
    console.SetColor(7, 0);
  }
}

}  // namespace game
