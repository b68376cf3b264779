#include "csv/bank_import.h"

#include <algorithm>
#include <array>
#include <optional>

#include "bank/board.h"
#include "bank/catalogue.h"
#include "bank/settings.h"
#include "bank/file_stem.h"
#include "bank/question_bank.h"
#include "check/answer_typing.h"
#include "check/checks.h"
#include "bank/question_records.h"
#include "check/text_checks.h"
#include "console/item_file.h"
#include "console/number_text.h"
#include "console/text_ops.h"
#include "csv/csv_table.h"
#include "csv/formula_cells.h"
#include "csv/question_text.h"
#include "game/high_score_table.h"

namespace csv {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

enum class Column { Category, Line1, Line2, Line3, Question, Answer };

struct ColumnName {
  std::string_view name;
  Column column;
};
constexpr ColumnName kColumnNames[] = {
    {"category", Column::Category}, {"line1", Column::Line1},       {"line2", Column::Line2},
    {"line3", Column::Line3},       {"question", Column::Question}, {"answer", Column::Answer},
};
const std::vector<Column> kLinesForm = {Column::Category, Column::Line1, Column::Line2, Column::Line3, Column::Answer};
const std::vector<Column> kQuestionForm = {Column::Category, Column::Question, Column::Answer};
constexpr std::string_view kForms = "category,line1,line2,line3,answer or category,question,answer";

// A first row whose cells are all column names is a header row. columns
// is empty when it names no form of the columns (a name twice, or one
// missing); nullopt when the row is no header.
std::optional<std::vector<Column>> HeaderColumns(const CsvRow& row) {
  std::vector<Column> columns;
  for (const std::string& cell : row.cells) {
    const std::string name = console::LowerCase(console::Trim(cell));
    const auto known = std::find_if(std::begin(kColumnNames), std::end(kColumnNames),
                                    [&](const ColumnName& c) { return c.name == name; });
    if (known == std::end(kColumnNames)) return std::nullopt;
    columns.push_back(known->column);
  }
  std::vector<Column> sorted = columns, lines = kLinesForm, question = kQuestionForm;
  std::sort(sorted.begin(), sorted.end());
  std::sort(lines.begin(), lines.end());
  std::sort(question.begin(), question.end());
  if (sorted != lines && sorted != question) return std::vector<Column>();
  return columns;
}

// One new question for a category, in CP437.
struct NewQuestion {
  std::vector<std::string> lines;
  std::string answer;
};

struct PendingCategory {
  CategoryAddition addition;
  int firstLine = 0;  // of the first row naming it
  float nextNumber = 1;
  const BankCategory* existing = nullptr;
  std::vector<NewQuestion> questions;
};

class Planner {
 public:
  Planner(std::string_view csvName, const BankContents& bank, const check::FolderFiles& folder)
      : file_(csvName), bank_(bank), folder_(folder) {}

  ImportPlan Plan(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    if (bytes.find('\0') != std::string_view::npos) {
      findings_.Error(file_, 0, "the file holds NUL bytes, so it is no CSV text; export the sheet as CSV (UTF-8)");
      return Finish();
    }
    const CsvTable table = ParseCsv(bytes);
    if (!table.error.empty()) {
      findings_.Error(file_, table.errorLine, table.error);
      return Finish();
    }
    if (table.rows.empty()) {
      findings_.Error(file_, 0, "the file holds no rows; write a row for each question: " + std::string(kForms));
      return Finish();
    }
    std::size_t first = 0;
    std::optional<std::vector<Column>> columns = HeaderColumns(table.rows[0]);
    if (columns && columns->empty()) {
      findings_.Error(file_, table.rows[0].line,
                      "the header row names a column twice, or lacks one, so no column can be told; name each "
                      "column once: " + std::string(kForms));
      return Finish();
    }
    if (columns) {
      first = 1;
    } else {
      const std::size_t cells = table.rows[0].cells.size();
      if (cells == kLinesForm.size()) columns = kLinesForm;
      if (cells == kQuestionForm.size()) columns = kQuestionForm;
      if (!columns) {
        findings_.Error(file_, table.rows[0].line,
                        "the row has " + std::to_string(cells) + " cells, and no header row names the columns; write "
                        "the columns " + std::string(kForms) + ", with a header row of those names");
        return Finish();
      }
    }
    for (std::size_t k = first; k < table.rows.size(); ++k) TakeRow(table.rows[k], *columns);
    if (first == table.rows.size())
      findings_.Error(file_, 0, "the file holds only its header row; add a row for each question");
    CheckCounts();
    return Finish();
  }

 private:
  void TakeRow(const CsvRow& row, const std::vector<Column>& columns) {
    const int line = row.line;
    if (row.cells.size() != columns.size()) {
      findings_.Error(file_, line,
                      "the row has " + std::to_string(row.cells.size()) + " cells for the " +
                          std::to_string(columns.size()) + " columns (" + ColumnList(columns) + "); " +
                          (row.cells.size() < columns.size() ? "add the missing cells" : "remove the extra cells") +
                          ", or put a text holding commas between double quotes");
      return;
    }
    std::optional<std::string> category, answer, question;
    std::vector<std::optional<std::string>> lines(3);
    bool sound = true;
    for (std::size_t k = 0; k < columns.size(); ++k) {
      std::optional<std::string> text = Text(row.cells[k], line, ColumnTitle(columns[k]));
      sound = sound && text;
      switch (columns[k]) {
        case Column::Category: category = std::move(text); break;
        case Column::Line1: lines[0] = std::move(text); break;
        case Column::Line2: lines[1] = std::move(text); break;
        case Column::Line3: lines[2] = std::move(text); break;
        case Column::Question: question = std::move(text); break;
        case Column::Answer: answer = std::move(text); break;
      }
    }
    if (!sound) return;

    NewQuestion added;
    if (question) {
      added.lines = WrapAtBlanks(*question);
    } else {
      const bool firstEmpty = console::Trim(*lines[0]).empty();
      // The lines up to the last one written, an empty line between them kept.
      std::size_t used = lines.size();
      while (used > 0 && console::Trim(*lines[used - 1]).empty()) --used;
      for (std::size_t k = 0; k < used; ++k) added.lines.push_back(std::move(*lines[k]));
      if (firstEmpty && !added.lines.empty()) {
        findings_.Error(file_, line, "line1 is empty while a later line is written; begin the question in line1");
        return;
      }
    }
    added.answer = *answer;
    if (!CheckQuestion(added, line, question.has_value()) || !CheckAnswer(added.answer, line)) return;
    PendingCategory* pending = CategoryOf(*category, line);
    if (!pending) return;
    // A row whose question is in the category already, with the same
    // answer, is left out: importing a file again adds nothing twice.
    if (pending->existing && InCategory(*pending->existing, added)) {
      ++pending->addition.alreadyThere;
      return;
    }
    pending->questions.push_back(std::move(added));
  }

  static bool InCategory(const BankCategory& category, const NewQuestion& question) {
    std::array<std::string, bank::kMaxQuestionLines> lines;
    std::copy(question.lines.begin(), question.lines.end(), lines.begin());
    return std::any_of(category.questions.begin(), category.questions.end(), [&](const BankQuestion& stored) {
      return stored.lines == lines && stored.answer == question.answer;
    });
  }

  // The CP437 text of a cell, or nullopt after an error.
  std::optional<std::string> Text(const std::string& spreadsheetCell, int line, const std::string& column) {
    const std::string cell = UnprotectedCell(spreadsheetCell);
    if (cell.find_first_of("\r\n") != std::string::npos) {
      findings_.Error(file_, line,
                      "the " + column + " cell holds a line end; the bank keeps a question in lines of their "
                      "own (line1, line2, line3): write each line in its cell");
      return std::nullopt;
    }
    std::string fault;
    std::optional<std::string> text = ToCp437(cell, fault);
    if (!text) {
      findings_.Error(file_, line, "in the " + column + " cell, " + fault);
      return std::nullopt;
    }
    if (text->find('"') != std::string::npos) {
      findings_.Error(file_, line,
                      "the " + column + " cell holds a double quote, which would end the text in the bank's "
                      "files; use an apostrophe");
      return std::nullopt;
    }
    const auto control = std::find_if(text->begin(), text->end(), [](char c) {
      return static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) == 127;
    });
    if (control != text->end()) {
      findings_.Error(file_, line,
                      "the " + column + " cell holds a control character (code " +
                          std::to_string(static_cast<unsigned char>(*control)) + "); remove it");
      return std::nullopt;
    }
    return text;
  }

  bool CheckQuestion(const NewQuestion& question, int line, bool wrapped) {
    if (question.lines.empty()) {
      findings_.Error(file_, line, "the question is empty; write it");
      return false;
    }
    bool sound = true;
    for (const std::string& text : question.lines) {
      if (text.size() > kLineCharacters) {
        findings_.Error(file_, line,
                        "the line " + check::Excerpt(text) + " has " + std::to_string(text.size()) +
                            " characters, and a line of the screen holds " + std::to_string(kLineCharacters) +
                            "; " + (wrapped ? "break up the long word" : "move words to the next line"));
        sound = false;
      }
    }
    if (static_cast<int>(question.lines.size()) > bank::kMaxQuestionLines) {
      findings_.Error(file_, line,
                      "the question takes " + std::to_string(question.lines.size()) + " lines of " +
                          std::to_string(kLineCharacters) + " characters, and the game shows " +
                          std::to_string(bank::kMaxQuestionLines) + "; shorten it");
      sound = false;
    }
    for (const std::string& text : question.lines) check::CheckTextItem(findings_, file_, {text, line, ""}, check::TextUse::Shown);
    return sound;
  }

  bool CheckAnswer(const std::string& answer, int line) {
    if (console::Trim(answer).empty()) {
      findings_.Error(file_, line, "the answer is empty; write the answer players are to type");
      return false;
    }
    bool sound = true;
    for (const check::AnswerProblem& problem : check::JudgeAnswer(answer)) {
      findings_.Add({file_, line, problem.severity, problem.message});
      sound = sound && problem.severity != check::Severity::Error;
    }
    return sound;
  }

  // The category a row adds to, found as the question editor finds it (in
  // any letter case) or new; nullptr after an error about its name.
  PendingCategory* CategoryOf(const std::string& cell, int line) {
    const std::string name = console::Trim(cell);
    const std::string key = console::LowerCase(name);
    for (PendingCategory& pending : pending_) {
      if (console::LowerCase(pending.addition.name) == key) return &pending;
    }
    for (const BankCategory& existing : bank_.categories) {
      if (console::LowerCase(existing.name) != key) continue;
      PendingCategory& pending = pending_.emplace_back();
      pending.addition = {existing.name, false, 0, 0};
      pending.firstLine = line;
      pending.existing = &existing;
      pending.nextNumber = existing.lastNumber + 1;
      return &pending;
    }
    if (!NewNameIsSound(name, line)) return nullptr;
    PendingCategory& pending = pending_.emplace_back();
    pending.addition = {name, true, 0, 0};
    pending.firstLine = line;
    return &pending;
  }

  bool NewNameIsSound(const std::string& name, int line) {
    const std::string shown = check::Excerpt(name);
    if (name.empty()) {
      findings_.Error(file_, line, "the category is empty; name it");
      return false;
    }
    if (name.find_first_of(",.?") != std::string::npos) {
      findings_.Error(file_, line,
                      "the category " + shown + " holds \",\", \".\" or \"?\": a comma ends a name in the "
                      "catalogue, and the others go into the file names; leave them out");
      return false;
    }
    const std::string questionFile = bank::QuestionFileName(name);
    if (!console::IsPlainFileName(questionFile)) {
      findings_.Error(file_, line,
                      "the category " + shown + " gives the file name " + check::Quoted(questionFile) +
                          ", which is no plain file name of the folder; leave \"/\" and \"\\\" out of the first 8 "
                          "characters");
      return false;
    }
    const std::string stem = bank::FileStem(name);
    for (const BankCategory& existing : bank_.categories) {
      if (bank::FileStem(existing.name) == stem) return SharedFiles(name, existing.name, line);
    }
    for (const PendingCategory& pending : pending_) {
      if (bank::FileStem(pending.addition.name) == stem) return SharedFiles(name, pending.addition.name, line);
    }
    for (const std::string& file : {questionFile, bank::AnswerFileName(name)}) {
      if (folder_.HoldsAnyCase(file)) {
        findings_.Error(file_, line,
                        "the new category " + shown + " would write " + check::Quoted(file) +
                            ", which the folder holds already for no category of the catalogue; move that file "
                            "away, or add its name to the catalogue first");
        return false;
      }
    }
    if (name.size() > bank::kLongestCentredName) {
      findings_.Warning(file_, line,
                        "the category " + shown + " has " + std::to_string(name.size()) +
                            " characters, and the board centres names of at most " +
                            std::to_string(bank::kLongestCentredName) + " over their column; shorten it");
    }
    return true;
  }

  bool SharedFiles(const std::string& name, const std::string& other, int line) {
    findings_.Error(file_, line,
                    "the category " + check::Excerpt(name) + " would share the files " +
                        check::Quoted(bank::FileStem(name)) + ".qst and .ans with " + check::Excerpt(other) +
                        " (the first 8 characters make the file name); change its start");
    return false;
  }

  void CheckCounts() {
    int names = bank_.catalogueNames;
    for (const PendingCategory& pending : pending_) {
      const std::string shown = check::Excerpt(pending.addition.name);
      const BankCategory* existing = pending.existing;
      const std::size_t total = pending.questions.size() + (existing ? existing->questions.size() : 0);
      if (!pending.questions.empty() && total > static_cast<std::size_t>(bank::kMaxQuestions)) {
        findings_.Error(file_, pending.firstLine,
                        shown + " would hold " + std::to_string(total) + " questions, and the game keeps " +
                            std::to_string(bank::kMaxQuestions) +
                            ": each question past them takes place 150 again, so all but the last are never "
                            "asked; put the rest in a category of their own");
      }
      const std::string tooSmall = "a board takes " + std::to_string(bank::kQuestionsPerCategory) +
                                   " questions from each category, so the game stops (\"Question file " +
                                   check::Unquoted(pending.addition.name) + " is too small!!\") when it is drawn";
      if (!existing) {
        ++names;
        if (names == bank::kMaxCatalogueEntries + 1) {
          findings_.Error(file_, pending.firstLine,
                          "the catalogue would hold more than " + std::to_string(bank::kMaxCatalogueEntries) +
                              " names, and the game reads the first " + std::to_string(bank::kMaxCatalogueEntries) +
                              ", so " + shown + " and the categories after it would never be drawn; add their "
                              "questions to categories the catalogue holds");
        }
        if (pending.questions.size() < static_cast<std::size_t>(bank::kQuestionsPerCategory)) {
          findings_.Error(file_, pending.firstLine,
                          "the new category " + shown + " gets " + std::to_string(pending.questions.size()) +
                              (pending.questions.size() == 1 ? " question" : " questions") + ", and " + tooSmall +
                              "; give it at least " + std::to_string(bank::kQuestionsPerCategory));
        }
        continue;
      }
      if (pending.questions.empty()) continue;
      const bank::RecordFile answerRecords = bank::ReadRecords(existing->answerBytes);
      const bank::RecordFile questionRecords = bank::ReadRecords(existing->questionBytes);
      const std::size_t answers = answerRecords.records.size();
      const std::size_t questions = bank::GroupQuestions(questionRecords.records).size();
      if (bank::EndsCutShort(questionRecords) || bank::EndsCutShort(answerRecords)) {
        findings_.Error(file_, pending.firstLine,
                        "the last record of " + (bank::EndsCutShort(questionRecords) ? bank::QuestionFileName(existing->name)
                                                                                    : bank::AnswerFileName(existing->name)) +
                            " is cut short, so records added after it would be read as part of it; mend it first "
                            "(quizzardly --check tells where)");
      } else if (answers != questions) {
        findings_.Error(file_, pending.firstLine,
                        bank::AnswerFileName(existing->name) + " holds " + std::to_string(answers) +
                            " answers for the " + std::to_string(questions) + " questions of " +
                            bank::QuestionFileName(existing->name) +
                            ", and answers pair with questions by position, so the added answers would go to the "
                            "wrong questions; put the category's answers in step first (quizzardly --check tells "
                            "where)");
      } else if (static_cast<int>(questions + pending.questions.size()) < bank::kQuestionsPerCategory) {
        findings_.Error(file_, pending.firstLine,
                        shown + " would hold " + std::to_string(questions + pending.questions.size()) +
                            " questions, and " + tooSmall + "; add more");
      }
    }
    if (names < bank::kFewestCatalogueEntries) {
      findings_.Error(file_, 0,
                      "the catalogue would hold " + std::to_string(names) + (names == 1 ? " name" : " names") +
                          ", and a board takes " + std::to_string(bank::kFewestCatalogueEntries) +
                          " categories, so the game stops (\"Catalogue " + bank_.catalogueFile +
                          " is too small!!\"); add rows for more categories");
    }
  }

  ImportPlan Finish() {
    ImportPlan plan;
    plan.findings = findings_.All();
    for (PendingCategory& pending : pending_) {
      pending.addition.questionCount = static_cast<int>(pending.questions.size());
      plan.additions.push_back(pending.addition);
    }
    if (plan.HasErrors()) return plan;
    std::string catalogue = bank_.catalogueBytes;
    for (const PendingCategory& pending : pending_) {
      if (pending.questions.empty()) continue;
      const std::string& name = pending.addition.name;
      std::string questions, answers;
      float number = pending.nextNumber;
      for (const NewQuestion& question : pending.questions) {
        for (const std::string& line : question.lines)
          questions += console::FormatRecord({number, line});
        answers += console::FormatRecord({number, question.answer});
        number += 1;
      }
      if (pending.existing) {
        questions = console::AppendedTo(pending.existing->questionBytes, questions);
        answers = console::AppendedTo(pending.existing->answerBytes, answers);
      }
      plan.files.emplace_back(bank::AnswerFileName(name), std::move(answers));
      plan.files.emplace_back(bank::QuestionFileName(name), std::move(questions));
      if (pending.addition.isNew) catalogue = console::AppendedTo(catalogue, name + "\r\n");
    }
    // A new bank has no high scores yet, and the game needs the file to start.
    if (!folder_.HoldsAnyCase(game::kScoreFile)) plan.files.emplace_back(game::kScoreFile, "");
    if (bank_.newSettings) plan.files.emplace_back(bank::kSettingsFile, *bank_.newSettings);
    if (catalogue != bank_.catalogueBytes || bank_.newSettings) plan.files.emplace_back(bank_.catalogueFile, std::move(catalogue));
    // Nothing to add: nothing is written.
    if (std::none_of(pending_.begin(), pending_.end(), [](const PendingCategory& p) { return !p.questions.empty(); }))
      plan.files.clear();
    // The game reads no file larger than this, and the files are first
    // written together into one journal that the next start must read.
    const auto megabytes = [](std::size_t bytes) { return std::to_string((bytes + (1 << 20) - 1) >> 20) + " MB"; };
    std::size_t total = 0;
    for (const auto& [name, contents] : plan.files) {
      total += contents.size();
      if (contents.size() > console::kLargestReadBytes) {
        plan.findings.push_back({file_, 0, check::Severity::Error,
                                 name + " would grow to " + megabytes(contents.size()) + ", and the game reads no file "
                                 "larger than " + megabytes(console::kLargestReadBytes) + "; split the category"});
      }
    }
    if (total > console::kLargestReadBytes) {
      plan.findings.push_back({file_, 0, check::Severity::Error,
                               "the import would write " + megabytes(total) + " in all, more than the " +
                                   megabytes(console::kLargestReadBytes) + " one import writes at once; split the "
                                   "file and import the parts one after the other"});
    }
    if (plan.HasErrors()) plan.files.clear();
    return plan;
  }

  static std::string ColumnTitle(Column column) {
    for (const ColumnName& name : kColumnNames) {
      if (name.column == column) return std::string(name.name);
    }
    return "";
  }

  static std::string ColumnList(const std::vector<Column>& columns) {
    std::string list;
    for (Column column : columns) list += (list.empty() ? "" : ",") + ColumnTitle(column);
    return list;
  }

  using Findings = check::Findings;
  std::string file_;
  const BankContents& bank_;
  const check::FolderFiles& folder_;
  Findings findings_;
  std::vector<PendingCategory> pending_;
};

}  // namespace

bool ImportPlan::HasErrors() const { return check::ErrorCount(findings) > 0; }

ImportPlan PlanImport(std::string_view csvName, std::string_view csvBytes, const BankContents& bank,
                      const check::FolderFiles& folder) {
  return Planner(csvName, bank, folder).Plan(csvBytes);
}

}  // namespace csv
