#include "host/terminal/terminal_type.h"

#include <curses.h>
#include <term.h>
#undef columns
#undef lines
#include <unistd.h>

#include <cstring>

namespace host {

namespace {

constexpr int kDirectColours = 0x1000000;

// The system knows the type, and it takes RGB colours.
bool TakesRgb(const std::string& type) {
  int error = 0;
  if (setupterm(type.c_str(), STDOUT_FILENO, &error) != OK) return false;
  const bool rgb = tigetflag(const_cast<char*>("RGB")) > 0 && tigetnum(const_cast<char*>("colors")) >= kDirectColours;
  del_curterm(cur_term);
  return rgb;
}

}  // namespace

std::string TypeToOpen(const std::string& type, const char* colourTerm) {
  if (colourTerm == nullptr || (std::strcmp(colourTerm, "truecolor") != 0 && std::strcmp(colourTerm, "24bit") != 0)) {
    return type;
  }
  if (TakesRgb(type)) return type;
  std::string base = type;
  for (const char* suffix : {"-256color", "-88color", "-16color", "-color"}) {
    if (base.ends_with(suffix)) {
      base.resize(base.size() - std::strlen(suffix));
      break;
    }
  }
  for (const std::string& sibling : {base + "-direct", type + "-direct"}) {
    if (TakesRgb(sibling)) return sibling;
  }
  return type;
}

BlockGlyphs GlyphsOf(const std::string& type) {
  return type == "linux" || type.starts_with("linux-") ? BlockGlyphs::HalfBlocks : BlockGlyphs::Quadrants;
}

}  // namespace host
