#pragma once
// Reading score.dat whole, as the scores screen reads it: the intact
// entries for the two lists, and every damage that is left out.

#include <functional>
#include <vector>

#include "console/item_reader.h"
#include "game/high_score_table.h"
#include "game/score_file.h"

namespace game {

struct ScoreFileRead {
  HighScoreTable table;            // damaged when damage is not empty
  std::vector<ScoreDamage> damage;  // in the order found, each with its line
  std::vector<int> recordLines;     // the line each record starts on
};

// One record of three items, for a reader that looks closer at it (the
// checker): the items from where the record starts, and what the record did.
struct ScoreRecordSeen {
  const console::ItemReader& atRecord;
  int index = 0;  // 0-based, over the whole file
  const EntryReader::Result& result;
};

// Reads the records from the reading position on, testing the end before
// each one, until the screen's lists are full. Any bytes give a result:
// records the game cannot have written, a file cut anywhere (inside a
// record too), records after an end-of-file mark and entries past the
// last one the screen reads are told as damage and left out.
ScoreFileRead ReadScoreFile(console::ItemReader& items,
                            const std::function<void(const ScoreRecordSeen&)>& onRecord = {});

}  // namespace game
