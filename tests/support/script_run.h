#pragma once
// Starting the program on a key script in a folder, in the background, for
// tests that watch or kill it while it runs.

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

// Starts `program --script SCRIPT --dump /dev/null` in the folder, its
// standard streams on /dev/null; gives its process id (-1 when fork failed).
inline pid_t StartScriptRun(const std::string& program, const std::filesystem::path& folder,
                            const std::filesystem::path& script) {
  const std::string scriptArgument = script.string();
  std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>("--script"),
                             const_cast<char*>(scriptArgument.c_str()), const_cast<char*>("--dump"),
                             const_cast<char*>("/dev/null"), nullptr};
  const pid_t pid = fork();
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec.
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
      dup2(null, STDIN_FILENO);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    if (chdir(folder.c_str()) != 0) _exit(126);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

}  // namespace test_support
