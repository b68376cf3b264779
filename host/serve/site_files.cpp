#include "host/serve/site_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace host {

namespace {

// What the page's scripts look for to play the served game.
constexpr std::string_view kServedMark = "<meta name=\"quizzardly-served\" content=\"1\">";

std::string ContentTypeOf(const std::filesystem::path& path) {
  const std::string extension = path.extension().string();
  if (extension == ".html") return "text/html; charset=utf-8";
  if (extension == ".js") return "text/javascript; charset=utf-8";
  if (extension == ".css") return "text/css; charset=utf-8";
  if (extension == ".png") return "image/png";
  if (extension == ".wasm") return "application/wasm";
  if (extension == ".webmanifest") return "application/manifest+json";
  return "application/octet-stream";
}

}  // namespace

SiteFiles::SiteFiles(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!entry.is_regular_file() || entry.is_symlink()) continue;
    const std::string name = entry.path().filename().string();
    if (name == "service_worker.js" || name.starts_with('.')) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream body;
    body << in.rdbuf();
    if (!in) throw std::runtime_error("cannot read " + entry.path().string());
    files_[name] = SiteFile{ContentTypeOf(entry.path()), body.str()};
  }
  const auto index = files_.find("index.html");
  if (error || index == files_.end() || !files_.contains("page.js") || !files_.contains("quizzardly.js")) {
    throw std::runtime_error("no web build in " + folder + " (build it with: bash scripts/web --build)");
  }
  std::string& html = index->second.body;
  const std::size_t head = html.find("<head>");
  if (head == std::string::npos) throw std::runtime_error("the page in " + folder + " has no <head>");
  html.insert(head + 6, kServedMark);
}

const SiteFile* SiteFiles::Find(std::string_view name) const {
  const auto found = files_.find(name.empty() ? std::string_view("index.html") : name);
  return found == files_.end() ? nullptr : &found->second;
}

}  // namespace host
