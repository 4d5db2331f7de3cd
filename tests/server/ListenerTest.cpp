/*
 * Tests the server at its edges: malformed HTTP bodies and paths, ports and directories it cannot
 * use, and the addresses a sandbox may listen on. Some tests use the server inside the test
 * process, others start the real executable through Program, which puts one output stream on a
 * pipe. Such a test checks that the child started, reads its line or signals it, and collects its
 * exit status by waiting.
 */
#include "tests/server/ServerFixture.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST_F(ServerTest, BadRequestsGetAnErrorAndTheServerGoesOn)
{
    const std::string& url = gameServer->getBaseUrl();
    // 2 << 20 is 2,097,152 bytes, which is over the size the server accepts.
    const std::string huge(2 << 20, 'x');
    EXPECT_EQ(post(url, "").status, 400);
    EXPECT_EQ(post(url, "\x0a\xff\xff\xff\xff\x0f").status, 400);
    EXPECT_EQ(post(url, bodyOf({}, proto::UNKNOW, proto::MailboxRequestProto())).status, 400);
    EXPECT_EQ(post(url, huge).status, 413);
    // Cut off in mid-transfer, so the client may not get to read the status.
    proto::RegisterRequestProto padded;
    padded.set_third_param(huge);
    EXPECT_FALSE(post(url, bodyOf({}, proto::REGISTER, padded), "Transfer-Encoding: chunked").succeeded);
    EXPECT_EQ(statusOf({1}, proto::LOGIN), proto::ERROR_PARAM);
    for (const char* path :
         {"pictures/..%2fserver.db", "pictures/%2fetc%2fpasswd", "server.json", "pictures/absent.png"})
        EXPECT_EQ(get(url + path).status, 404) << path;
    // The first account gets id 1 only if none of the requests above created one, the oversized
    // REGISTER included.
    EXPECT_EQ(signUp().id, 1);
}

TEST_F(ServerTest, APortInUseOrAnUnusableDirectoryIsRefused)
{
    const std::string& url = gameServer->getBaseUrl();
    // stoi stops at the first character that is not a digit, so anything after the port does no
    // harm. The new data directory below leaves the port as the only thing in conflict.
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    EXPECT_FALSE(server::GameServer::start({.dataDirectory = directory.path("second"), .port = port}));
    EXPECT_FALSE(server::GameServer::startEmbedded(directory.write("file", "")));
}

/// The server program with one of its streams on a pipe.
struct Program
{
    // The arguments are taken by value because posix_spawn wants mutable char pointers, and the
    // program's path is inserted before any pointer is taken, as inserting can move the strings.
    // The parent closes its copy of the write end, or readLine would never see the end of the
    // output. A failed start leaves child at 0, which the tests check for.
    explicit Program(std::vector<std::string> arguments, int stream = STDOUT_FILENO)
    {
        std::array<int, 2> pipeEnds{};
        if (pipe(pipeEnds.data()) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], stream);
        arguments.insert(arguments.begin(), SERVER_PROGRAM);
        std::vector<char*> pointers;
        pointers.reserve(arguments.size() + 1);
        for (std::string& argument : arguments)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        if (posix_spawn(&child, SERVER_PROGRAM, &actions, nullptr, pointers.data(), environ) != 0)
            child = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        output = pipeEnds[0];
    }

    ~Program() { close(output); }

    // Reads one byte at a time so that nothing after the newline is lost to the next call. At the
    // end of the output it returns what it has, perhaps an empty string.
    std::string readLine() const
    {
        std::string line;
        for (char c = 0; read(output, &c, 1) == 1 && c != '\n';)
            line += c;
        return line;
    }

    // Returns the raw status of waitpid, not an exit code. Zero means a normal exit with code 0; a
    // process that SIGTERM itself killed would give a nonzero status.
    int wait() const
    {
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    /// Ends a program that is still running after a few seconds, so that a test fails rather than hangs.
    int waitAtMost(std::chrono::seconds patience) const
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        int status = -1;
        // waitpid returns 0 while the child runs. After the kill the loop goes round until the
        // child is collected, and WIFEXITED is then false, which fails the test.
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline)
                kill(child, SIGKILL);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return status;
    }

    pid_t child = 0;
    int output = -1;
};

TEST_F(ServerTest, TheProgramPrintsItsUrlServesAndEndsOnASignal)
{
    // Port 0 lets the system pick a free port, so the printed line is the only way to learn the
    // URL.
    const Program program({"--data-dir=" + directory.path("alone"), "--listen=127.0.0.1:0"});
    ASSERT_GT(program.child, 0);
    const std::string url = program.readLine();
    EXPECT_TRUE(post(url, bodyOf({}, proto::REGISTER, proto::RegisterRequestProto())).succeeded);

    kill(program.child, SIGTERM);
    EXPECT_EQ(program.wait(), 0);
}

TEST(Loopback, IsTheOnlyHomeOfTheSandbox)
{
    for (const char* host : {"127.0.0.1", "127.8.9.10", "::1", "::ffff:127.0.0.1", "localhost"})
        EXPECT_TRUE(server::isLoopback(host)) << host;
    for (const char* host : {"0.0.0.0", "::", "10.0.0.1", "128.0.0.1", "::ffff:10.0.0.1", "example.org", ""})
        EXPECT_FALSE(server::isLoopback(host)) << host;
}

TEST_F(ServerTest, ASandboxOnAnAddressBeyondLoopbackIsRefused)
{
    EXPECT_FALSE(server::GameServer::start(
        {.dataDirectory = directory.path("wide"), .host = "0.0.0.0", .sandbox = true}));

    for (const char* address : {"0.0.0.0:0", "[::]:0"}) {
        const Program program({"--data-dir=" + directory.path("alone"), "--sandbox", "--listen", address},
                              STDERR_FILENO);
        ASSERT_GT(program.child, 0);
        // Waiting comes before reading, since readLine could block for good on a server that
        // wrongly kept running. The message stays in the pipe after the program has ended.
        const int status = program.waitAtMost(std::chrono::seconds(5));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << address;
        EXPECT_THAT(program.readLine(), testing::HasSubstr("--sandbox: serves only a loopback address"));
    }
}

} // namespace
