#pragma once
// The command shell on the headless host: there is no terminal, so the call
// is recorded in the dump stream and returns at once.

#include "console/shell_service.h"
#include "host/headless/headless_host.h"

namespace host {

class HeadlessShell : public console::ShellService {
 public:
  explicit HeadlessShell(HeadlessHost& host) : host_(host) {}
  void RunShell(console::Console& console) override;

 private:
  HeadlessHost& host_;
};

}  // namespace host
