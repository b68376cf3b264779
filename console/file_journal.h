#pragma once
// Writes that must happen together or not at all. The new contents of every
// file are first put on disk in a journal beside them (".NAME.PID.journal",
// made whole through a temporary file, so it is complete or absent); then
// the files are rewritten one by one and the journal removed. A program
// killed on the way leaves its journal, and the next start carries it out
// again, so the files end up wholly as before or wholly written.

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace console {

struct JournalFile {
  std::string name;                     // a plain file name of the current folder
  std::optional<std::string> contents;  // nullopt: the file is removed
};

struct Journal {
  std::vector<JournalFile> files;
  // When set, the journal is carried out at the next start only while this
  // file still has this many bytes (an absent file has 0); otherwise it is
  // dropped. A journal that takes back an unfinished append uses it to see
  // whether the append was finished after all.
  std::optional<std::pair<std::string, off_t>> whileSize;
};

// The journal's bytes, and the journal read back from them (nullopt when
// they are not a whole journal).
std::string JournalBytes(const Journal& journal);
std::optional<Journal> ParseJournal(std::string_view bytes);

// The process that made a journal of that name; nullopt for any other name.
std::optional<pid_t> JournalOwner(std::string_view fileName);

// The size of a file of the current folder; 0 when there is none.
off_t FileSize(const std::string& name);

// Puts the journal on disk in the current folder and gives its name.
// Throws FileError.
std::string WriteJournal(const Journal& journal);

// Rewrites (or removes) the journal's files, each through a temporary file,
// then removes the journal. Throws FileError; the journal then stays.
void CarryOutJournal(const Journal& journal, const std::string& journalName);

// Removes a journal that is no longer needed.
void DropJournal(const std::string& journalName);

// WriteJournal, then CarryOutJournal; journalled tells, after a FileError,
// whether the journal was on disk (so the next start finishes the write).
void WriteFilesTogether(const std::vector<JournalFile>& files, bool& journalled);

// Carries out (or drops, see whileSize) every journal of the current folder
// whose process is gone (or is this one: call it only at a start); gives how many were carried out. A journal that
// cannot be carried out stays for the next start.
int FinishJournals();

}  // namespace console
