#pragma once
// The one open item file of the console.

#include <string>

namespace console {

class ItemFile {
 public:
  virtual ~ItemFile() = default;
};

}  // namespace console
