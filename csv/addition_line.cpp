#include "csv/addition_line.h"

namespace csv {

namespace {

std::string Questions(int count) { return std::to_string(count) + (count == 1 ? " question" : " questions"); }

}  // namespace

std::string AdditionLine(const CategoryAddition& addition, bool written) {
  std::string line = addition.name + ": " + Questions(addition.questionCount) + (written ? " added" : " to add");
  if (addition.isNew) line += " (a new category)";
  if (addition.alreadyThere > 0)
    line += " (" + Questions(addition.alreadyThere) + " of the file " + (addition.alreadyThere == 1 ? "is" : "are") +
            " in it already)";
  return line;
}

}  // namespace csv
