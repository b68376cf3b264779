#include "game/score_merge.h"

#include <algorithm>

namespace game {

namespace {

// Highest first; equal scores keep their order.
void Rank(std::vector<ScoreEntry>& entries, int kept) {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const ScoreEntry& a, const ScoreEntry& b) { return a.score > b.score; });
  if (entries.size() > static_cast<size_t>(kept)) entries.resize(static_cast<size_t>(kept));
  std::erase_if(entries, [](const ScoreEntry& entry) { return entry.score < 1; });
}

}  // namespace

HighScoreTable MergeGame(const HighScoreTable& stored, const GameResults& results) {
  HighScoreTable merged;
  merged.highScores = stored.highScores;
  merged.highScores.insert(merged.highScores.end(), results.players.begin(), results.players.end());
  Rank(merged.highScores, kHighScoreEntries);

  if (results.winner) merged.winners.push_back(*results.winner);
  // Every stored winner takes part, so a full list of eight loses its last
  // winner only to a better new one, never at an update without a winner.
  merged.winners.insert(merged.winners.end(), stored.winners.begin(), stored.winners.end());
  Rank(merged.winners, kWinnerEntries);
  return merged;
}

}  // namespace game
