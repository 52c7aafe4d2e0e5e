/*
 * Construction throws when the folder could not be created.
 */
#include "tests/support/TempDir.h"

#include <stdexcept>

TempDir::TempDir()
{
    if (!_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}
