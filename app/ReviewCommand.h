#pragma once

#include <QString>
#include <cstdio>

// `rummy --review FILE`: the review of every deal of the player in a hub recording, printed
// headless, a line per turn. Exit 0; 2 with a message when the file cannot be read.
class ReviewCommand {
public:
    static int run(const QString& path, std::FILE* out, std::FILE* err);
};
