// The floor the window host is measured against: a minimal SDL2 program that
// opens a window and an audio device the way the game does, draws one frame,
// and then blocks in SDL_WaitEvent, drawing again only when a key is pressed
// or the window is exposed. With QUIZZARDLY_BENCH=1 it prints the same timing
// lines as the game. It uses SDL's software renderer and plain window pixels,
// as the game does; with --sdl-default it leaves the choice to SDL (without
// a GPU: a software OpenGL).
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

long long EpochMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

void Silence(void*, Uint8* stream, int bytes) { std::memset(stream, 0, static_cast<std::size_t>(bytes)); }

}  // namespace

int main(int argc, char** argv) {
  const char* benchValue = std::getenv("QUIZZARDLY_BENCH");
  const bool bench = benchValue && std::strcmp(benchValue, "1") == 0;
  if (!(argc > 1 && std::strcmp(argv[1], "--sdl-default") == 0)) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
    return 2;
  }
  SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 720,
                                        SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
    return 2;
  }
  int shade = 0;
  auto draw = [&] {
    SDL_SetRenderDrawColor(renderer, 0, 0, static_cast<Uint8>(0xAA - shade), 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  };
  draw();
  if (bench) std::fprintf(stderr, "bench first-frame-epoch-us %lld\n", EpochMicroseconds());

  SDL_InitSubSystem(SDL_INIT_AUDIO);
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  wanted.callback = Silence;
  const SDL_AudioDeviceID audio = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (audio != 0) SDL_PauseAudioDevice(audio, 0);
  SDL_StartTextInput();

  SDL_Event event;
  while (SDL_WaitEvent(&event)) {
    if (event.type == SDL_QUIT) break;
    if (event.type == SDL_KEYDOWN || event.type == SDL_TEXTINPUT ||
        (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)) {
      const auto start = std::chrono::steady_clock::now();
      const bool key = event.type != SDL_WINDOWEVENT;
      if (key) shade ^= 0x20;
      draw();
      if (bench && key && event.type == SDL_TEXTINPUT) {
        const auto took = std::chrono::steady_clock::now() - start;
        std::fprintf(stderr, "bench key-to-frame-us %lld\n",
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(took).count()));
      }
    }
  }
  if (audio != 0) SDL_CloseAudioDevice(audio);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
