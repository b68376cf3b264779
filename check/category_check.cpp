#include <algorithm>
#include <optional>
#include <tuple>

#include "bank/question_bank.h"
#include "check/answer_forms.h"
#include "check/answer_typing.h"
#include "check/checks.h"
#include "check/giveaways.h"
#include "bank/question_records.h"
#include "check/text_checks.h"
#include "console/number_text.h"
#include "console/text_ops.h"

namespace check {

namespace {

constexpr std::size_t kScreenColumns = 40;

// One question of the file, as the loader places it.
struct Question {
  int line = 0;  // of its first record
  float number = 0;
  std::vector<const bank::Record*> records;
};

std::string Number(float value) { return console::Trim(console::NumberText(value)); }

// What happens when the category is drawn.
std::string WhenDrawn(const std::string& name) { return " when " + Excerpt(name) + " is drawn"; }

// The file's end as the loader meets it.
void CheckEnd(Findings& findings, const std::string& file, const bank::RecordFile& records, const std::string& name) {
  switch (records.end) {
    case bank::FileEnd::Complete: return;
    case bank::FileEnd::Empty:
      findings.Error(file, 0, "the file is empty, so " + GameStops(console::FileErrorKind::InputPastEndOfFile) + WhenDrawn(name) +
                                  "; add records, or remove the category from the catalogue");
      return;
    case bank::FileEnd::CutShort:
      findings.Error(file, records.endLine,
                     "the record is cut short: it has its number but no text, so " +
                         GameStops(console::FileErrorKind::InputPastEndOfFile) + WhenDrawn(name) + "; complete it or delete it");
      return;
    case bank::FileEnd::LooseEnd:
      findings.Error(file, records.endLine,
                     "only blanks or empty lines follow the last record, so the game reads past the end and " +
                         StopsWith(console::FileErrorKind::InputPastEndOfFile) + WhenDrawn(name) + "; delete them");
      return;
  }
}

// A record without its number is out of step from there on: what its text
// looks like says nothing more.
void CheckRecordForm(Findings& findings, const std::string& file, const bank::Record& record, bool inQuestionFile) {
  CheckNumberItem(findings, file, record, inQuestionFile);
  if (!record.number.plain && !record.number.quoted) return;
  CheckRecordOnOneLine(findings, file, record);
  CheckTextItem(findings, file, record.text, inQuestionFile ? TextUse::Shown : TextUse::Answer);
}

std::vector<Question> CheckQuestions(Findings& findings, const std::string& file, const bank::RecordFile& records) {
  std::vector<Question> questions;
  for (const bank::QuestionRecords& grouped : bank::GroupQuestions(records.records)) {
    Question& question = questions.emplace_back();
    const bank::Record& firstRecord = records.records[grouped.first];
    question.line = firstRecord.number.line;
    question.number = firstRecord.number.value;
    for (std::size_t k = 0; k < grouped.count; ++k) {
      const bank::Record& record = records.records[grouped.first + k];
      CheckRecordForm(findings, file, record, true);
      question.records.push_back(&record);
      const std::string& text = record.text.text;
      if (text.size() > kScreenColumns) {
        findings.Warning(file, record.number.line,
                         "the line " + Excerpt(text, kScreenColumns) + " has " + std::to_string(text.size()) +
                             " characters, and the screen has " + std::to_string(kScreenColumns) +
                             " columns, so it runs on to the next row; break it into shorter lines (a question has up "
                             "to " + std::to_string(bank::kMaxQuestionLines) + ")");
      }
      if (k == static_cast<std::size_t>(bank::kMaxQuestionLines)) {
        findings.Error(file, record.number.line,
                       "this is line " + std::to_string(k + 1) + " of question " +
                           std::to_string(questions.size()) + " (line " + std::to_string(question.line) +
                           "), and the game shows only " + std::to_string(bank::kMaxQuestionLines) +
                           " lines of a question, so the rest is never shown; shorten the question, or give a new "
                           "question a number of its own");
      }
    }
  }
  for (std::size_t k = 0; k < questions.size(); ++k) {
    const Question& question = questions[k];
    const bool blank = std::all_of(question.records.begin(), question.records.end(),
                                   [](const bank::Record* record) { return console::Trim(record->text.text).empty(); });
    if (blank) {
      findings.Error(file, question.line,
                     "question " + std::to_string(k + 1) + " has no text, so the game asks an empty question; write it");
    }
  }
  if (static_cast<int>(questions.size()) > bank::kMaxQuestions) {
    const int count = static_cast<int>(questions.size());
    const std::string lost = count == bank::kMaxQuestions + 1
                                 ? "question " + std::to_string(bank::kMaxQuestions) + " is"
                                 : "questions " + std::to_string(bank::kMaxQuestions) + " to " +
                                       std::to_string(count - 1) + " are";
    findings.Warning(file, questions[bank::kMaxQuestions].line,
                     "the file holds " + std::to_string(count) + " questions, and the game keeps " +
                         std::to_string(bank::kMaxQuestions) + ": from here on each question takes place " +
                         std::to_string(bank::kMaxQuestions) + " again, so " + lost +
                         " never asked; move the rest to a category of their own");
  }
  return questions;
}

void CheckAnswers(Findings& findings, const std::string& file, const bank::RecordFile& records) {
  for (const bank::Record& record : records.records) {
    CheckRecordForm(findings, file, record, false);
    std::vector<AnswerProblem> problems = JudgeAnswer(record.text.text);
    // Other forms a player may type are told of answers that are sound as
    // they read.
    if (std::none_of(problems.begin(), problems.end(),
                     [](const AnswerProblem& problem) { return problem.severity == Severity::Error; })) {
      for (AnswerProblem& problem : JudgeAnswerForm(record.text.text)) problems.push_back(std::move(problem));
    }
    for (const AnswerProblem& problem : problems)
      findings.Add(Finding{file, record.number.line, problem.severity, problem.message});
  }
}

// The questions with their text, and their answers when the answers are in
// step with them.
CategoryQuestions AskedQuestions(const std::string& questionFile, const std::string& answerFile,
                                 const std::vector<Question>& questions, const bank::RecordFile* answers) {
  CategoryQuestions category{questionFile, answerFile, {}};
  const bool paired = answers && answers->records.size() == questions.size();
  for (std::size_t k = 0; k < questions.size(); ++k) {
    AskedQuestion asked;
    asked.position = static_cast<int>(k + 1);
    asked.line = questions[k].line;
    for (const bank::Record* record : questions[k].records)
      asked.text += (asked.text.empty() ? "" : " ") + record->text.text;
    if (paired) {
      asked.answer = answers->records[k].text.text;
      asked.answerLine = answers->records[k].number.line;
    }
    category.questions.push_back(std::move(asked));
  }
  return category;
}

void CheckNumberReplies(Findings& findings, const CategoryQuestions& category) {
  for (const AskedQuestion& question : category.questions) {
    if (!question.answer) continue;
    const std::string place = "question " + std::to_string(question.position) + " (" +
                              FileNameShown(category.questionFile) + " line " + std::to_string(question.line) + ")";
    for (std::string& problem : JudgeNumberReply(question.text, *question.answer, place))
      findings.Warning(category.answerFile, question.answerLine, std::move(problem));
  }
}

bool AllNumbersPlain(const bank::RecordFile& file) {
  return std::all_of(file.records.begin(), file.records.end(), [](const bank::Record& r) { return r.number.plain; });
}

// Answers pair with questions by position; the numbers say which question
// the author meant, so the first answer whose number differs from its
// question's is where the pairing goes wrong. consequence is added when the
// answers leave too few questions to deal.
void CheckPairing(Findings& findings, const std::string& questionFile, const std::string& answerFile,
                  const std::vector<Question>& questions, const bank::RecordFile& answers, bool numbersTrusted,
                  const std::string& consequence) {
  const std::size_t questionCount = questions.size();
  const std::size_t answerCount = answers.records.size();
  const std::size_t paired = std::min(questionCount, answerCount);
  std::size_t k = 0;
  while (numbersTrusted && k < paired && answers.records[k].number.value == questions[k].number) ++k;
  if (!numbersTrusted) k = paired;
  const std::string counts = answerFile + " holds " + std::to_string(answerCount) +
                             (answerCount == 1 ? " answer" : " answers") + " for the " +
                             std::to_string(questionCount) + (questionCount == 1 ? " question" : " questions") +
                             " of " + questionFile;
  if (k < paired) {
    const bank::Record& answer = answers.records[k];
    const std::string where = "answer " + std::to_string(k + 1) + " is numbered " + Number(answer.number.value) +
                              " but goes to question " + std::to_string(k + 1) + ", which is numbered " +
                              Number(questions[k].number) + " (" + questionFile + " line " +
                              std::to_string(questions[k].line) + ")";
    if (questionCount != answerCount) {
      findings.Error(answerFile, answer.number.line,
                     counts + ", and answers pair with questions by position, so from here on every answer goes to "
                              "the wrong question: " + where + consequence +
                         "; add or remove answers until they are in step");
    } else {
      findings.Warning(answerFile, answer.number.line,
                       where + ": answers pair with questions by position, not by number; check that the answers "
                               "are in step with the questions");
    }
    return;
  }
  if (answerCount < questionCount) {
    findings.Error(answerFile, 0,
                   counts + ", so question " + std::to_string(answerCount + 1) + " (" + questionFile + " line " +
                       std::to_string(questions[answerCount].line) +
                       ") and the ones after it have no answer, and the game never deals them" + consequence +
                       "; add their answers");
  } else if (answerCount > questionCount) {
    findings.Error(answerFile, answers.records[questionCount].number.line,
                   counts + ", so this answer and the ones after it belong to no question and are never used; "
                            "remove them or add their questions");
  }
}

}  // namespace

CategoryQuestions CheckCategory(const FolderFiles& folder, Findings& findings, const std::string& catalogueFile,
                                const NamedFile& category) {
  const std::string& name = category.name;
  const std::string questionFile = bank::QuestionFileName(name);
  const std::string answerFile = bank::AnswerFileName(name);

  // A file that cannot be read is reported where the name stands; two
  // files missing alike are told in one line.
  const FileBytes questionBytes = folder.Read(questionFile);
  const FileBytes answerBytes = folder.Read(answerFile);
  auto mend = [](console::FileErrorKind error, const char* it) {
    return error == console::FileErrorKind::FileNotFound ? std::string("; create ") + it + " (the question editor does), or correct the name"
                                         : std::string("; make ") + it + " readable";
  };
  if (!questionBytes.bytes && !answerBytes.bytes && questionBytes.error == answerBytes.error &&
      folder.OtherCase(questionFile).empty() && folder.OtherCase(answerFile).empty()) {
    findings.Error(catalogueFile, category.line,
                   FileNameShown(questionFile) + " and " + FileNameShown(answerFile) + ", the files of " +
                       Excerpt(name) + ", " + (questionBytes.error == console::FileErrorKind::FileNotFound ? "are missing" : "cannot be read") +
                       ", so " + GameStops(questionBytes.error) + WhenDrawn(name) +
                       mend(questionBytes.error, "them"));
  } else {
    for (const auto& [file, bytes, what] : {std::tuple{&questionFile, &questionBytes, "question"},
                                            std::tuple{&answerFile, &answerBytes, "answer"}}) {
      if (bytes->bytes) continue;
      findings.Error(catalogueFile, category.line,
                     FileNameShown(*file) + ", the " + what + " file of " + Excerpt(name) + ", " +
                         UnreadableFile(folder, *file, bytes->error) + ", so " + GameStops(bytes->error) +
                         WhenDrawn(name) + mend(bytes->error, "it"));
    }
  }
  std::optional<bank::RecordFile> questionRecords, answerRecords;
  if (questionBytes.bytes) questionRecords = bank::ReadRecords(*questionBytes.bytes);
  if (answerBytes.bytes) answerRecords = bank::ReadRecords(*answerBytes.bytes);

  std::vector<Question> questions;
  if (questionRecords) {
    CheckEnd(findings, questionFile, *questionRecords, name);
    questions = CheckQuestions(findings, questionFile, *questionRecords);
  }
  if (answerRecords) {
    CheckEnd(findings, answerFile, *answerRecords, name);
    CheckAnswers(findings, answerFile, *answerRecords);
  }

  // Counts and pairing are told only of files the game reads to their end.
  const bool questionsWhole = questionRecords && questionRecords->end == bank::FileEnd::Complete;
  const bool answersWhole = answerRecords && answerRecords->end == bank::FileEnd::Complete;
  const int questionPlaces = std::min(static_cast<int>(questions.size()), bank::kMaxQuestions);
  const std::string stops = "the game stops (\"Question file " + Unquoted(name) + " is too small!!\")" +
                            WhenDrawn(name) + ": a board takes " + std::to_string(bank::kQuestionsPerCategory) +
                            " questions from each category";
  if (questionsWhole && questionPlaces < bank::kQuestionsPerCategory) {
    findings.Error(questionFile, 0,
                   "the file holds only " + std::to_string(questionPlaces) +
                       (questionPlaces == 1 ? " question" : " questions") + ", so " + stops + "; add questions");
  }
  if (questionsWhole && answersWhole) {
    const int answerPlaces = bank::PlaceOf(static_cast<int>(answerRecords->records.size()));
    const bool tooFewDealt = questionPlaces >= bank::kQuestionsPerCategory &&
                             bank::UsableQuestionCount(questionPlaces, answerPlaces) < bank::kQuestionsPerCategory;
    CheckPairing(findings, questionFile, answerFile, questions, *answerRecords,
                 AllNumbersPlain(*questionRecords) && AllNumbersPlain(*answerRecords),
                 tooFewDealt ? ", and with fewer than " + std::to_string(bank::kQuestionsPerCategory) +
                                   " questions to deal " + stops
                             : std::string());
  }
  const CategoryQuestions asked = AskedQuestions(questionFile, answerFile, questions,
                                                 questionsWhole && answersWhole ? &*answerRecords : nullptr);
  CheckGiveaways(findings, asked);
  CheckNumberReplies(findings, asked);
  return asked;
}

}  // namespace check
