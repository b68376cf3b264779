#pragma once
// The questions of a bank folder as the game reads them: the catalogue that
// setup.dat names, and for every category its questions (the lines the game
// keeps) paired with their answers by position. Reads only.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bank/board.h"
#include "check/folder_files.h"

namespace csv {

struct BankQuestion {
  std::array<std::string, bank::kMaxQuestionLines> lines;  // CP437; lines a question does not use are empty
  std::string answer;                // empty when the answer file has no record for it
};

struct BankCategory {
  std::string name;  // as the catalogue writes it
  std::vector<BankQuestion> questions;
  float lastNumber = 0;  // of the question file's last record, where the editor goes on from
  std::string questionBytes;  // the question and answer files as read, which an import adds to
  std::string answerBytes;
};

struct BankContents {
  std::string catalogueFile;  // as setup.dat names it
  std::string catalogueBytes;
  int catalogueNames = 0;  // every name of the catalogue, those past the 144 the game reads included
  std::vector<BankCategory> categories;
  // A bank made anew has no settings file yet: these are its bytes.
  std::optional<std::string> newSettings;
};

// Reads the bank of the folder. A file that cannot be read, or setup.dat
// naming no catalogue, sets error to a sentence naming the file. With
// orNewBank, a folder holding neither setup.dat nor the catalogue a new
// bank gets is a new, empty bank.
std::optional<BankContents> ReadBankContents(const check::FolderFiles& folder, std::string& error,
                                             bool orNewBank = false);

}  // namespace csv
