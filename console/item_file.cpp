#include "console/item_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "console/errors.h"
#include "console/number_text.h"
#include "console/temporary_files.h"
#include "console/whole_file.h"

namespace console {

namespace {

constexpr std::size_t kWriteBufferBytes = 64 * 1024;

ItemFile& OpenFile(const std::unique_ptr<ItemFile>& file) {
  if (!file) throw FileError(FileErrorKind::BadFileNumber);
  return *file;
}

ItemFile& ReadingFile(const std::unique_ptr<ItemFile>& file) {
  ItemFile& open = OpenFile(file);
  if (open.Mode() != FileMode::Read) throw FileError(FileErrorKind::BadFileMode);
  return open;
}

void OpenInto(std::unique_ptr<ItemFile>& file, std::string_view name, FileMode mode) {
  if (file) throw FileError(FileErrorKind::FileAlreadyOpen);
  file = ItemFile::Open(name, mode);
}

}  // namespace

std::string FormatRecord(const std::vector<Item>& items) {
  std::string record;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) record += ',';
    if (const std::string* text = std::get_if<std::string>(&items[i])) {
      record += '"';
      record += *text;
      record += '"';
    } else {
      std::string number = NumberText(std::get<float>(items[i]));
      if (!number.empty() && number.front() == ' ') number.erase(0, 1);
      record += number;
    }
  }
  record += "\r\n";
  return record;
}

std::string AppendedTo(std::string_view old, std::string_view records) {
  const std::size_t mark = std::min(old.find('\x1A'), old.size());
  std::string bytes(old.substr(0, mark));
  if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') bytes += "\r\n";
  bytes += records;
  bytes += old.substr(mark);
  return bytes;
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// ---- ItemFile ----

ItemFile::ItemFile(std::string name, FileMode mode) : name_(std::move(name)), mode_(mode) {}

ItemFile::~ItemFile() { Abandon(); }

std::unique_ptr<ItemFile> ItemFile::Open(std::string_view name, FileMode mode) {
  // Mended: every file of the game lives in the current folder, so a name
  // reaching elsewhere is refused rather than followed.
  if (!IsPlainFileName(name)) throw FileError(FileErrorKind::BadFileName);
  std::unique_ptr<ItemFile> file(new ItemFile(std::string(name), mode));
  switch (mode) {
    case FileMode::Read: file->OpenForReading(); break;
    case FileMode::Write: file->OpenForWriting(); break;
    case FileMode::Append: file->OpenForAppending(); break;
  }
  return file;
}

void ItemFile::OpenForReading() {
  WholeFile file = ReadWholeFile(name_);
  if (!file.bytes) Fail(file.error);
  contents_ = std::move(*file.bytes);
  reader_ = ItemReader(contents_);
}

void ItemFile::OpenForWriting() {
  // Mended: the old file is not emptied at the start. The records go to a
  // temporary file beside it, which replaces it only once complete, so a
  // failed or interrupted write loses nothing. A symbolic link is written
  // through to its target, so the link stays.
  target_ = WriteTarget(name_);
  struct stat old {};
  bool exists = ::stat(target_.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) Fail(EISDIR);
  if (exists && ::access(target_.c_str(), W_OK) != 0) Fail(errno);
  TemporaryFile temporary = MakeTemporaryFile(target_, exists ? std::optional<mode_t>(old.st_mode) : std::nullopt);
  if (temporary.fd < 0) Fail(temporary.error);
  fd_ = temporary.fd;
  temporaryName_ = std::move(temporary.name);
}

void ItemFile::OpenForAppending() {
  fd_ = ::open(name_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) Fail(errno);
  struct stat status {};
  if (::fstat(fd_, &status) != 0) Fail(errno);
  if (S_ISDIR(status.st_mode)) Fail(EISDIR);
  completeLength_ = status.st_size;
  // Mended: records appended after an end-of-file mark were never read, and
  // a record appended to a last line without its line end joined it.
  if (status.st_size == 0) return;
  WholeFile file = ReadWholeFile(name_);
  if (!file.bytes) Fail(file.error);
  const std::string& bytes = *file.bytes;
  if (bytes.find('\x1A') == std::string::npos && (bytes.back() == '\n' || bytes.back() == '\r')) return;
  ::close(fd_);
  fd_ = -1;
  original_ = std::move(file.bytes);
}

void ItemFile::Write(std::string_view bytes) {
  if (original_) {
    appended_.append(bytes);
    std::unique_ptr<ItemFile> whole = Open(name_, FileMode::Write);
    whole->Write(AppendedTo(*original_, appended_));
    whole->Close();
    return;
  }
  buffer_.append(bytes);
  if (mode_ == FileMode::Append) {
    // Each appended record is on disk the moment it is written, so a crash
    // or a closed window keeps every line entered so far.
    Flush();
    if (::fdatasync(fd_) != 0 && errno != EINVAL) Fail(errno);
    completeLength_ += static_cast<off_t>(bytes.size());
  } else if (buffer_.size() >= kWriteBufferBytes) {
    Flush();
  }
}

void ItemFile::Flush() {
  if (const int failure = WriteAllBytes(fd_, buffer_); failure != 0) Fail(failure);
  buffer_.clear();
}

void ItemFile::Close() {
  if (fd_ < 0 || mode_ == FileMode::Read) {
    Abandon();
    return;
  }
  Flush();
  if (const int failure = SyncFile(fd_); failure != 0) Fail(failure);
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) Fail(errno);
  if (mode_ == FileMode::Write) {
    if (::rename(temporaryName_.c_str(), target_.c_str()) != 0) Fail(errno);
    const std::string folderPart = FolderOf(temporaryName_);
    const std::string folderName = folderPart.empty() ? std::string(".") : folderPart;
    temporaryName_.clear();
    // The new name is on disk only once the folder is.
    int folder = ::open(folderName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
      ::fsync(folder);
      ::close(folder);
    }
  }
}

void ItemFile::Abandon() {
  buffer_.clear();
  if (mode_ == FileMode::Append && fd_ >= 0 && completeLength_ >= 0) {
    // Complete records stay; a record cut short by a failed write is taken
    // back, so no half record is left behind. When even that fails there is
    // nothing more to do: the file's owner has the error already.
    [[maybe_unused]] const int cut = ::ftruncate(fd_, completeLength_);
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporaryName_.empty()) ::unlink(temporaryName_.c_str());
  temporaryName_.clear();
}

void ItemFile::Fail(int errorNumber) { Fail(FileErrorKindOf(errorNumber)); }

void ItemFile::Fail(FileErrorKind kind) {
  Abandon();
  throw FileError(kind, name_);
}

// ---- The console's file operations ----

void Console::OpenRead(std::string_view name) { OpenInto(file_, name, FileMode::Read); }

void Console::OpenWrite(std::string_view name) { OpenInto(file_, name, FileMode::Write); }

void Console::OpenAppend(std::string_view name) { OpenInto(file_, name, FileMode::Append); }

void Console::WriteItems(const std::vector<Item>& items) {
  ItemFile& file = OpenFile(file_);
  if (file.Mode() == FileMode::Read) throw FileError(FileErrorKind::BadFileMode);
  try {
    file.Write(FormatRecord(items));
  } catch (const FileError&) {
    file_.reset();
    throw;
  }
}

std::string Console::ReadText() {
  std::optional<std::string> text = ReadingFile(file_).Reader().ReadText();
  if (!text) throw FileError(FileErrorKind::InputPastEndOfFile);
  return *text;
}

float Console::ReadNumber() {
  std::optional<float> number = ReadingFile(file_).Reader().ReadNumber();
  if (!number) throw FileError(FileErrorKind::InputPastEndOfFile);
  return *number;
}

bool Console::AtEnd() { return ReadingFile(file_).Reader().AtEnd(); }

ItemReader& Console::FileReader() { return ReadingFile(file_).Reader(); }

void Console::CloseFile() {
  if (!file_) return;
  std::unique_ptr<ItemFile> file = std::move(file_);
  file->Close();
}

void Console::AbandonFile() { file_.reset(); }

bool Console::FileOpen() const { return file_ != nullptr; }

}  // namespace console
