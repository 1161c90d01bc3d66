// Opening a file: the bytes of a regular file within the caller's limit;
// pipes, devices and folders refused at once; a file over the limit refused
// without reading it all; a missing or forbidden file named as such.
#include <sys/stat.h>
#include <unistd.h>

#include <ostream>
#include <string_view>
#include <variant>

#include "tests/ui/common/file_fixture.h"
#include "ui/common/safe_file.h"

namespace velra::test {
namespace {

using ui::FileProblem;
using ui::FileProblemKind;
using ui::FileRead;
using ui::ReadFileSafely;

const FileProblem kNotRegular{FileProblemKind::NotRegularFile, 0, 0};

FileProblem TooLarge(std::size_t limit) { return {FileProblemKind::TooLarge, 0, limit}; }

struct ReadCase {
    const char* name;
    std::string contents;
    std::size_t maxBytes;
    FileRead expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadWithin : public FileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadWithin, TheLimit) {
    const fs::path path = Folder() / "setup.velragear";
    WriteWhole(path, GetParam().contents);
    EXPECT_EQ(ReadFileSafely(path, GetParam().maxBytes), GetParam().expected);
}

// The limits sit at the file's size (accepted) and one byte below (refused).
INSTANTIATE_TEST_SUITE_P(
    Sizes, ReadWithin,
    ::testing::Values(
        ReadCase{"exactly the limit", "0123456789", 10, std::string("0123456789")},
        ReadCase{"one byte over the limit", "0123456789A", 10, TooLarge(10)},
        ReadCase{"empty, nothing allowed", "", 0, std::string()},
        ReadCase{"one byte, nothing allowed", "x", 0, TooLarge(0)},
        ReadCase{"zero bytes inside", std::string("a\0b\0", 4), 100, std::string("a\0b\0", 4)},
        // More than one buffer's worth for a reader of fixed size.
        ReadCase{"a larger file", std::string(10000, 'q'), 1 << 20, std::string(10000, 'q')}));

struct RefusedReadCase {
    const char* name;
    std::function<fs::path(const fs::path& folder)> make;  // gives the path to read
    FileProblem expected;
};

void PrintTo(const RefusedReadCase& c, std::ostream* os) { *os << c.name; }

class ReadRefuses : public FileTest, public ::testing::WithParamInterface<RefusedReadCase> {};

// Each refusal comes at once; one that waits (on a pipe without a writer,
// or reading /dev/zero) ends the test program by the guard's alarm.
TEST_P(ReadRefuses, AtOnce) {
    const fs::path path = GetParam().make(Folder());
    const HangGuard guard;
    EXPECT_EQ(ReadFileSafely(path, 1 << 20), FileRead(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, ReadRefuses,
    ::testing::Values(
        RefusedReadCase{"a pipe without a writer",
                        [](const fs::path& f) {
                            EXPECT_EQ(::mkfifo((f / "pipe").c_str(), 0644), 0);
                            return f / "pipe";
                        },
                        kNotRegular},
        RefusedReadCase{"/dev/zero, which never ends",
                        [](const fs::path&) { return fs::path("/dev/zero"); }, kNotRegular},
        // Empty like an empty file, but a device.
        RefusedReadCase{"/dev/null", [](const fs::path&) { return fs::path("/dev/null"); },
                        kNotRegular},
        RefusedReadCase{"a link to /dev/zero",
                        [](const fs::path& f) {
                            fs::create_symlink("/dev/zero", f / "link");
                            return f / "link";
                        },
                        kNotRegular},
        RefusedReadCase{"a folder", [](const fs::path& f) { return f; }, kNotRegular},
        // A terabyte without a disk block: reading it would take hours and
        // the memory would run out first.
        RefusedReadCase{"a huge sparse file",
                        [](const fs::path& f) {
                            const fs::path path = f / "huge";
                            WriteWhole(path, "");
                            EXPECT_EQ(::truncate(path.c_str(), off_t{1} << 40), 0);
                            return path;
                        },
                        TooLarge(1 << 20)},
        RefusedReadCase{"a missing file", [](const fs::path& f) { return f / "missing"; },
                        FileProblem{FileProblemKind::FileMissing, ENOENT, 0}},
        RefusedReadCase{"a file under a file",
                        [](const fs::path& f) {
                            WriteWhole(f / "file", "x");
                            return f / "file" / "x";
                        },
                        FileProblem{FileProblemKind::FileMissing, ENOTDIR, 0}}));

TEST_F(FileTest, ReadFollowsALinkToAFile) {
    WriteWhole(Folder() / "real.csv", "a,b\n1,2\n");
    fs::create_symlink("real.csv", Folder() / "link.csv");
    EXPECT_EQ(ReadFileSafely(Folder() / "link.csv", 100), FileRead(std::string("a,b\n1,2\n")));
}

// The files under /proc say their size is 0 and have more: reading goes on
// past the size, but never past the limit.
TEST(ReadFileSafely, GoesOnPastTheSizeUpToTheLimit) {
    struct stat status {};
    ASSERT_EQ(::stat("/proc/self/status", &status), 0);
    ASSERT_EQ(status.st_size, 0);

    const FileRead whole = ReadFileSafely("/proc/self/status", 1 << 20);
    ASSERT_TRUE(std::holds_alternative<std::string>(whole));
    // The kernel writes the first line as "Name:\t" and the program's name.
    EXPECT_EQ(std::get<std::string>(whole).rfind("Name:\t", 0), 0u);
    // Every line ends in a newline, the last one too.
    EXPECT_EQ(std::get<std::string>(whole).back(), '\n');

    // "Name:\t" alone is 6 bytes, and there are dozens of lines after it.
    EXPECT_EQ(ReadFileSafely("/proc/self/status", 8), FileRead(TooLarge(8)));
}

TEST_F(FileTest, ReadWithoutPermissionIsRefused) {
    const fs::path path = Folder() / "private.velragear";
    WriteWhole(path, "{}\n");
    ASSERT_EQ(::chmod(path.c_str(), 0200), 0);
    const UnprivilegedOutcome outcome =
        AsUnprivilegedUser(Folder(), [&]() -> std::optional<FileProblem> {
            FileRead read = ReadFileSafely(path, 100);
            if (auto* problem = std::get_if<FileProblem>(&read)) return *problem;
            return std::nullopt;
        });
    if (!outcome.ran) GTEST_SKIP() << "running as root, and user nobody cannot act in " << Folder();
    EXPECT_EQ(outcome.problem, (FileProblem{FileProblemKind::NoPermission, EACCES, 0}));
}

}  // namespace
}  // namespace velra::test
