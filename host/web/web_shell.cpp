#include "host/web/web_shell.h"

#include "console/console.h"

namespace host {

void WebShell::RunShell(console::Console& console) {
  console.PrintText("The browser has no command shell: press any key to return to the game.", console::End::Newline);
  console.WaitForKey();
}

}  // namespace host
