#include "game/score_file_reader.h"

#include <optional>
#include <string>

namespace game {

namespace {

// Only further end marks, blanks and line ends: nothing is lost there.
bool HoldsRecords(std::string_view bytes) {
  return bytes.find_first_not_of(std::string_view("\x1A \r\n", 4)) != std::string_view::npos;
}

}  // namespace

ScoreFileRead ReadScoreFile(console::ItemReader& items, const std::function<void(const ScoreRecordSeen&)>& onRecord) {
  ScoreFileRead read;
  EntryReader entries;
  auto keep = [&read](ScoreDamage damage) {
    damage.line = read.recordLines.at(static_cast<std::size_t>(damage.firstRecord));
    read.damage.push_back(damage);
  };
  bool recordCut = false;
  int shown = 0;
  for (;;) {
    if (items.AtEnd()) break;
    if (!ReadsAnotherEntry(shown)) {
      // Mended: entries past the eighth winner were dropped by the next
      // rewrite without a word; they are damage now, kept aside.
      console::ItemReader rest = items;
      if (rest.ReadNumber())
        read.damage.push_back({ScoreDamage::Kind::BeyondKept, static_cast<int>(read.recordLines.size()), 0,
                               items.NextItemLine()});
      break;
    }
    const console::ItemReader atRecord = items;
    const int line = items.NextItemLine();
    const std::optional<float> nameLength = items.ReadNumber();
    // Mended: blanks and line ends after the last record are the end, not
    // "Input past end of file".
    if (!nameLength) break;
    const std::optional<std::string> title = items.ReadText();
    const std::optional<std::string> value = title ? items.ReadText() : std::nullopt;
    read.recordLines.push_back(line);
    // Mended: a file cut inside a record ("Input past end of file" once)
    // loses only the entry it cuts.
    if (!value) {
      recordCut = true;
      break;
    }
    const EntryReader::Result result = entries.Take(*nameLength, *title, *value, items.TextClosedByEnd());
    if (onRecord) onRecord(ScoreRecordSeen{atRecord, static_cast<int>(read.recordLines.size()) - 1, result});
    for (const ScoreDamage& damage : result.damage) keep(damage);
    if (!result.entry) continue;
    ++shown;
    (shown <= kHighScoreEntries ? read.table.highScores : read.table.winners).push_back(*result.entry);
  }
  if (std::optional<ScoreDamage> damage = entries.Finish(recordCut)) keep(*damage);
  // Mended: records after an end-of-file mark were lost at the next rewrite
  // without a word.
  if (HoldsRecords(items.PastEndMark()))
    read.damage.push_back({ScoreDamage::Kind::PastEndMark, static_cast<int>(read.recordLines.size()), 0,
                           items.EndLine()});
  read.table.damaged = !read.damage.empty();
  return read;
}

}  // namespace game
