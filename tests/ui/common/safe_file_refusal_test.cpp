// Saves that must not happen: onto a folder, pipe, socket or device node, into
// a missing folder, where the user may not write. Each is refused with its
// kind and leaves everything as it was. Saves through a symbolic link reach
// the file it names and keep the link.
#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

#include <cstring>
#include <ostream>
#include <string_view>

#include "tests/ui/common/file_fixture.h"
#include "ui/common/safe_file.h"

namespace velra::test {
namespace {

using ui::FileProblem;
using ui::FileProblemKind;
using ui::WriteFileSafely;

// Contents of a file that exists before a save; finding it unchanged afterwards shows that a
// refused save wrote nothing.
constexpr std::string_view kOld = "{\"version\": 1}\n";
// What every save writes; it differs from kOld, so a save that did land can be told apart.
constexpr std::string_view kNew = "{\"version\": 1, \"A\": {\"chainrings\": [50, 34]}}\n";
// The problem expected for each target that is not a regular file, with errno and limit both 0.
const FileProblem kNotRegular{FileProblemKind::NotRegularFile, 0, 0};

// Leaves a socket node at `path` by binding a Unix socket; the node stays in the folder after the
// descriptor is closed, and that node is all the refusal test needs.
void MakeSocket(const fs::path& path) {
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address is zeroed and the check is strict, so sun_path keeps room for a terminating zero
    // after the copied path.
    ASSERT_LT(path.native().size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.c_str(), path.native().size());
    EXPECT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(listener);
}

// One refused save: `make` builds the scene in the fresh folder, `target` is the name the save is
// given, `expected` is the exact problem, and `entriesAfter` is what must be found afterwards.
struct RefusalCase {
    const char* name;
    std::function<void(const fs::path& folder)> make;
    const char* target;  // relative to the folder
    FileProblem expected;
    // Sorted relative names as Entries returns them, such as {"d", "t"}; they match what `make`
    // created, since a refused save may leave no leftover of its own.
    std::vector<std::string> entriesAfter;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class SaveRefuses : public FileTest, public ::testing::WithParamInterface<RefusalCase> {};

// Both names and file types are compared, so a save that replaced a pipe or socket with a regular
// file of the same name still fails here.
TEST_P(SaveRefuses, AndLeavesEverythingAsItWas) {
    GetParam().make(Folder());
    // The type of each entry, in Entries' sorted order; TypeOf uses lstat, so a link counts as a
    // link and not as what it names.
    const auto types = [&] {
        std::vector<mode_t> found;
        for (const auto& name : Entries(Folder())) found.push_back(TypeOf(Folder() / name));
        return found;
    };
    const std::vector<mode_t> typesBefore = types();
    // Armed just before the save: opening the pipe for writing would block without a reader, and
    // the alarm then ends the program instead of hanging the run.
    const HangGuard guard;
    EXPECT_EQ(WriteFileSafely(Folder() / GetParam().target, kNew), GetParam().expected);
    EXPECT_EQ(Entries(Folder()), GetParam().entriesAfter);
    EXPECT_EQ(types(), typesBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SaveRefuses,
    ::testing::Values(
        RefusalCase{"a folder",
                    [](const fs::path& f) { fs::create_directory(f / "t"); },
                    "t",
                    kNotRegular,
                    {"t"}},
        // Opening a pipe for writing would wait for a reader.
        RefusalCase{"a pipe",
                    [](const fs::path& f) { ASSERT_EQ(::mkfifo((f / "t").c_str(), 0644), 0); },
                    "t",
                    kNotRegular,
                    {"t"}},
        RefusalCase{
            "a socket", [](const fs::path& f) { MakeSocket(f / "t"); }, "t", kNotRegular, {"t"}},
        RefusalCase{"a link to a folder",
                    [](const fs::path& f) {
                        // The link "t" names "d" relative to its own folder.
                        fs::create_directory(f / "d");
                        fs::create_symlink("d", f / "t");
                    },
                    "t",
                    kNotRegular,
                    {"d", "t"}},
        RefusalCase{"a name that ends in a slash",
                    [](const fs::path& f) { fs::create_directory(f / "d"); },
                    "d/",
                    kNotRegular,
                    {"d"}},
        RefusalCase{"a missing folder",
                    [](const fs::path&) {},
                    "missing/t.json",
                    FileProblem{FileProblemKind::FolderMissing, ENOENT, 0},
                    {}},
        RefusalCase{"a file where the folder should be",
                    [](const fs::path& f) { WriteWhole(f / "file", std::string(kOld)); },
                    "file/t.json",
                    FileProblem{FileProblemKind::FolderMissing, ENOTDIR, 0},
                    {"file"}},
        RefusalCase{"links that lead round in a circle",
                    [](const fs::path& f) {
                        // "a" and "b" name each other, so resolving either never ends; the
                        // expected problem is kind Other with ELOOP.
                        fs::create_symlink("b", f / "a");
                        fs::create_symlink("a", f / "b");
                    },
                    "a",
                    FileProblem{FileProblemKind::Other, ELOOP, 0},
                    {"a", "b"}}));

// /dev/null's device number on Linux: major 1, minor 3.
bool IsNullDevice(const char* path) {
    // lstat, so a link standing at /dev/null does not pass for the device.
    struct stat status {};
    return ::lstat(path, &status) == 0 && S_ISCHR(status.st_mode) &&
           status.st_rdev == makedev(1, 3);
}

// The node itself and a link to it. A save that wrongly replaced the node
// would leave the machine without /dev/null for everyone; the test puts it
// back before it fails.
TEST_F(FileTest, SaveRefusesTheNullDevice) {
    // If /dev/null is not the null device before the test begins, the test stops here and saves
    // nothing.
    ASSERT_TRUE(IsNullDevice("/dev/null"));
    fs::create_symlink("/dev/null", Folder() / "link");
    // The device node by its own path, then through a link in the test's folder.
    for (const fs::path& target : {fs::path("/dev/null"), Folder() / "link"}) {
        EXPECT_EQ(WriteFileSafely(target, kNew), kNotRegular) << target;
        // Checked after each save and before any assertion, so the repair below can run before the
        // test stops.
        const bool intact = IsNullDevice("/dev/null");
        // Recreating a character device needs root, so the repair is tried only then; otherwise
        // the assertion alone reports the damage.
        if (!intact && ::geteuid() == 0) {
            ::unlink("/dev/null");
            ::mknod("/dev/null", S_IFCHR | 0666, makedev(1, 3));
            ::chmod("/dev/null", 0666);
        }
        ASSERT_TRUE(intact) << "after saving to " << target;
    }
    // After both saves the link must still be a link naming /dev/null, with nothing left beside it
    // in the folder.
    EXPECT_EQ(TypeOf(Folder() / "link"), static_cast<mode_t>(S_IFLNK));
    EXPECT_EQ(fs::read_symlink(Folder() / "link"), "/dev/null");
    EXPECT_EQ(Entries(Folder()), std::vector<std::string>{"link"});
}

struct PermissionCase {
    const char* name;
    mode_t folderMode;
    // Empty when the save is to create a new file; the folder must then stay empty.
    std::optional<mode_t> fileMode;  // none: no file there yet
};

void PrintTo(const PermissionCase& c, std::ostream* os) { *os << c.name; }

class SaveWithoutPermission : public FileTest,
                              public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(SaveWithoutPermission, IsRefused) {
    const fs::path folder = Folder() / "locked";
    fs::create_directory(folder);
    const fs::path target = folder / "setup.velragear";
    // The file is written and given its mode before the folder loses write permission, so
    // WriteWhole can create it even when tests run as an ordinary user.
    if (GetParam().fileMode) {
        WriteWhole(target, std::string(kOld));
        ASSERT_EQ(::chmod(target.c_str(), *GetParam().fileMode), 0);
    }
    ASSERT_EQ(::chmod(folder.c_str(), GetParam().folderMode), 0);
    // The whole test folder is passed, since AsUnprivilegedUser checks that others may enter every
    // folder on the way to it.
    const UnprivilegedOutcome outcome =
        AsUnprivilegedUser(Folder(), [&] { return WriteFileSafely(target, kNew); });
    // With `ran` false no outcome exists to check, so the test is skipped rather than failed.
    if (!outcome.ran) GTEST_SKIP() << "running as root, and user nobody cannot act in " << Folder();
    EXPECT_EQ(outcome.problem, (FileProblem{FileProblemKind::NoPermission, EACCES, 0}));
    // Looked at afterwards by the test's own user: the old bytes remain and no leftover sits
    // beside the file.
    if (GetParam().fileMode) {
        EXPECT_EQ(ReadWhole(target), kOld);
        EXPECT_EQ(Entries(folder), std::vector<std::string>{"setup.velragear"});
    } else {
        EXPECT_EQ(Entries(folder), std::vector<std::string>{});
    }
}

// The folder modes leave search permission for everyone, so only the
// missing write permission stands in the way.
INSTANTIATE_TEST_SUITE_P(
    Permissions, SaveWithoutPermission,
    ::testing::Values(PermissionCase{"new file in a read-only folder", 0555, std::nullopt},
                      PermissionCase{"writable file in a read-only folder", 0555, 0666},
                      // The folder would allow the rename; the file itself is
                      // read-only, and a save must not get round that.
                      PermissionCase{"read-only file in a writable folder", 0777, 0444}));

// One save through a symbolic link: `link` is the name saved to, `file` the regular file that must
// end up holding kNew.
struct LinkCase {
    const char* name;
    std::function<void(const fs::path& folder)> make;
    const char* link;  // relative to the folder
    const char* file;  // where the save must land
    std::vector<std::string> entriesAfter;
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class SaveThroughLink : public FileTest, public ::testing::WithParamInterface<LinkCase> {};

// The link's target is read before the save and compared after it, so a save that replaced the
// link or pointed it elsewhere fails.
TEST_P(SaveThroughLink, ReachesTheFileAndKeepsTheLink) {
    GetParam().make(Folder());
    const fs::path link = Folder() / GetParam().link;
    const fs::path pointsAt = fs::read_symlink(link);
    ASSERT_EQ(WriteFileSafely(link, kNew), std::nullopt);
    EXPECT_EQ(ReadWhole(Folder() / GetParam().file), kNew);
    EXPECT_EQ(TypeOf(link), static_cast<mode_t>(S_IFLNK));
    EXPECT_EQ(fs::read_symlink(link), pointsAt);
    EXPECT_EQ(Entries(Folder()), GetParam().entriesAfter);
}

// Writes kOld, so a save that landed shows as kNew in the same file.
void MakeFile(const fs::path& path) { WriteWhole(path, std::string(kOld)); }

INSTANTIATE_TEST_SUITE_P(
    Links, SaveThroughLink,
    ::testing::Values(LinkCase{"beside the file",
                               [](const fs::path& f) {
                                   MakeFile(f / "real.json");
                                   fs::create_symlink("real.json", f / "link.json");
                               },
                               "link.json",
                               "real.json",
                               {"link.json", "real.json"}},
                      // A relative link counts from its own folder, not the working one.
                      LinkCase{"in a subfolder, pointing up",
                               [](const fs::path& f) {
                                   MakeFile(f / "real.json");
                                   fs::create_directory(f / "sub");
                                   // "../real.json" resolves from "sub", so the save must land in
                                   // the test folder itself.
                                   fs::create_symlink("../real.json", f / "sub/link.json");
                               },
                               "sub/link.json",
                               "real.json",
                               {"real.json", "sub", "sub/link.json"}},
                      LinkCase{"to another folder by its full path",
                               [](const fs::path& f) {
                                   fs::create_directory(f / "other");
                                   MakeFile(f / "other/real.json");
                                   // An absolute target, which resolves the same from any working
                                   // folder.
                                   fs::create_symlink(f / "other/real.json", f / "link.json");
                               },
                               "link.json",
                               "other/real.json",
                               {"link.json", "other", "other/real.json"}},
                      LinkCase{"to another link",
                               [](const fs::path& f) {
                                   MakeFile(f / "real.json");
                                   fs::create_symlink("real.json", f / "middle.json");
                                   // Two links in a row; the save must follow both to reach
                                   // "real.json".
                                   fs::create_symlink("middle.json", f / "link.json");
                               },
                               "link.json",
                               "real.json",
                               {"link.json", "middle.json", "real.json"}},
                      // open(2) would create the file the link names; so does a save.
                      LinkCase{"to a file not yet there",
                               [](const fs::path& f) {
                                   // A link whose target does not exist yet; the save creates
                                   // "new.json" and the link stays in place beside it.
                                   fs::create_symlink("new.json", f / "link.json");
                               },
                               "link.json",
                               "new.json",
                               {"link.json", "new.json"}}));

}  // namespace
}  // namespace velra::test
