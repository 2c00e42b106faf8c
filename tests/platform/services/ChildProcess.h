#pragma once
// Runs part of a test in a forked child, for what must not touch the test
// process: being killed mid-write, lowered file limits, another user id.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>

namespace tw {

class ChildProcess {
public:
    // Starts `body` in a child; its return value is the exit status. The child
    // may call Signal() to tell the parent it reached a point.
    explicit ChildProcess(const std::function<int(ChildProcess&)>& body) {
        if (::pipe(pipe_) != 0) return;
        pid_ = ::fork();
        if (pid_ != 0) {
            ::close(pipe_[1]);
            return;
        }
        ::close(pipe_[0]);
        int status = 99;
        try {
            status = body(*this);
        } catch (const std::exception&) {
            status = 98;
        }
        ::_exit(status);  // skips the test framework's exit handlers
    }
    ~ChildProcess() {
        if (pid_ > 0 && !reaped_) Kill();
        ::close(pipe_[0]);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    void Signal() {
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write(pipe_[1], &byte, 1);
    }
    // Blocks until the child signals; false if it ended first.
    bool WaitForSignal() {
        char byte = 0;
        return ::read(pipe_[0], &byte, 1) == 1;
    }
    // Exit status, or -1 when it did not exit normally.
    int Wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        reaped_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void Kill() {
        ::kill(pid_, SIGKILL);
        Wait();
    }

private:
    int pipe_[2] = {-1, -1};
    pid_t pid_ = -1;
    bool reaped_ = false;
};

}  // namespace tw
