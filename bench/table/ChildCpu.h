#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <sys/types.h>

// CPU seconds spent in user space and in the kernel.
struct CpuTimes {
    double user = 0;
    double system = 0;

    double total() const { return user + system; }
    CpuTimes operator-(const CpuTimes& other) const
    {
        return { user - other.user, system - other.system };
    }
};

// A child process whose CPU time is read: while it runs from /proc (whole process and each
// thread, in clock ticks), once it has ended from the kernel's account of it (wait4, which
// counts the threads that ended before it too). A child still running is killed with this
// object.
class ChildCpu {
public:
    ChildCpu() = default;
    ~ChildCpu();
    ChildCpu(const ChildCpu&) = delete;
    ChildCpu& operator=(const ChildCpu&) = delete;

    // Starts `program` with `arguments` and the bench's environment, standard output into
    // `outputPath` and standard error into `errorPath`; false with the reason otherwise.
    bool start(const QString& program, const QStringList& arguments, const QString& outputPath,
        const QString& errorPath, QString& error);
    // Whether the child has ended (it is reaped then, and `ended()` holds its times).
    bool hasEnded();
    // Ends the child (SIGTERM) and waits for it.
    void terminate();

    // Whole process so far, while it runs.
    CpuTimes running() const;
    // CPU by thread name ("rummy", "QSGRenderThread", "Thread (pooled)"...) of the threads
    // alive now, while it runs.
    std::map<QString, CpuTimes> threads() const;
    // Whole process, once ended.
    const CpuTimes& ended() const { return _ended; }
    // Exit code once ended normally, else -1 (killed by a signal).
    int exitCode() const { return _exitCode; }

private:
    void reap(int options);

    pid_t _pid = -1;
    CpuTimes _ended;
    int _exitCode = -1;
};
