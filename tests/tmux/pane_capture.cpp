#include "tmux/pane_capture.h"

#include <cstdlib>

namespace tmux {

namespace {

const CapturedCell kBlank{};

// Applies one SGR sequence's parameters to the pen.
void ApplySgr(const std::vector<int>& parameters, CapturedCell& pen) {
  if (parameters.empty()) {
    pen = CapturedCell{};
    return;
  }
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const int p = parameters[i];
    if (p == 0) {
      pen = CapturedCell{};
    } else if (p == 1) {
      pen.bold = true;
    } else if (p == 5) {
      pen.blink = true;
    } else if (p == 7) {
      pen.reverse = true;
    } else if (p == 22) {
      pen.bold = false;
    } else if (p == 25) {
      pen.blink = false;
    } else if (p == 27) {
      pen.reverse = false;
    } else if (p >= 30 && p <= 37) {
      pen.foreground = p - 30;
    } else if (p >= 90 && p <= 97) {
      pen.foreground = p - 90 + 8;
    } else if (p >= 40 && p <= 47) {
      pen.background = p - 40;
    } else if (p >= 100 && p <= 107) {
      pen.background = p - 100 + 8;
    } else if (p == 39) {
      pen.foreground = -1;
    } else if (p == 49) {
      pen.background = -1;
    } else if ((p == 38 || p == 48) && i + 1 < parameters.size()) {
      int colour = -1;
      if (parameters[i + 1] == 5 && i + 2 < parameters.size()) {
        colour = parameters[i + 2];
        i += 2;
      } else if (parameters[i + 1] == 2 && i + 4 < parameters.size()) {
        colour = 0x1000000 | (parameters[i + 2] << 16) | (parameters[i + 3] << 8) | parameters[i + 4];
        i += 4;
      }
      (p == 38 ? pen.foreground : pen.background) = colour;
    }
  }
}

}  // namespace

const CapturedCell& Capture::At(int row, int column) const {
  if (row < 0 || row >= Rows()) return kBlank;
  const auto& cells = rows[static_cast<std::size_t>(row)];
  if (column < 0 || column >= static_cast<int>(cells.size())) return kBlank;
  return cells[static_cast<std::size_t>(column)];
}

std::string Capture::Text(int row, int column, int count) const {
  std::string text;
  if (row < 0 || row >= Rows()) return text;
  const int width = static_cast<int>(rows[static_cast<std::size_t>(row)].size());
  const int end = count < 0 ? width : column + count;
  for (int c = column; c < end; ++c) text += At(row, c).character;
  return text;
}

std::string Capture::AllText() const {
  std::string text;
  for (int row = 0; row < Rows(); ++row) text += Text(row) + "\n";
  return text;
}

bool Capture::Contains(const std::string& text) const { return AllText().find(text) != std::string::npos; }

std::vector<std::string> SplitUtf8(const std::string& text) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < text.size();) {
    const auto first = static_cast<unsigned char>(text[i]);
    const std::size_t length = first < 0x80 ? 1 : (first & 0xE0) == 0xC0 ? 2 : (first & 0xF0) == 0xE0 ? 3 : 4;
    characters.push_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

Capture ParseCapture(const std::string& output) {
  Capture capture;
  CapturedCell pen;
  std::vector<CapturedCell> row;
  for (std::size_t i = 0; i < output.size();) {
    const char c = output[i];
    if (c == '\n') {
      capture.rows.push_back(row);
      row.clear();
      ++i;
      continue;
    }
    if (c == '\x1b' && i + 1 < output.size() && output[i + 1] == '[') {
      std::size_t end = i + 2;
      while (end < output.size() && !(output[end] >= 0x40 && output[end] <= 0x7E)) ++end;
      if (end < output.size() && output[end] == 'm') {
        std::vector<int> parameters;
        std::string number;
        for (std::size_t k = i + 2; k < end; ++k) {
          if (output[k] == ';' || output[k] == ':') {
            parameters.push_back(number.empty() ? 0 : std::atoi(number.c_str()));
            number.clear();
          } else {
            number += output[k];
          }
        }
        if (end > i + 2) parameters.push_back(number.empty() ? 0 : std::atoi(number.c_str()));
        ApplySgr(parameters, pen);
      }
      i = end + 1;
      continue;
    }
    const auto first = static_cast<unsigned char>(c);
    const std::size_t length = first < 0x80 ? 1 : (first & 0xE0) == 0xC0 ? 2 : (first & 0xF0) == 0xE0 ? 3 : 4;
    CapturedCell cell = pen;
    cell.character = output.substr(i, length);
    row.push_back(cell);
    i += length;
  }
  if (!row.empty()) capture.rows.push_back(row);
  return capture;
}

}  // namespace tmux
