#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

/// A program that a test starts and, at the latest when this goes, kills.
class ChildProcess {
public:
    /// `environment` is added to the test's own, as "NAME=value". Its output goes to the file `output`, when given.
    explicit ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {},
                          const std::string& output = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// This very test program, to run some of its tests in a process of their own.
    static std::string Self();

    bool Running();
    void Signal(int signal) const;
    /// Waits for it to end; its exit status, or 128 + the signal that ended it.
    int Wait();

private:
    pid_t pid = -1;
    int status = -1;
};

/// The whole number in an environment variable, for the long runs; `usual` when it is not set.
int RoundsFromEnvironment(const char* name, int usual);
