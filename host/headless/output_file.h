#pragma once
// The runner's outputs (shots, the dumps, the sound log), written so that
// nothing the program did not create is removed or emptied, and the files
// the game plays on are never written over.

#include <fstream>
#include <string>
#include <sys/types.h>
#include <vector>

namespace host {

// Files no output may go to: the script and the game's own files, and the
// run's own outputs (the dumps, the sound log), which a shot may not take.
class GuardedFiles {
 public:
  // Guards the file as it stands now; a name with no file is ignored.
  void Add(const std::string& path);
  // True when path names a guarded file (through links and other names).
  bool Holds(const std::string& path) const;
  // Guards an output of the run, made or not yet.
  void AddOutput(const std::string& path) { outputs_.push_back(path); }
  // True when path names the same file as an output of the run (SameFile).
  bool HoldsOutput(const std::string& path) const;

 private:
  struct Identity {
    dev_t device;
    ino_t inode;
  };
  std::vector<Identity> files_;
  std::vector<std::string> outputs_;
};

// True when the two paths name one file: when both exist, the same file
// (by device and inode, so through links, hard links and any spelling);
// when neither does, the same place once links are followed and the paths
// made absolute and plain ("x.txt" and "./x.txt").
bool SameFile(const std::string& a, const std::string& b);

// A new path or a regular file is written through a temporary file beside
// it, put in its place by Commit; a link is written through to its target.
// Any other existing file (a device, a pipe) is written straight, without
// emptying it first. Nothing but the temporary file is ever removed.
class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();  // an output not committed leaves no temporary file
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // False with error set ("cannot write NAME: reason") when it cannot be
  // opened, or when it names a guarded file.
  bool Open(const std::string& path, std::string& error, const GuardedFiles* guarded = nullptr);
  std::ostream& Stream() { return stream_; }
  // Flushes and puts the file in place; false with error set on a failure.
  bool Commit(std::string& error);

 private:
  std::string path_;
  std::string target_;
  std::string temporary_;  // empty when written straight
  std::ofstream stream_;
};

}  // namespace host
