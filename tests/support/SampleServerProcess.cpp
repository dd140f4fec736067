/*
 * Runs the sample server as a child process and talks to it through pipes: commands go to its
 * standard input, the ports it listens on are read from its standard output, and its standard
 * error is collected on request. Start returns true only once the expected ports are known. Stop
 * closes the input, waits, and kills the child if it lingers; Start's failures, Restart, Kill and
 * the destructor all go through it.
 */
#include "SampleServerProcess.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

std::string SampleServerProcess::ExecutablePath() { return TZ_BINARY_DIR "/tools/sampleserver/sampleserver"; }

SampleServerProcess::~SampleServerProcess() { Stop(); }

bool SampleServerProcess::Start(const Options& options, std::string* error) {
    auto fail = [&](const std::string& text) {
        if (error) *error = text;
        Stop();
        return false;
    };
    m_exitStatus = -1;
    m_errors.clear();
    if (&options != &m_options) m_options = options;
    const std::string exe = ExecutablePath();
    if (!std::filesystem::exists(exe)) return fail("no sample server at " + exe + " (build the sampleserver target)");
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    // Close-on-exec drops the child's spare pipe ends at execv, while the dup2 copies stay open.
    // Without it the server would hold the write end of its own input and never see that input
    // end.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 ||
        (options.keepErrors && ::pipe2(err, O_CLOEXEC) != 0)) {
        for (int fd : {in[0], in[1], out[0], out[1]})
            if (fd >= 0) ::close(fd);
        return fail("pipe failed");
    }
    std::vector<std::string> args = {exe, "--control-stdin"};
    args.insert(args.end(), options.args.begin(), options.args.end());
    // These pointers lead into the strings of args, which must not change from here on; execv
    // needs the closing null.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t parent = ::getpid();
    m_pid = ::fork();
    if (m_pid == 0) {
        // The server must not outlive the test process.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no signal would come; a changed parent id
        // reveals that case.
        if (::getppid() != parent) ::_exit(1);
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        if (err[1] >= 0) ::dup2(err[1], STDERR_FILENO);
        // Set in the child alone, so the test process keeps its own limit on open files.
        if (options.maxFiles > 0) {
            rlimit limit{static_cast<rlim_t>(options.maxFiles), static_cast<rlim_t>(options.maxFiles)};
            ::setrlimit(RLIMIT_NOFILE, &limit);
        }
        ::execv(exe.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    // With the parent's copies of the write ends closed, a read reports end of file once the
    // server is gone.
    if (err[1] >= 0) ::close(err[1]);
    m_stdin = in[1];
    m_stdout = out[0];
    m_stderr = err[0];
    // Errors() reads until nothing is left, which would block on a quiet server without this flag.
    if (m_stderr >= 0) ::fcntl(m_stderr, F_SETFL, O_NONBLOCK);
    if (m_pid < 0) return fail("fork failed");

    std::string text;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    const bool http = std::find(options.args.begin(), options.args.end(), "--patch-dir") != options.args.end();
    while (m_loginPort == 0 || m_worldPort == 0 || (http && m_httpPort == 0)) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return fail("the sample server did not report its ports");
        Errors();  // a server that writes much to standard error must not stall
        pollfd p{m_stdout, POLLIN, 0};
        // Waits 20 ms at most per turn, so standard error is drained regularly even while no port
        // is reported.
        if (::poll(&p, 1, static_cast<int>(std::min<long>(left.count(), 20))) <= 0) continue;
        char buf[256];
        ssize_t n = ::read(m_stdout, buf, sizeof buf);
        if (n <= 0) return fail("the sample server ended before it listened");
        text.append(buf, static_cast<std::size_t>(n));
        // The text gathered so far is scanned again after each read: if "login 7001" arrives first
        // and "world 7002" later, the first scan sets one port and the next sets both.
        std::sscanf(text.c_str(), "login %d\nworld %d", &m_loginPort, &m_worldPort);
        if (std::size_t h = text.find("http "); h != std::string::npos) std::sscanf(text.c_str() + h, "http %d", &m_httpPort);
    }
    // Stop zeroes the current ports; these copies survive it so that Restart can ask for the same
    // ones.
    m_lastLoginPort = m_loginPort;
    m_lastWorldPort = m_worldPort;
    return true;
}

bool SampleServerProcess::Restart(std::string* error) {
    Stop();
    if (m_lastLoginPort == 0) {
        if (error) *error = "the sample server was never started";
        return false;
    }
    Options again = m_options;
    again.args.insert(again.args.end(), {"--login-port", std::to_string(m_lastLoginPort), "--world-port",
                                         std::to_string(m_lastWorldPort)});
    const Options first = m_options;
    const bool started = Start(again, error);
    // Start stored the options with the port arguments added; putting the first ones back keeps
    // repeated restarts from piling them up.
    m_options = first;
    return started;
}

void SampleServerProcess::Kill() {
    if (m_pid > 0) ::kill(m_pid, SIGKILL);
    Stop();
}

bool SampleServerProcess::Command(const std::string& line) {
    if (m_stdin < 0) return false;
    std::string text = line + "\n";
    // A partial write counts as failure.
    return ::write(m_stdin, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

const std::string& SampleServerProcess::Errors() {
    char buf[4096];
    ssize_t n;
    while (m_stderr >= 0 && (n = ::read(m_stderr, buf, sizeof buf)) > 0) m_errors.append(buf, static_cast<std::size_t>(n));
    return m_errors;
}

void SampleServerProcess::Stop() {
    if (m_stdin >= 0) ::close(m_stdin);  // the server quits when its input ends
    m_stdin = -1;
    if (m_pid > 0) {
        int status = 0;
        bool ended = false;
        // Gives the server about a second to quit (200 times 5 ms). Standard error is drained on
        // each turn, since a server blocked on a full pipe could not exit.
        for (int k = 0; k < 200 && !ended; ++k) {
            Errors();
            ended = ::waitpid(m_pid, &status, WNOHANG) == m_pid;
            if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!ended) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, &status, 0);
        }
        // An ordinary exit gives its code, an end by signal gives -1.
        m_exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    m_pid = -1;
    // Collects what the server wrote just before it ended; this must come before the pipe is
    // closed. The text stays readable until the next Start.
    Errors();
    for (int* fd : {&m_stdout, &m_stderr}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
    m_loginPort = m_worldPort = m_httpPort = 0;
}
