/*
 * Forks one child per run, keeps up to `jobs` of them going and gathers what they send through
 * pipes. The parent maps each child's pid to its run number and the read end of its pipe; once
 * waitpid reports that child gone, its text is read, parsed and stored under its run number. The
 * children send bare numbers, one a line, and both sides rely on the order of
 * SimRecorder::MilestoneNames to tell which is which.
 */
#include "RunPool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

#include "DecimalText.h"

namespace tw {

namespace {

struct Child {
    int run = 0;
    int pipe = -1;
};

// In the child: plays, writes "seconds\n" per milestone, never returns.
[[noreturn]] void PlayInChild(int run, int out, const RunPool::Play& play) {
    int code = 0;
    try {
        std::string text;
        for (const SimRecorder::Milestone& m : play(run))
            text += DecimalText::Format(m.seconds) + "\n";
        // write may take only part of the text, so the loop carries on after what was sent.
        for (std::size_t sent = 0; sent < text.size();) {
            const ssize_t n = write(out, text.data() + sent, text.size() - sent);
            if (n <= 0) std::_Exit(1);
            sent += static_cast<std::size_t>(n);
        }
    } catch (...) {
        code = 1;
    }
    close(out);
    // _Exit runs no exit handlers and flushes no stdio buffers, so output the parent had buffered
    // before the fork is not written a second time.
    std::_Exit(code);
}

std::string ReadAll(int in) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(in, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(in);
    return text;
}

MilestoneTable::Run Parse(const std::string& text, const std::vector<std::string>& names) {
    MilestoneTable::Run run;
    std::size_t at = 0;
    for (const std::string& name : names) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string::npos) throw std::runtime_error("a run sent no milestones");
        run.push_back({name, std::strtod(text.substr(at, end - at).c_str(), nullptr)});
        at = end + 1;
    }
    return run;
}

}  // namespace

std::vector<MilestoneTable::Run> RunPool::PlayAll(int runs, int jobs, const Play& play,
                                                  const std::function<void(int)>& done) {
    const std::vector<std::string> names = SimRecorder::MilestoneNames();
    std::vector<MilestoneTable::Run> results(static_cast<std::size_t>(runs));
    std::map<pid_t, Child> running;
    int next = 0, finished = 0;
    while (finished < runs) {
        // At least one child is started even for 0 jobs, or waitpid would have nothing to wait
        // for.
        while (next < runs && static_cast<int>(running.size()) < std::max(jobs, 1)) {
            int ends[2];
            if (pipe(ends) != 0) throw std::runtime_error("cannot open a pipe for a run");
            const pid_t pid = fork();
            if (pid < 0) throw std::runtime_error("cannot start a process for a run");
            if (pid == 0) {
                close(ends[0]);
                PlayInChild(next, ends[1], play);
            }
            // read reports the end only when nobody holds the write end, so ReadAll would block if
            // the parent kept its copy.
            close(ends[1]);
            running[pid] = {next++, ends[0]};
        }
        // A child's few lines fit in the pipe, so it can end before it is read.
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        const auto child = running.find(pid);
        if (child == running.end()) continue;
        const std::string text = ReadAll(child->second.pipe);
        const int run = child->second.run;
        running.erase(child);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("run " + std::to_string(run + 1) + " failed");
        results[static_cast<std::size_t>(run)] = Parse(text, names);
        done(++finished);
    }
    return results;
}

}  // namespace tw
