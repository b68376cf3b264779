#include "host/headless/png_writer.h"

#include <png.h>

#include <string>
#include <vector>

#include "host/headless/output_file.h"

namespace host {

namespace {

// libpng reports errors through longjmp; the handler keeps the text.
void OnPngError(png_structp png, png_const_charp message) {
  auto* text = static_cast<std::string*>(png_get_error_ptr(png));
  if (text) *text = message;
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

void OnPngWrite(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void OnPngFlush(png_structp) {}

// The libpng part; kept free of C++ objects with destructors between the
// setjmp and any longjmp.
bool Encode(std::string* file, const console::Picture& picture, const std::vector<png_bytep>& rows,
            std::string& pngError) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &pngError, OnPngError, OnPngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, file, OnPngWrite, OnPngFlush);
  png_set_IHDR(png, info, picture.widthPx, picture.heightPx, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePng(const std::string& path, const console::Picture& picture, std::string& error,
              const GuardedFiles* guarded) {
  if (picture.widthPx <= 0 || picture.heightPx <= 0 ||
      picture.rgb.size() != static_cast<std::size_t>(picture.widthPx) * picture.heightPx) {
    error = "cannot write " + path + ": the picture is empty";
    return false;
  }
  std::vector<png_byte> bytes(picture.rgb.size() * 3);
  for (std::size_t i = 0; i < picture.rgb.size(); ++i) {
    bytes[i * 3] = static_cast<png_byte>(picture.rgb[i] >> 16);
    bytes[i * 3 + 1] = static_cast<png_byte>(picture.rgb[i] >> 8);
    bytes[i * 3 + 2] = static_cast<png_byte>(picture.rgb[i]);
  }
  std::vector<png_bytep> rows(picture.heightPx);
  for (int y = 0; y < picture.heightPx; ++y) rows[y] = &bytes[static_cast<std::size_t>(y) * picture.widthPx * 3];

  std::string encoded;
  std::string pngError;
  if (!Encode(&encoded, picture, rows, pngError)) {
    error = "cannot write " + path + (pngError.empty() ? std::string{} : ": " + pngError);
    return false;
  }
  OutputFile file;
  if (!file.Open(path, error, guarded)) return false;
  file.Stream().write(encoded.data(), static_cast<std::streamsize>(encoded.size()));
  return file.Commit(error);
}

}  // namespace host
