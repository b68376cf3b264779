// What the checker finds in the question and answer files of a category.

#include "tests/check/check_test_support.h"

namespace check_test {
namespace {

const std::vector<std::string> kRiversQuestions = {
    "1,\"Which river flows through Paris?\"", "2,\"Which is the longest river\"", "2,\"of Africa?\"",
    "3,\"On which river does Vienna stand?\"", "4,\"Which river flows through London?\""};
const std::vector<std::string> kRiversAnswers = {"1,\"Seine\"", "2,\"The Nile\"", "3,\"Danube\"", "4,\"Thames\""};

// The lines with line `line` (from 1) replaced.
std::vector<std::string> Replaced(std::vector<std::string> lines, int line, const std::string& text) {
  lines[static_cast<size_t>(line - 1)] = text;
  return lines;
}

std::vector<std::string> Plus(std::vector<std::string> lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

FileChange Questions(const std::vector<std::string>& lines) { return Write("Rivers.qst", Lines(lines)); }
FileChange Answers(const std::vector<std::string>& lines) { return Write("Rivers.ans", Lines(lines)); }

TEST(CategoryFindingsTest, FilesThatCannotBeRead) {
  ExpectFindings({
      {"question file missing", {Remove("Rivers.qst")},
       {"cat.dat:1: error: Rivers.qst, the question file of \"Rivers\", is missing, so the game stops with \"File not "
        "found\" when \"Rivers\" is drawn; create it (the question editor does), or correct the name"},
       1},
      {"answer file in another letter case", {Remove("Rivers.ans"), Write("rivers.ans", Lines(kRiversAnswers))},
       {"cat.dat:1: error: Rivers.ans, the answer file of \"Rivers\", is missing (there is a rivers.ans, but file "
        "names must match in letter case), so the game stops with \"File not found\" when \"Rivers\" is drawn; create "
        "it (the question editor does), or correct the name"},
       1},
      {"both files missing", {Remove("Planets.qst"), Remove("Planets.ans")},
       {"cat.dat:2: error: Planets.qst and Planets.ans, the files of \"Planets\", are missing, so the game stops with "
        "\"File not found\" when \"Planets\" is drawn; create them (the question editor does), or correct the name"},
       1},
      {"a folder in place of the question file", {MakeFolder("Rivers.qst")},
       {"cat.dat:1: error: Rivers.qst, the question file of \"Rivers\", cannot be read, so the game stops with "
        "\"Path/File access error\" when \"Rivers\" is drawn; make it readable"},
       1},
      {"the files of a name with blanks", {Remove("Old_Game.ans")},
       {"cat.dat:3: error: Old_Game.ans, the answer file of \"Old Games\", is missing, so the game stops with \"File "
        "not found\" when \"Old Games\" is drawn; create it (the question editor does), or correct the name"},
       1},
  });
}

TEST(CategoryFindingsTest, HowTheFilesEnd) {
  ExpectFindings({
      {"empty question file", {Write("Rivers.qst", "")},
       {"Rivers.qst: error: the file is empty, so the game stops with \"Input past end of file\" when \"Rivers\" is "
        "drawn; add records, or remove the category from the catalogue"},
       1},
      {"an answer file of blank lines is empty", {Write("Rivers.ans", "\r\n  \r\n")},
       {"Rivers.ans: error: the file is empty, so the game stops with \"Input past end of file\" when \"Rivers\" is "
        "drawn; add records, or remove the category from the catalogue"},
       1},
      {"a record cut short", {Questions(Replaced(kRiversQuestions, 5, "4,"))},
       {"Rivers.qst:5: error: the record is cut short: it has its number but no text, so the game stops with \"Input "
        "past end of file\" when \"Rivers\" is drawn; complete it or delete it"},
       1},
      {"an empty line after the last record", {Answers(Plus(kRiversAnswers, {""}))},
       {"Rivers.ans:5: error: only blanks or empty lines follow the last record, so the game reads past the end and "
        "stops with \"Input past end of file\" when \"Rivers\" is drawn; delete them"},
       1},
      {"blanks after the last line end", {Write("Rivers.qst", Lines(kRiversQuestions) + "   ")},
       {"Rivers.qst:6: error: only blanks or empty lines follow the last record, so the game reads past the end and "
        "stops with \"Input past end of file\" when \"Rivers\" is drawn; delete them"},
       1},
      {"no line end after the last record is sound", {Write("Rivers.ans", Lines(kRiversAnswers) + "5,\"x\"")},
       {"Rivers.ans:5: error: Rivers.ans holds 5 answers for the 4 questions of Rivers.qst, so this answer and the ones "
        "after it belong to no question and are never used; remove them or add their questions"},
       1},
      {"LF line ends are sound", {Write("Rivers.qst", "1,\"a?\"\n2,\"b?\"\n3,\"c?\"\n4,\"d?\"\n")}, {}, 0},
      {"byte-order marks are skipped",
       {Write("Rivers.qst", "\xEF\xBB\xBF" + Lines(kRiversQuestions)),
        Write("Rivers.ans", "\xEF\xBB\xBF" + Lines(kRiversAnswers))},
       {},
       0},
      {"a question file cut inside its last text",
       {Write("Rivers.qst", Lines({kRiversQuestions[0], kRiversQuestions[1], kRiversQuestions[2],
                                   kRiversQuestions[3]}) + "4,\"Which river flows thr")},
       {"Rivers.qst:5: error: the text \"Which river flows thr\" has no closing double quote: the file ends inside it, "
        "so it was cut short, and the game reads it as it stands; complete the text and close the quotes"},
       1},
      {"an answer file cut inside its last text",
       {Write("Rivers.ans", Lines({kRiversAnswers[0], kRiversAnswers[1], kRiversAnswers[2]}) + "4,\"Tha")},
       {"Rivers.ans:4: error: the text \"Tha\" has no closing double quote: the file ends inside it, so it was cut "
        "short, and the game reads it as it stands; complete the text and close the quotes"},
       1},
  });
}

TEST(CategoryFindingsTest, QuestionCountsAndShapes) {
  std::vector<std::string> many, manyAnswers;
  for (int n = 1; n <= 152; ++n) {
    many.push_back(std::to_string(n) + ",\"Question " + std::to_string(n) + "\"");
    manyAnswers.push_back(std::to_string(n) + ",\"Answer " + std::to_string(n) + "\"");
  }
  ExpectFindings({
      {"fewer than four questions",
       {Questions({kRiversQuestions[0], kRiversQuestions[1], kRiversQuestions[2], kRiversQuestions[3]}),
        Answers({kRiversAnswers[0], kRiversAnswers[1], kRiversAnswers[2]})},
       {"Rivers.qst: error: the file holds only 3 questions, so the game stops (\"Question file Rivers is too "
        "small!!\") when \"Rivers\" is drawn: a board takes 4 questions from each category; add questions"},
       1},
      {"more than 150 questions", {Questions(many), Answers(manyAnswers)},
       {"Rivers.qst:151: warning: the file holds 152 questions, and the game keeps 150: from here on each question "
        "takes place 150 again, so questions 150 to 151 are never asked; move the rest to a category of their own"},
       0},
      {"a fourth line", {Questions({kRiversQuestions[0], kRiversQuestions[1], kRiversQuestions[2], "3,\"On which\"",
                                    "3,\"river does\"", "3,\"Vienna\"", "3,\"stand?\"", kRiversQuestions[4]})},
       {"Rivers.qst:7: error: this is line 4 of question 3 (line 4), and the game shows only 3 lines of a question, so "
        "the rest is never shown; shorten the question, or give a new question a number of its own"},
       1},
      {"a line wider than the screen",
       {Questions(Replaced(kRiversQuestions, 1, "1,\"Which river flows through the city of Paris?\""))},
       {"Rivers.qst:1: warning: the line \"Which river flows through the city of Pa\"... has 44 characters, and the "
        "screen has 40 columns, so it runs on to the next row; break it into shorter lines (a question has up to 3)"},
       0},
      {"a question without text", {Questions(Replaced(kRiversQuestions, 1, "1,\"  \""))},
       {"Rivers.qst:1: error: question 1 has no text, so the game asks an empty question; write it"}, 1},
  });
}

TEST(CategoryFindingsTest, AnswersPairByPosition) {
  ExpectFindings({
      {"an answer missing at the end", {Questions(Plus(kRiversQuestions, {"5,\"Which river flows through Rome?\""}))},
       {"Rivers.ans: error: Rivers.ans holds 4 answers for the 5 questions of Rivers.qst, so question 5 (Rivers.qst line "
        "6) and the ones after it have no answer, and the game never deals them; add their answers"},
       1},
      {"too few answers to deal a board", {Answers({kRiversAnswers[0], kRiversAnswers[1], kRiversAnswers[2]})},
       {"Rivers.ans: error: Rivers.ans holds 3 answers for the 4 questions of Rivers.qst, so question 4 (Rivers.qst line "
        "5) and the ones after it have no answer, and the game never deals them, and with fewer than 4 questions to "
        "deal the game stops (\"Question file Rivers is too small!!\") when \"Rivers\" is drawn: a board takes 4 "
        "questions from each category; add their answers"},
       1},
      {"an answer given twice shifts the rest",
       {Answers({kRiversAnswers[0], kRiversAnswers[1], "2,\"Nile\"", kRiversAnswers[2], kRiversAnswers[3]})},
       {"Rivers.ans:3: error: Rivers.ans holds 5 answers for the 4 questions of Rivers.qst, and answers pair with "
        "questions by position, so from here on every answer goes to the wrong question: answer 3 is numbered 2 but "
        "goes to question 3, which is numbered 3 (Rivers.qst line 4); add or remove answers until they are in step"},
       1},
      {"answers out of order",
       {Answers({kRiversAnswers[0], kRiversAnswers[1], kRiversAnswers[3], kRiversAnswers[2]})},
       {"Rivers.ans:3: warning: answer 3 is numbered 4 but goes to question 3, which is numbered 3 (Rivers.qst line 4): "
        "answers pair with questions by position, not by number; check that the answers are in step with the "
        "questions"},
       0},
      {"other numbers in step are sound",
       {Questions({"5,\"a?\"", "5,\"b?\"", "9,\"c?\"", "2,\"d?\"", "7,\"e?\""}),
        Answers({"5,\"Seine\"", "9,\"Nile\"", "2,\"Danube\"", "7,\"Thames\""})},
       {},
       0},
  });
}

TEST(CategoryFindingsTest, HowRecordsAreWritten) {
  ExpectFindings({
      {"a double quote inside a quoted text",
       {Questions(Replaced(kRiversQuestions, 4, "3,\"On which river does \"Vienna\" stand?\""))},
       {"Rivers.qst:4: error: a double quote inside the text ends it: the game reads only \"On which river does \" and "
        "passes over \"Vienna\" stand?\"\"; leave double quotes out of texts (use ' instead)"},
       1},
      {"a double quote inside an unquoted text",
       {Questions(Replaced(kRiversQuestions, 4, "3,On which river does \"Vienna\" stand?"))},
       {"Rivers.qst:4: warning: the text \"On which river does \"Vienna\" stand?\" holds a double quote: it reads as "
        "written here, but between double quotes, as the game writes texts, it would end the text; use ' instead"},
       0},
      {"no closing double quote",
       {Questions(Replaced(kRiversQuestions, 1, "1,\"Which river flows through Paris?"))},
       {"Rivers.qst:1: error: the text \"Which river flows through Paris?\" has no closing double quote on its line, so "
        "the game reads on over the line end to the next double quote; close the quotes"},
       1},
      {"something after the closing double quote",
       {Questions(Replaced(kRiversQuestions, 5, "4,\"Which river flows through London?\" x"))},
       {"Rivers.qst:5: warning: the game passes over \" x\" after the closing double quote; move it inside the quotes or "
        "remove it"},
       0},
      {"a character outside printable ASCII",
       {Questions(Replaced(kRiversQuestions, 4, "3,\"On which river does Vienna\tstand?\""))},
       {"Rivers.qst:4: warning: the text \"On which river does Vienna\\x09stand?\" holds \"\\x09\", a character outside "
        "printable ASCII, which the screen shows as a graphics sign; use plain letters"},
       0},
      {"a sign past the accented letters",
       {Questions(Replaced(kRiversQuestions, 4, "3,\"On which river does Vienna\x9bstand?\""))},
       {"Rivers.qst:4: warning: the text \"On which river does Vienna\\x9Bstand?\" holds \"\\x9B\", a character outside "
        "printable ASCII, which the screen shows as a graphics sign; use plain letters"},
       0},
      // A question line is only read, and the screen shows these as the letters they are.
      {"accented letters in a question",
       {Questions(Replaced(kRiversQuestions, 4, "3,\"Which river flows past Orl\x82" "ans, \x80" "a\x9a, \xa0\xa5?\""))},
       {},
       0},
      {"a record without its number",
       {Questions(Replaced(kRiversQuestions, 4, "\"On which river does Vienna stand?\""))},
       {"Rivers.qst:4: error: the record starts with \"On which river does Vienna stand?\", not with a number: the game "
        "reads its number as 0 and its text as \"which river does Vienna stand?\"\"; begin the record with its question "
        "number and a comma"},
       1},
      {"a quoted number", {Answers(Replaced(kRiversAnswers, 2, "\"2\",\"The Nile\""))},
       {"Rivers.ans:2: warning: the number 2 is written between double quotes, so the game reads it as 0; write the "
        "number without quotes"},
       0},
      {"a quoted question number", {Questions(Replaced(kRiversQuestions, 3, "\"2\",\"of Africa?\""))},
       {"Rivers.qst:3: error: the number 2 is written between double quotes, so the game reads it as 0, and the records "
        "it belongs to are grouped wrongly; write the number without quotes",
        // The line read as question 0 starts a question of its own.
        "Rivers.ans: error: Rivers.ans holds 4 answers for the 5 questions of Rivers.qst, so question 5 (Rivers.qst "
        "line 5) and the ones after it have no answer, and the game never deals them; add their answers"},
       1},
      {"a record over two lines", {Answers({kRiversAnswers[0], "2,", "\"The Nile\"", kRiversAnswers[2],
                                            kRiversAnswers[3]})},
       {"Rivers.ans:2: warning: the record's text \"The Nile\" is on line 3, not on the line of its number: the game "
        "reads them as one record, but records stand one to a line, so look for a missing text or an extra item here"},
       0},
  });
}

}  // namespace
}  // namespace check_test
