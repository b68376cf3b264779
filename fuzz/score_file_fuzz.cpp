// Any bytes as score.dat, shown and then updated with any players: reading
// always ends with both lists shown (damage is left out, never an error);
// what the update writes reads back without fault or damage, keeps at most ten high
// scores and eight winners, each of 1 or more, and a further update with no
// one to add leaves the file as it is.
//
// Parts (cut at kPartSeparator): score.dat; a control byte (bit 0: the game
// had a winner; bits 1-2: the player up); then one part per player (at most
// four): two bytes of score, the name, a line feed and the title.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "console/console.h"
#include "console/errors.h"
#include "fuzz/scratch_folder.h"
#include "fuzz/ticking_host.h"
#include "game/game_state.h"
#include "game/high_scores.h"

namespace {

void CheckTable(const game::HighScoreTable& table, bool ranked) {
  if (table.highScores.size() > game::kHighScoreEntries || table.winners.size() > game::kWinnerEntries) std::abort();
  for (const auto* list : {&table.highScores, &table.winners}) {
    for (size_t i = 0; i < list->size(); ++i) {
      const game::ScoreEntry& entry = (*list)[i];
      if (entry.score < 1 || entry.score > 32767) std::abort();
      if (ranked && i > 0 && (*list)[i - 1].score < entry.score) std::abort();
    }
  }
}

}  // namespace

QUIZZARDLY_FUZZ_IN_SCRATCH_FOLDER

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = fuzz::NewInput(data, size, 3);
  fuzz::WriteFile("score.dat", parts[0]);
  console::TickingHost host;
  console::Console console(host);
  console.SetTextMode(40);
  auto state = std::make_unique<game::GameState>();

  try {
    game::ShowScoreTable(console, *state);
  } catch (const console::FileError&) {
    std::abort();
  }
  if (state->highScoreTable.highScores.size() > game::kHighScoreEntries || state->highScoreTable.winners.size() > game::kWinnerEntries) std::abort();

  const std::uint8_t control = parts[1].empty() ? 0 : static_cast<std::uint8_t>(parts[1][0]);
  state->playerCount = 0;
  for (size_t part = 2; part < parts.size() && state->playerCount < 4; ++part) {
    std::string_view bytes = parts[part];
    game::Player& player = state->players[static_cast<size_t>(state->playerCount++)];
    std::uint16_t score = 0;
    for (size_t i = 0; i < 2 && i < bytes.size(); ++i) score |= static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[i]) << (8 * i));
    player.score = static_cast<std::int16_t>(score);
    bytes.remove_prefix(std::min<size_t>(2, bytes.size()));
    const size_t lineEnd = bytes.find('\n');
    player.name = std::string(bytes.substr(0, lineEnd));
    player.title = lineEnd == std::string_view::npos ? std::string() : std::string(bytes.substr(lineEnd + 1));
  }
  state->gameHasWinner = (control & 1) != 0 && state->playerCount > 0;
  state->currentPlayer = state->playerCount > 0 ? 1 + (control >> 1 & 3) % state->playerCount : 0;

  // The file is the program's own from here on: no read of it may fail.
  game::UpdateScoreTable(console, *state);
  // What the game writes is never damage.
  if (state->gameHasWinner || console.FileOpen() || state->highScoreTable.damaged) std::abort();
  CheckTable(state->highScoreTable, false);

  state->playerCount = 0;
  game::UpdateScoreTable(console, *state);
  CheckTable(state->highScoreTable, true);
  const std::string settled = fuzz::ReadFile("score.dat");
  const game::HighScoreTable settledTable = state->highScoreTable;
  game::UpdateScoreTable(console, *state);
  if (fuzz::ReadFile("score.dat") != settled) std::abort();
  if (state->highScoreTable.highScores != settledTable.highScores || state->highScoreTable.winners != settledTable.winners)
    std::abort();
  return 0;
}
