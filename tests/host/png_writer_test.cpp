// PNG shots: decoded again with libpng, they hold exactly the rendered picture.

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "console/render.h"
#include "host/headless/png_writer.h"
#include "tests/support/working_folder.h"

namespace {

namespace fs = std::filesystem;

struct Decoded {
  int widthPx = 0;
  int heightPx = 0;
  std::vector<std::uint32_t> rgb;
};

Decoded Decode(const std::string& path) {
  Decoded decoded;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return decoded;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return decoded;
  decoded.widthPx = static_cast<int>(image.width);
  decoded.heightPx = static_cast<int>(image.height);
  for (std::size_t i = 0; i + 2 < bytes.size(); i += 3) {
    decoded.rgb.push_back((std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2]);
  }
  return decoded;
}

class PngWriter : public ::testing::Test {
 protected:
  test_support::TemporaryFolder scratch_{"quizzardly-png"};
  const fs::path& folder_ = scratch_.Path();
};

TEST_F(PngWriter, ShotsHoldTheRenderedPicture) {
  console::ScreenMemory text80;
  text80.mode = console::ScreenMode::Text80;
  text80.At(1, 1) = {'Q', console::MakeAttribute(14, 6, false)};
  text80.At(25, 80) = {176, console::MakeAttribute(4, 1, true)};
  console::ScreenMemory graphics;
  graphics.mode = console::ScreenMode::Graphics;
  graphics.graphicsBackground = 9;
  graphics.paletteSet = 0;
  for (int x = 0; x < 320; ++x) graphics.Pixel(x, x % 200) = static_cast<std::uint8_t>(1 + x % 3);
  const struct {
    const char* name;
    console::ScreenMemory screen;
    int widthPx;
  } cases[] = {{"text40", console::ScreenMemory{}, 320}, {"text80", text80, 640}, {"graphics", graphics, 320}};
  for (const auto& c : cases) {
    const console::Picture picture = console::RenderScreen(c.screen);
    const std::string path = (folder_ / (std::string(c.name) + ".png")).string();
    std::string error;
    ASSERT_TRUE(host::WritePng(path, picture, error)) << error;
    const Decoded decoded = Decode(path);
    EXPECT_EQ(decoded.widthPx, c.widthPx) << c.name;
    EXPECT_EQ(decoded.heightPx, 200) << c.name;
    EXPECT_EQ(decoded.rgb, picture.rgb) << c.name;
  }
}

TEST_F(PngWriter, AFileThatCannotBeWrittenIsNamed) {
  const std::string path = (folder_ / "missing" / "shot.png").string();
  std::string error;
  EXPECT_FALSE(host::WritePng(path, console::RenderScreen(console::ScreenMemory{}), error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(path));
}

}  // namespace
