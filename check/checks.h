#pragma once
// The checks of each file of a question bank, run in the order the game
// reads the files.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/asked_question.h"
#include "check/finding.h"
#include "check/folder_files.h"

namespace check {

// A file name as it stands in another file, with where it stands.
struct NamedFile {
  std::string name;
  int line = 0;
};

// setup.dat; gives the catalogue file when the settings name one that can
// be read.
std::optional<NamedFile> CheckSettings(const FolderFiles& folder, Findings& findings);

// The catalogue; gives its names as the game reads them (at most 144).
std::vector<NamedFile> CheckCatalogue(const FolderFiles& folder, Findings& findings, const std::string& catalogueFile);

// The question and answer files of one catalogue name, reported against the
// name's line when they cannot be read. Gives the questions the file holds,
// with their answers when the two files are in step.
CategoryQuestions CheckCategory(const FolderFiles& folder, Findings& findings, const std::string& catalogueFile,
                                const NamedFile& category);

// score.dat, read as the scores screen reads it.
void CheckScoreFile(const FolderFiles& folder, Findings& findings);

// A file name as messages show it: as it is when plain, else quoted.
std::string FileNameShown(std::string_view name);

// What is wrong with a file that cannot be read: "is missing" (with a hint
// when only the letter case differs), "cannot be read", ...
std::string UnreadableFile(const FolderFiles& folder, std::string_view name, console::FileErrorKind error);

// "the game stops with "File not found"".
std::string GameStops(console::FileErrorKind error);
// "stops with "Input past end of file"".
std::string StopsWith(console::FileErrorKind error);

}  // namespace check
