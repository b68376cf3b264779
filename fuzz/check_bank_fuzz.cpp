// Any bytes as a whole bank (setup.dat, the catalogue it names, question and
// answer files, score.dat), checked by the bank checker and then loaded by
// the game's own loaders. A bank the checker passes without an error loads:
// settings, catalogue, every category's files and score.dat, with no file
// error and no too-small stop. Every line the checker prints is printable
// text, whatever the files hold.
//
// Parts (cut at kPartSeparator): setup.dat; the catalogue (written under the
// name setup.dat gives, when the console would open it); three pairs of
// question and answer file, catalogue entry k getting pair k mod 3;
// score.dat.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bank/catalogue.h"
#include "bank/question_bank.h"
#include "bank/settings.h"
#include "check/bank_checker.h"
#include "console/console.h"
#include "console/errors.h"
#include "console/item_file.h"
#include "fuzz/scratch_folder.h"
#include "fuzz/ticking_host.h"
#include "game/game_state.h"
#include "game/high_scores.h"

namespace {

bool Printable(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) return false;
  return true;
}

// The game's loading of the whole bank; the step that failed, or "".
std::string LoadAsTheGameDoes(console::Console& console) {
  const char* step = "setup.dat";
  try {
    auto state = std::make_unique<game::GameState>();
    bank::LoadSettings(console, state->settings);
    step = "the catalogue";
    bank::LoadCatalogue(console, state->settings, state->catalogue);
    bank::CheckCatalogueSize(console, state->settings, state->catalogue);
    step = "a category";
    for (const std::string& name : state->catalogue.entries) {
      bank::Board board;
      board.categoryName = {name, name, name};
      bank::LoadQuestionBank(console, board, state->questionBank);
      bank::CheckQuestionCounts(console, board, state->questionBank);
    }
    step = "score.dat";
    console.SetTextMode(40);
    game::ShowScoreTable(console, *state);
  } catch (const console::FileError& error) {
    return std::string(step) + ": " + error.what();
  } catch (const console::RunEnd&) {
    return std::string(step) + ": too small";
  }
  return "";
}

}  // namespace

QUIZZARDLY_FUZZ_IN_SCRATCH_FOLDER

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = fuzz::NewInput(data, size, 9);
  fuzz::WriteFile("setup.dat", parts[0]);
  fuzz::WriteFile("score.dat", parts[8]);
  {
    // The files are laid out by the game's own reading of setup.dat and of
    // the catalogue; where that fails, the checker has to say so.
    console::TickingHost host;
    console::Console console(host);
    try {
      bank::Settings settings;
      bank::LoadSettings(console, settings);
      // A name too long for the file system holds no file, as in the game.
      if (console::IsPlainFileName(settings.catalogueFile) && fuzz::WriteFile(settings.catalogueFile, parts[1])) {
        bank::Catalogue catalogue;
        bank::LoadCatalogue(console, settings, catalogue);
        for (int k = 0; k < catalogue.entryCount(); ++k) {
          const std::string& name = catalogue.entries[static_cast<size_t>(k)];
          const size_t pair = static_cast<size_t>(k % 3);
          if (console::IsPlainFileName(bank::QuestionFileName(name)))
            fuzz::WriteFile(bank::QuestionFileName(name), parts[2 + 2 * pair]);
          if (console::IsPlainFileName(bank::AnswerFileName(name)))
            fuzz::WriteFile(bank::AnswerFileName(name), parts[3 + 2 * pair]);
        }
      }
    } catch (const console::FileError&) {
    }
  }

  const check::CheckReport report = check::CheckBank(".");
  for (const check::Finding& finding : report.findings)
    if (!Printable(check::FormatFinding(finding))) {
      std::fprintf(stderr, "unprintable finding: %s\n", check::FormatFinding(finding).c_str());
      std::abort();
    }
  if (!Printable(check::SummaryLine(report))) std::abort();

  console::TickingHost host;
  console::Console console(host);
  const std::string failed = LoadAsTheGameDoes(console);
  if (!failed.empty() && report.ErrorCount() == 0) {
    std::fprintf(stderr, "the checker passed a bank the game cannot load (%s)\n", failed.c_str());
    for (const check::Finding& finding : report.findings) std::fprintf(stderr, "%s\n", check::FormatFinding(finding).c_str());
    std::abort();
  }
  return 0;
}
