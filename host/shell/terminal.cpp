#include "host/shell/terminal.h"

#include <vterm.h>

#include <algorithm>
#include <climits>

#include "console/cp437.h"
#include "console/render.h"
#include "host/keyboard/pc_keys.h"

namespace host {

namespace {

// The terminal's colour order (black, red, green, yellow, blue, magenta,
// cyan, white, then the bright ones) to PC colour numbers.
constexpr int kAnsiToPc[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// The PC colour nearest to an RGB colour, for the 256-colour and direct
// colours of programs that use them.
int NearestPcColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  int best = 0;
  long bestDistance = LONG_MAX;
  for (int colour = 0; colour < 16; ++colour) {
    const std::uint32_t rgb = console::PaletteRgb(colour);
    const long dr = static_cast<long>((rgb >> 16) & 0xFF) - red;
    const long dg = static_cast<long>((rgb >> 8) & 0xFF) - green;
    const long db = static_cast<long>(rgb & 0xFF) - blue;
    const long distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      best = colour;
      bestDistance = distance;
    }
  }
  return best;
}

int PcColour(const VTermScreen* screen, VTermColor colour, int fallback) {
  if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) return fallback;
  if (VTERM_COLOR_IS_INDEXED(&colour) && colour.indexed.idx < 16) return kAnsiToPc[colour.indexed.idx];
  vterm_screen_convert_color_to_rgb(screen, &colour);
  return NearestPcColour(colour.rgb.red, colour.rgb.green, colour.rgb.blue);
}

// A cell as the PC screen holds it: its character in CP437 ("?" without
// one) and its colours, bold as the bright foreground.
console::Cell PcCell(const VTermScreen* screen, const VTermScreenCell& cell) {
  const std::uint32_t character = cell.chars[0];
  std::uint8_t code = ' ';
  if (character != 0 && character != static_cast<std::uint32_t>(-1))
    code = console::UnicodeToCp437(static_cast<char32_t>(character)).value_or('?');
  int foreground = PcColour(screen, cell.fg, 7);
  int background = PcColour(screen, cell.bg, 0);
  if (cell.attrs.bold && foreground < 8) foreground += 8;
  if (cell.attrs.reverse) std::swap(foreground, background);
  return console::Cell{code, console::MakeAttribute(foreground, background & 7, cell.attrs.blink != 0)};
}

// A PC extended key (code 0 and its scan code) as the terminal's key: the
// navigation keys and F1 to F10.
std::optional<VTermKey> ExtendedKeyOf(const std::string& key) {
  struct Navigation {
    NavigationKey pc;
    VTermKey vterm;
  };
  static constexpr Navigation kNavigation[] = {
      {NavigationKey::Up, VTERM_KEY_UP},         {NavigationKey::Down, VTERM_KEY_DOWN},
      {NavigationKey::Right, VTERM_KEY_RIGHT},   {NavigationKey::Left, VTERM_KEY_LEFT},
      {NavigationKey::Home, VTERM_KEY_HOME},     {NavigationKey::End, VTERM_KEY_END},
      {NavigationKey::PageUp, VTERM_KEY_PAGEUP}, {NavigationKey::PageDown, VTERM_KEY_PAGEDOWN},
      {NavigationKey::Insert, VTERM_KEY_INS},    {NavigationKey::Delete, VTERM_KEY_DEL},
  };
  for (const Navigation& navigation : kNavigation) {
    if (key == NavigationKeyOf(navigation.pc)) return navigation.vterm;
  }
  for (int number = 1; number <= 10; ++number) {
    if (key == FunctionKey(number)) return static_cast<VTermKey>(VTERM_KEY_FUNCTION(number));
  }
  return std::nullopt;
}

}  // namespace

struct TerminalCallbacks {
  static void Output(const char* bytes, std::size_t length, void* self) {
    static_cast<Terminal*>(self)->output_.append(bytes, length);
  }
  static int SetProperty(VTermProp property, VTermValue* value, void* self) {
    if (property == VTERM_PROP_CURSORVISIBLE) static_cast<Terminal*>(self)->screen_.cursorVisible = value->boolean;
    return 1;
  }
};

Terminal::Terminal(console::ScreenMemory& screen)
    : screen_(screen), vterm_(vterm_new(kRows, kColumns)), vtermScreen_(vterm_obtain_screen(vterm_)) {
  vterm_set_utf8(vterm_, 1);
  vterm_output_set_callback(vterm_, &TerminalCallbacks::Output, this);
  static const VTermScreenCallbacks callbacks = [] {
    VTermScreenCallbacks set{};
    set.settermprop = &TerminalCallbacks::SetProperty;
    return set;
  }();
  vterm_screen_set_callbacks(vtermScreen_, &callbacks, this);
  // Full-screen programs draw on the alternate screen and leave the shell's
  // screen as it was when they end.
  vterm_screen_enable_altscreen(vtermScreen_, 1);
  vterm_screen_reset(vtermScreen_, 1);
  screen_.mode = console::ScreenMode::Text80;
  screen_.cursorVisible = true;
  Draw();
}

Terminal::~Terminal() { vterm_free(vterm_); }

void Terminal::Feed(std::string_view bytes) {
  vterm_input_write(vterm_, bytes.data(), bytes.size());
  vterm_screen_flush_damage(vtermScreen_);
  Draw();
}

std::string Terminal::KeyBytes(const std::string& key) {
  const std::string before = std::move(output_);
  output_.clear();
  if (key.size() == 2 && key[0] == '\0') {
    if (std::optional<VTermKey> pressed = ExtendedKeyOf(key))
      vterm_keyboard_key(vterm_, *pressed, VTERM_MOD_NONE);
  } else if (key.size() == 1) {
    const auto code = static_cast<unsigned char>(key[0]);
    switch (code) {
      case '\r': vterm_keyboard_key(vterm_, VTERM_KEY_ENTER, VTERM_MOD_NONE); break;
      case '\t': vterm_keyboard_key(vterm_, VTERM_KEY_TAB, VTERM_MOD_NONE); break;
      case 8: vterm_keyboard_key(vterm_, VTERM_KEY_BACKSPACE, VTERM_MOD_NONE); break;
      case 27: vterm_keyboard_key(vterm_, VTERM_KEY_ESCAPE, VTERM_MOD_NONE); break;
      default: {
        // A CP437 key is typed as its Unicode character.
        const std::string utf8 = code >= 0x80 ? console::Cp437ToUtf8(code) : key;
        std::size_t at = 0;
        if (std::optional<char32_t> character = console::DecodeUtf8Character(utf8, at))
          vterm_keyboard_unichar(vterm_, static_cast<std::uint32_t>(*character), VTERM_MOD_NONE);
      }
    }
  }
  std::string bytes = std::move(output_);
  output_ = before;
  return bytes;
}

std::string Terminal::TakeReplies() {
  std::string replies = std::move(output_);
  output_.clear();
  return replies;
}

int Terminal::CursorRow() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return std::clamp(position.row + 1, 1, kRows);
}

int Terminal::CursorColumn() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return std::clamp(position.col + 1, 1, kColumns);
}

void Terminal::Draw() {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      VTermScreenCell cell{};
      vterm_screen_get_cell(vtermScreen_, VTermPos{row, column}, &cell);
      screen_.At(row + 1, column + 1) = PcCell(vtermScreen_, cell);
    }
  }
  screen_.cursorRow = CursorRow();
  screen_.cursorColumn = CursorColumn();
}

}  // namespace host
