#pragma once
// The files the served game hands to browsers: the web build's site, read
// whole when the server starts. A request names one of these or gets
// nothing; no request ever reaches the file system.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace host {

struct SiteFile {
  std::string contentType;
  std::string body;
};

class SiteFiles {
 public:
  // Reads the plain files of folder (the offline copy's service worker
  // left out: the served page plays only online). index.html is marked as
  // served. Throws std::runtime_error when the folder holds no web build.
  explicit SiteFiles(const std::string& folder);

  // The file of this name ("" is index.html), or nullptr.
  const SiteFile* Find(std::string_view name) const;

 private:
  std::map<std::string, SiteFile, std::less<>> files_;
};

}  // namespace host
