#include "app/run_program.h"

#include "console/errors.h"
#include "console/file_journal.h"
#include "console/temporary_files.h"
#include "game/flow.h"

namespace app {

int RunProgram(console::Console& console) {
  // A save cut short by a kill leaves its temporary file; nothing else
  // would ever remove it.
  console::RemoveLeftoverFiles();
  // A write of several files (an import) or a question without its answer,
  // cut short by a kill, is finished or taken back.
  console::FinishJournals();
  try {
    return game::RunGame(console);
  } catch (const console::FileError& error) {
    console.AbandonFile();
    console.DisarmQuitKey();
    try {
      console.ShowErrorReport(error.what(), error.Detail());
    } catch (const console::RunEnd&) {
      // The program ends after the report whether or not a key came.
    }
    return 1;
  } catch (const console::RunEnd& end) {
    return end.exitStatus;
  }
}

}  // namespace app
