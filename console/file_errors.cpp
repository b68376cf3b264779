#include <cerrno>
#include <string>

#include "console/errors.h"

namespace console {

const char* FileErrorText(FileErrorKind kind) {
  switch (kind) {
    case FileErrorKind::FileNotFound: return "File not found";
    case FileErrorKind::PathNotFound: return "Path not found";
    case FileErrorKind::PermissionDenied: return "Permission denied";
    case FileErrorKind::DiskFull: return "Disk full";
    case FileErrorKind::PathFileAccessError: return "Path/File access error";
    case FileErrorKind::BadFileName: return "Bad file name";
    case FileErrorKind::TooManyFiles: return "Too many files";
    case FileErrorKind::DiskNotReady: return "Disk not ready";
    case FileErrorKind::DeviceIoError: return "Device I/O error";
    case FileErrorKind::BadFileNumber: return "Bad file number";
    case FileErrorKind::BadFileMode: return "Bad file mode";
    case FileErrorKind::FileAlreadyOpen: return "File already open";
    case FileErrorKind::InputPastEndOfFile: return "Input past end of file";
    case FileErrorKind::NotAFile:
    case FileErrorKind::FileTooLarge: return "Path/File access error";
  }
  return "Device I/O error";
}

std::string FileErrorDetail(FileErrorKind kind, std::string_view file) {
  if (file.empty()) return std::string();
  if (kind == FileErrorKind::NotAFile) return std::string(file) + " is not a plain file";
  if (kind == FileErrorKind::FileTooLarge)
    return std::string(file) + " is larger than " + std::to_string(kLargestReadBytes / (1024 * 1024)) + " MB";
  return std::string();
}

FileErrorKind FileErrorKindOf(int errorNumber) {
  switch (errorNumber) {
    case ENOENT: return FileErrorKind::FileNotFound;
    case ENOTDIR: return FileErrorKind::PathNotFound;
    case EACCES: case EPERM: case EROFS: return FileErrorKind::PermissionDenied;
    case ENOSPC: case EDQUOT: case EFBIG: return FileErrorKind::DiskFull;
    case EISDIR: case EBUSY: case ETXTBSY: case EEXIST: case ELOOP: return FileErrorKind::PathFileAccessError;
    case ENAMETOOLONG: case EINVAL: case EILSEQ: return FileErrorKind::BadFileName;
    case EMFILE: case ENFILE: return FileErrorKind::TooManyFiles;
    case ENXIO: case ENODEV: case ENOMEDIUM: return FileErrorKind::DiskNotReady;
    default: return FileErrorKind::DeviceIoError;
  }
}

}  // namespace console
