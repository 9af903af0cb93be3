/*
 * Makes a folder with a unique name in the system's temporary directory, and ignores errors when
 * removing it, since a destructor must not throw.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <system_error>

namespace Testing {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "brova-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace Testing
