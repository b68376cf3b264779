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

// Starts the program with the arguments in the folder, its standard streams
// on /dev/null, with the environment given (the test's own when none); gives
// its process id (-1 when fork failed).
inline pid_t StartProgram(const std::string& program, const std::filesystem::path& folder,
                          std::vector<std::string> arguments, char* const* environment = environ) {
  arguments.insert(arguments.begin(), program);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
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
    execve(argv[0], argv.data(), environment);
    _exit(127);
  }
  return pid;
}

// Starts `program --script SCRIPT --dump /dev/null` in the folder.
inline pid_t StartScriptRun(const std::string& program, const std::filesystem::path& folder,
                            const std::filesystem::path& script) {
  return StartProgram(program, folder, {"--script", script.string(), "--dump", "/dev/null"});
}

}  // namespace test_support
