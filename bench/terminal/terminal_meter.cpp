// Measures the game in a terminal: it runs `quizzardly --terminal` on a
// pseudo-terminal of 80 x 25 that it reads itself, counting every byte the
// game writes, and plays through it:
//   - the title waiting: bytes a second and the share of a core used,
//     and the game's wakeups (context switches) a second;
//   - the board waiting for a pick: bytes a second, and the game's wakeups
//     a second;
//   - the answer timer running: bytes a second and the share of a core;
//   - one whole board, from its first frame (after the name's Enter) to
//     the standings of its twelfth question: bytes;
// each the median of RUNS runs.
//
// Usage: terminal_meter BINARY BANK_FOLDER [RUNS [SECONDS]]
// BANK_FOLDER is copied for each run; its answers must all be "blue" (the
// one-category fixture of the tests).

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Game {
  pid_t pid = -1;
  int fd = -1;
  long long bytes = 0;  // written by the game so far
};

// Reads what the game writes for this long.
void Pump(Game& game, double seconds) {
  const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0) return;
    pollfd entry{game.fd, POLLIN, 0};
    if (poll(&entry, 1, static_cast<int>(left)) <= 0) continue;
    char buffer[65536];
    const ssize_t count = read(game.fd, buffer, sizeof buffer);
    if (count <= 0) return;
    game.bytes += count;
  }
}

void Type(Game& game, const std::string& keys, double settleSeconds) {
  for (char key : keys) {
    ssize_t ignored = write(game.fd, &key, 1);
    (void)ignored;
    Pump(game, 0.05);
  }
  Pump(game, settleSeconds);
}

// CPU seconds of all the game's threads so far, to the nanosecond the
// scheduler counts (the first field of schedstat).
double CpuSeconds(pid_t pid) {
  double total = 0;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    std::ifstream schedstat(task.path() / "schedstat");
    long long nanoseconds = 0;
    if (schedstat >> nanoseconds) total += static_cast<double>(nanoseconds) / 1e9;
  }
  return total;
}

// Voluntary and involuntary context switches of all the game's threads.
long long Switches(pid_t pid) {
  long long total = 0;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    std::ifstream status(task.path() / "status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) {
        total += std::atoll(line.substr(line.find(':') + 1).c_str());
      }
    }
  }
  return total;
}

Game Start(const std::string& binary, const std::string& folder) {
  Game game;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  game.pid = forkpty(&game.fd, nullptr, nullptr, &size);
  if (game.pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    unsetenv("DISPLAY");
    execl(binary.c_str(), binary.c_str(), "--terminal", static_cast<char*>(nullptr));
    _exit(127);
  }
  return game;
}

struct Figures {
  double titleBytesPerSecond = 0;
  double titleCorePercent = 0;
  double titleWakeupsPerSecond = 0;
  double timerBytesPerSecond = 0;
  double timerCorePercent = 0;
  double boardWaitBytesPerSecond = 0;
  double boardWaitWakeupsPerSecond = 0;
  double boardBytes = 0;
};

Figures RunOnce(const std::string& binary, const std::string& bank, double seconds) {
  const fs::path folder = fs::temp_directory_path() / ("quizzardly-meter-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::copy(bank, folder, fs::copy_options::recursive);
  Game game = Start(binary, folder.string());
  Figures figures;

  Pump(game, 2.0);  // the title is drawn and waits
  long long bytes = game.bytes;
  double cpu = CpuSeconds(game.pid);
  long long switches = Switches(game.pid);
  const auto from = Clock::now();
  Pump(game, seconds);
  const double took = std::chrono::duration<double>(Clock::now() - from).count();
  figures.titleBytesPerSecond = (game.bytes - bytes) / took;
  figures.titleCorePercent = 100.0 * (CpuSeconds(game.pid) - cpu) / took;
  figures.titleWakeupsPerSecond = (Switches(game.pid) - switches) / took;

  Type(game, "x", 0.5);
  Type(game, "1\r", 0.3);
  const long long boardStart = game.bytes;
  Type(game, "Al\r", 2.0);
  {
    // The board waits for a pick.
    const long long before = game.bytes;
    const long long switchesBefore = Switches(game.pid);
    const auto boardFrom = Clock::now();
    Pump(game, seconds);
    const double boardTook = std::chrono::duration<double>(Clock::now() - boardFrom).count();
    figures.boardWaitBytesPerSecond = (game.bytes - before) / boardTook;
    figures.boardWaitWakeupsPerSecond = (Switches(game.pid) - switchesBefore) / boardTook;
  }
  for (int pick = 0; pick < 12; ++pick) {
    const std::string cell = std::string(1, static_cast<char>('a' + pick / 4)) + std::to_string(pick % 4 + 1);
    Type(game, cell, 0.8);
    if (pick == 0) {
      // The answer timer runs while the question waits for the answer.
      bytes = game.bytes;
      cpu = CpuSeconds(game.pid);
      const auto timerFrom = Clock::now();
      Pump(game, seconds / 2);
      const double timerTook = std::chrono::duration<double>(Clock::now() - timerFrom).count();
      figures.timerBytesPerSecond = (game.bytes - bytes) / timerTook;
      figures.timerCorePercent = 100.0 * (CpuSeconds(game.pid) - cpu) / timerTook;
    }
    Type(game, "blue.", 2.5);  // the ring, then the standings
    if (pick < 11) Type(game, " ", 1.0);
  }
  figures.boardBytes = static_cast<double>(game.bytes - boardStart);

  kill(game.pid, SIGTERM);
  Pump(game, 0.3);
  waitpid(game.pid, nullptr, 0);
  close(game.fd);
  fs::remove_all(folder);
  return figures;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: terminal_meter BINARY BANK_FOLDER [RUNS [SECONDS]]\n");
    return 2;
  }
  const std::string binary = fs::absolute(argv[1]).string();
  const std::string bank = fs::absolute(argv[2]).string();
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
  const double seconds = argc > 4 ? std::max(1.0, std::atof(argv[4])) : 10.0;
  std::vector<Figures> all;
  for (int run = 0; run < runs; ++run) all.push_back(RunOnce(binary, bank, seconds));
  const auto median = [&](double Figures::*field) {
    std::vector<double> values;
    for (const Figures& figures : all) values.push_back(figures.*field);
    return Median(values);
  };
  std::printf("medians of %d runs, %.0f s a wait, 80 x 25, TERM=xterm-256color\n", runs, seconds);
  std::printf("title waiting:       %10.1f bytes/s   (target 0)\n", median(&Figures::titleBytesPerSecond));
  std::printf("title waiting:       %10.3f %% of a core (target at most 0.2 %%)\n", median(&Figures::titleCorePercent));
  std::printf("title waiting:       %10.1f wakeups/s (target at most 1; one a clock tick would be 18.2)\n",
              median(&Figures::titleWakeupsPerSecond));
  std::printf("board waiting:       %10.1f bytes/s   (target 0)\n", median(&Figures::boardWaitBytesPerSecond));
  std::printf("board waiting:       %10.1f wakeups/s (target at most 1)\n", median(&Figures::boardWaitWakeupsPerSecond));
  std::printf("answer timer:        %10.1f bytes/s   (target at most 2048)\n", median(&Figures::timerBytesPerSecond));
  std::printf("answer timer:        %10.3f %% of a core\n", median(&Figures::timerCorePercent));
  std::printf("one whole board:     %10.0f bytes     (first frame to the twelfth standings)\n",
              median(&Figures::boardBytes));
  return 0;
}
