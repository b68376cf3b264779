// The program entry of the web build: runs the game on the browser host in
// the folder the page has prepared, again and again, each run after the
// page asks for it ("Play again", or a bank reset or loaded). Started with
// --served, the page is instead the view of a game served from elsewhere.

#include <string_view>

#include "app/run_program.h"
#include "console/console.h"
#include "host/web/served_view.h"
#include "host/web/web_host.h"
#include "host/web/web_shell.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--served") {
    host::ServedView view;
    view.Run();
  }
  host::WebHost webHost;
  host::WebShell shell;
  for (;;) {
    int status = 0;
    {
      console::Console console(webHost, &shell);
      status = app::RunProgram(console);
      if (!webHost.NewRunRequested()) console.Present();
    }
    if (!webHost.NewRunRequested()) webHost.WaitForNewRun(status);
    webHost.ClearNewRunRequest();
  }
}
