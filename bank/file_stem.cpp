#include "bank/file_stem.h"

namespace bank {

// Placeholder until the file stem rule is built.
std::string FileStem(std::string_view name) { return std::string(name.substr(0, 8)); }

}  // namespace bank
