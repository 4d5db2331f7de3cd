#pragma once

#include "tests/support/TempDir.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>

/// A shell command that runs as a child of the test, and never outlives it.
class Process
{
public:
    explicit Process(const std::string& command, std::string_view input = {})
    {
        const std::string line = "exec " + command + " <" + m_streams.write("in", input) + " >" +
                                 m_streams.path("out") + " 2>" + m_streams.path("err");
        m_id = fork();
        if (m_id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
            _exit(127);
        }
    }

    ~Process()
    {
        signal(SIGTERM);
        wait();
    }

    void signal(int number) const
    {
        if (m_id > 0 && !m_status)
            kill(m_id, number);
    }

    /// Its exit status, or -1 when a signal ended it.
    int wait()
    {
        if (!m_status) {
            int status = -1;
            waitpid(m_id, &status, 0);
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return *m_status;
    }

    /// What it has written so far.
    std::string output() const { return m_streams.read("out"); }
    std::string errors() const { return m_streams.read("err"); }

private:
    TempDir m_streams;
    pid_t m_id = -1;
    std::optional<int> m_status;
};
