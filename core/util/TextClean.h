#pragma once

#include <string>

// Lower case with every space removed: how locations are compared and kept ("Andhra Pradesh"
// and "andhrapradesh" are the same region).
std::string lowerWithoutSpaces(const std::string& text);
