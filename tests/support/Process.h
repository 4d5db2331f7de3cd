#pragma once

#include "tests/support/TempDir.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

/// A shell command that runs as a child of the test, and never outlives it.
class Process
{
public:
    /// Whether the input ends after what is given, or stays open until the process ends, so that it waits
    /// for more at the end of it.
    enum class Input { Ends, StaysOpen };

    explicit Process(const std::string& command, std::string_view input = {}, Input end = Input::Ends)
    {
        std::string in = m_streams.path("in");
        if (end == Input::Ends)
            in = m_streams.write("in", input);
        else if (mkfifo(in.c_str(), S_IRUSR | S_IWUSR) != 0)
            std::abort();
        const std::string line =
            "exec " + command + " <" + in + " >" + m_streams.path("out") + " 2>" + m_streams.path("err");
        m_id = fork();
        if (m_id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
            _exit(127);
        }
        if (end == Input::StaysOpen) {
            // Opening waits for the child to open its end.
            m_input = open(in.c_str(), O_WRONLY | O_CLOEXEC);
            for (std::size_t done = 0; m_input >= 0 && done < input.size();) {
                const ssize_t written = ::write(m_input, input.data() + done, input.size() - done);
                if (written <= 0)
                    break;
                done += static_cast<std::size_t>(written);
            }
        }
    }

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    ~Process()
    {
        signal(SIGTERM);
        wait();
        if (m_input >= 0)
            close(m_input);
    }

    /// Waits until it has written that many lines, or has ended, or the time is up. True for the lines.
    bool waitForLines(std::size_t count, std::chrono::milliseconds patience)
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (static_cast<std::size_t>(std::ranges::count(output(), '\n')) < count) {
            if (int status = 0; !m_status && waitpid(m_id, &status, WNOHANG) == m_id)
                m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            if (m_status || std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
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
    int m_input = -1;
    std::optional<int> m_status;
};
