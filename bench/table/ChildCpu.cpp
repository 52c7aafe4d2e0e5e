/*
 * Spawns a child process with its streams redirected and reads the CPU time it uses. `start` sets
 * `_pid`, and a value above zero means a child still to be reaped. `hasEnded`, `terminate` and the
 * destructor go through `reap`, which stores the times and exit code and clears `_pid`. `running`
 * and `threads` build their /proc paths from `_pid`, so they have to be called before that.
 */
#include "bench/table/ChildCpu.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

double seconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// The name and user and system time of /proc/.../stat. The name stands in parentheses and may
// hold spaces and parentheses itself: the fields after it start past the last ")".
std::pair<QString, CpuTimes> readStat(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.readAll();
    const qsizetype open = text.indexOf('(');
    const qsizetype close = text.lastIndexOf(')');
    if (open < 0 || close < open)
        return {};
    // Skipping ") " puts the state at index 0, so field n of the line is at n - 3: the user time,
    // field 14, is at 11.
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    // Fields 14 and 15 of the whole line, counted from the state (field 3).
    constexpr int kUser = 14 - 3;
    constexpr int kSystem = 15 - 3;
    if (fields.size() <= kSystem)
        return {};
    // The times are in clock ticks: at 100 ticks a second, 250 become 2.5 s.
    static const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    return { QString::fromUtf8(text.mid(open + 1, close - open - 1)),
        { fields[kUser].toDouble() / ticks, fields[kSystem].toDouble() / ticks } };
}

} // namespace

ChildCpu::~ChildCpu()
{
    if (_pid <= 0)
        return;
    // SIGKILL cannot be caught or ignored, so the blocking wait that follows comes to an end.
    kill(_pid, SIGKILL);
    reap(0);
}

bool ChildCpu::start(const QString& program, const QStringList& arguments,
    const QString& outputPath, const QString& errorPath, QString& error)
{
    // `argv` only points into these byte arrays, so they are filled first and must live until the
    // spawn.
    std::vector<QByteArray> strings { program.toLocal8Bit() };
    for (const QString& argument : arguments)
        strings.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& string : strings)
        argv.push_back(string.data());
    argv.push_back(nullptr);

    const QByteArray output = outputPath.toLocal8Bit();
    const QByteArray errors = errorPath.toLocal8Bit();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(
        &actions, STDOUT_FILENO, output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(
        &actions, STDERR_FILENO, errors.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The error comes back as the return value, not in errno, and PATH is not searched for the
    // program.
    const int failed = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        _pid = -1;
        error = QStringLiteral("cannot run %1: %2")
                    .arg(program, QString::fromLocal8Bit(std::strerror(failed)));
        return false;
    }
    return true;
}

void ChildCpu::reap(int options)
{
    int status = 0;
    rusage usage {};
    pid_t done = 0;
    do
        done = wait4(_pid, &status, options, &usage);
    while (done < 0 && errno == EINTR);
    // With WNOHANG the call gives 0 while the child runs; nothing is stored then.
    if (done != _pid)
        return;
    // Once reaped, the number may go to another process, so it must not be signalled again.
    _pid = -1;
    _ended = { seconds(usage.ru_utime), seconds(usage.ru_stime) };
    _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool ChildCpu::hasEnded()
{
    if (_pid > 0)
        reap(WNOHANG);
    return _pid <= 0;
}

void ChildCpu::terminate()
{
    if (_pid <= 0)
        return;
    kill(_pid, SIGTERM);
    reap(0);
}

CpuTimes ChildCpu::running() const
{
    return readStat(QStringLiteral("/proc/%1/stat").arg(_pid)).second;
}

std::map<QString, CpuTimes> ChildCpu::threads() const
{
    std::map<QString, CpuTimes> byName;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(_pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto [name, times] = readStat(tasks + u'/' + task + QStringLiteral("/stat"));
        // Threads sharing a name are summed into one entry: 0.5 s and 0.7 s of user time give 1.2
        // s.
        CpuTimes& sum = byName[name];
        sum.user += times.user;
        sum.system += times.system;
    }
    return byName;
}
