// The served game refuses to start with a bad address or without the web
// build, says why, and chooses and copies no bank first.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status;
  std::string output;
};

Outcome RunProgram(const std::string& arguments, const fs::path& home) {
  const std::string command = "cd '" + home.string() + "' && HOME='" + home.string() + "' XDG_DATA_HOME='" +
                              (home / "data").string() + "' '" QUIZZARDLY_BINARY "' " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  std::array<char, 256> buffer;
  while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(ServeStart, ABadAddressOrNoWebBuildStopsBeforeAnyBankIsChosen) {
  const fs::path home = fs::temp_directory_path() / ("quizzardly-serve-start-" + std::to_string(getpid()));
  fs::create_directories(home / "empty");
  // The least a web build holds.
  fs::create_directories(home / "site");
  for (const char* name : {"index.html", "page.js", "quizzardly.js"}) {
    FILE* file = std::fopen((home / "site" / name).c_str(), "w");
    std::fputs("<html><head></head></html>", file);
    std::fclose(file);
  }
  const std::string site = "--site '" + (home / "site").string() + "'";
  const struct {
    std::string arguments;
    std::string says;
  } cases[] = {
      {"--serve --bind nonsense " + site, "--bind needs an IP address, not 'nonsense'"},
      {"--serve --bind 192.0.2.1 " + site, "cannot listen on 192.0.2.1"},
      {"--serve --port 0 --site '" + (home / "empty").string() + "'", "no web build in"},
  };
  for (const auto& [arguments, says] : cases) {
    const Outcome run = RunProgram(arguments, home);
    EXPECT_EQ(run.status, 2) << arguments << "\n" << run.output;
    EXPECT_NE(run.output.find("quizzardly: cannot serve the game: " ), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(says), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(home / "data" / "quizzardly")) << arguments;
  }
  fs::remove_all(home);
}

}  // namespace
