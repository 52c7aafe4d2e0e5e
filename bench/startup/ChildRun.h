#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

// One run of a program to a line it writes on standard output or error: how long from starting the
// process to that line, and its resident memory a moment later.
struct ChildRun {
    double milliseconds = 0;
    double residentMiB = 0;
    // Of the resident memory: the process's own (heap, pixels, stacks) and mapped files
    // (libraries, fonts, the resource data of the program).
    double anonymousMiB = 0;
    double fileMiB = 0;
    // The scene steps the app's log shows on the way, by its own clock: "load scene NAME" and
    // "first frame of scene NAME", milliseconds after the process was started.
    std::vector<std::pair<QString, double>> steps;
};

// Starts `program` with `arguments` (offscreen), waits for an output line containing
// `marker`, waits `settleMs` more, reads the resident set size, then ends the process. None,
// with `error` filled, when the line does not come within the time limit.
std::optional<ChildRun> runToMarker(const QString& program, const QStringList& arguments,
    const QString& marker, int settleMs, QString& error);
