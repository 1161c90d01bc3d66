#pragma once
// A fresh folder for each file test, and the tools to look at it with other
// means than the code under test: plain streams and stat(2).
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "ui/common/safe_file.h"

namespace velra::test {

namespace fs = std::filesystem;

inline std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.is_open()) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteWhole(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    ASSERT_TRUE(out.good()) << path;
}

// The permission bits as lstat(2) sees them.
inline mode_t ModeOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

inline mode_t TypeOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & S_IFMT;
}

// Every name under `folder`, relative to it and sorted; an unfinished save's
// leftover shows up here whatever it is called. Links are not followed.
inline std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        names.push_back(entry.path().lexically_relative(folder).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A new folder, removed with everything in it afterwards. Others may enter
// it, so that a test can act in it as an unprivileged user.
class FileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "velra_safe_file_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << pattern;
        folder_ = pattern;
        ASSERT_EQ(::chmod(folder_.c_str(), 0755), 0);
    }

    void TearDown() override {
        // A test may have left a folder without write permission.
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(folder_, ignored)) {
            if (entry.is_directory(ignored) && !entry.is_symlink(ignored)) {
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
            }
        }
        fs::remove_all(folder_, ignored);
    }

    fs::path Folder() const { return folder_; }

  private:
    fs::path folder_;
};

// Lets files grow to `bytes` at most: the kernel takes what fits and then
// refuses with EFBIG, as a full disk would with ENOSPC. SIGXFSZ is ignored
// meanwhile, or it would end the test program.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &saved_), 0);
        saved_signal_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, saved_signal_);
    }

  private:
    rlimit saved_{};
    sighandler_t saved_signal_ = SIG_DFL;
};

class Umask {
  public:
    explicit Umask(mode_t mask) : saved_(::umask(mask)) {}
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;
    ~Umask() { ::umask(saved_); }

  private:
    mode_t saved_;
};

// A call that blocks (on a pipe, say) ends the test program by SIGALRM
// instead of hanging the test run.
class HangGuard {
  public:
    HangGuard() { ::alarm(10); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
    ~HangGuard() { ::alarm(0); }
};

// What an operation returned when run as a user to whom file permissions
// apply; `ran` is false when the test program could not become one, or that
// user could not reach the test's folder.
struct UnprivilegedOutcome {
    bool ran = false;
    std::optional<ui::FileProblem> problem;
};

// Whether every folder on the way to `folder` lets others through, so that a
// refusal met by another user comes from the folder itself.
inline bool OthersMayEnter(const fs::path& folder) {
    for (fs::path step = folder; step != step.parent_path(); step = step.parent_path()) {
        struct stat status {};
        if (::stat(step.c_str(), &status) != 0 || (status.st_mode & S_IXOTH) == 0) return false;
    }
    return true;
}

// Runs `operation` as it would run for an ordinary user. Root passes every
// permission check, and tests are run as root in CI: there it runs in a
// child process that has given up root for the user "nobody", which needs
// a way into `folder`.
inline UnprivilegedOutcome AsUnprivilegedUser(
    const fs::path& folder, const std::function<std::optional<ui::FileProblem>()>& operation) {
    if (::geteuid() != 0) return {true, operation()};
    if (!OthersMayEnter(folder)) return {};
    constexpr uid_t kNobody = 65534;
    std::array<int, 2> channel{};
    if (::pipe(channel.data()) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // ran, has problem, kind, errno
        std::array<int, 4> message{};
        if (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0) {
            const auto problem = operation();
            message = {1, problem ? 1 : 0, problem ? static_cast<int>(problem->kind) : 0,
                       problem ? problem->error : 0};
        }
        const auto sent = ::write(channel[1], message.data(), sizeof message);
        ::_exit(sent == static_cast<ssize_t>(sizeof message) ? 0 : 1);
    }
    ::close(channel[1]);
    std::array<int, 4> message{};
    const auto received = ::read(channel[0], message.data(), sizeof message);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (received != static_cast<ssize_t>(sizeof message) || message[0] == 0) return {};
    UnprivilegedOutcome outcome{true, std::nullopt};
    if (message[1] != 0) {
        outcome.problem =
            ui::FileProblem{static_cast<ui::FileProblemKind>(message[2]), message[3], 0};
    }
    return outcome;
}

}  // namespace velra::test

namespace velra::ui {

// Failures show the kind by name.
inline void PrintTo(FileProblemKind kind, std::ostream* os) {
    constexpr std::array kNames{"DiskFull",      "NoPermission", "ReadOnlyFileSystem",
                                "FolderMissing", "FileMissing",  "NotRegularFile",
                                "TooLarge",      "Other"};
    *os << kNames.at(static_cast<std::size_t>(kind));
}

inline void PrintTo(const FileProblem& problem, std::ostream* os) {
    PrintTo(problem.kind, os);
    *os << " (errno " << problem.error << ", limit " << problem.limit << ")";
}

}  // namespace velra::ui
