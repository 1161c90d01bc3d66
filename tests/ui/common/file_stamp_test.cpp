// What a file held when it was read or written, and whether it changed
// since: another writer's rewrite of the same size, a touch, a deletion, a
// folder in its place.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <variant>

#include "tests/ui/common/file_fixture.h"
#include "ui/common/safe_file.h"

namespace velra::test {
namespace {

using ui::ChangeSince;
using ui::FileChange;
using ui::FileStamp;

constexpr std::size_t kMost = 1 << 20;

class FileStampTest : public FileTest {
  protected:
    FileStamp Saved(const std::string& bytes) {
        FileStamp stamp;
        EXPECT_FALSE(ui::WriteFileSafely(Path(), bytes, &stamp).has_value());
        return stamp;
    }
    std::string Path() const { return (Folder() / "road.velragear").string(); }
    // Another program, with the file's path as "$1".
    void Shell(const std::string& script) const {
        const std::string command = "sh -c '" + script + "' sh '" + Path() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
};

TEST_F(FileStampTest, WhatWasWrittenIsWhatIsReadBack) {
    const FileStamp written = Saved("{\"cadence\": 90}\n");
    EXPECT_EQ(written.size, 16u);
    const auto read = ui::ReadFileStamped(Path(), kMost);
    ASSERT_TRUE(std::holds_alternative<ui::StampedBytes>(read));
    EXPECT_EQ(std::get<ui::StampedBytes>(read).stamp, written);
    EXPECT_EQ(ChangeSince(Path(), written, kMost), FileChange::None);
}

TEST_F(FileStampTest, AnotherWritersChangesAreFound) {
    // The same size, within the same tick of the clock: only the bytes tell.
    FileStamp stamp = Saved("{\"cadence\": 90}\n");
    Shell("printf \"{\\\"cadence\\\": 95}\\n\" > \"$1\"");
    struct stat status {};
    ASSERT_EQ(::stat(Path().c_str(), &status), 0);
    ASSERT_EQ(static_cast<std::uintmax_t>(status.st_size), stamp.size);
    EXPECT_EQ(ChangeSince(Path(), stamp, kMost), FileChange::Changed);

    // The same bytes with another time.
    stamp = Saved("{\"cadence\": 90}\n");
    Shell("touch -d \"2001-01-01 00:00\" \"$1\"");
    EXPECT_EQ(ChangeSince(Path(), stamp, kMost), FileChange::Changed);

    stamp = Saved("{\"cadence\": 90}\n");
    Shell("rm \"$1\"");
    EXPECT_EQ(ChangeSince(Path(), stamp, kMost), FileChange::Missing);
    Shell("mkdir \"$1\"");
    EXPECT_EQ(ChangeSince(Path(), stamp, kMost), FileChange::NotRegularFile);
}

}  // namespace
}  // namespace velra::test
