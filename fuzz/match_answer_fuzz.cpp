// Any stored answer and any typed text (cut at kPartSeparator): the
// comparison stays within its lists and counts, a near miss is given only
// once per question, and the flag changes nothing but that.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/scratch_folder.h"
#include "game/answer_matching.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = fuzz::SplitParts(data, size, 2);
  const game::WordList stored = game::SplitWords(parts[0]);
  const std::string_view typed = parts[1];

  const game::AnswerComparison comparison = game::CompareAnswer(stored, typed);
  if (comparison.storedWords.size() > game::kNormalisedPositions) std::abort();
  if (comparison.typedWords.size() > game::kNormalisedPositions) std::abort();
  if (comparison.storedCount < 0 || comparison.storedCount > game::kNormalisedPositions) std::abort();
  if (comparison.typedCount < 0 || comparison.typedCount > game::kNormalisedPositions) std::abort();
  // Positions 1 to storedCount are tried, and position 1 always.
  if (comparison.matchCount < 0 || comparison.matchCount > std::max(comparison.storedCount, 1)) std::abort();

  bool firstTry = false;
  const game::Verdict verdict = game::MatchAnswer(stored, typed, firstTry);
  if (firstTry != (verdict == game::Verdict::NearMiss)) std::abort();
  if ((verdict == game::Verdict::Right) != (comparison.matchCount == comparison.storedCount)) std::abort();
  bool retry = true;
  const game::Verdict again = game::MatchAnswer(stored, typed, retry);
  if (!retry) std::abort();
  if (again != (verdict == game::Verdict::Right ? game::Verdict::Right : game::Verdict::Wrong)) std::abort();
  bool repeat = false;
  if (game::MatchAnswer(stored, typed, repeat) != verdict) std::abort();
  return 0;
}
