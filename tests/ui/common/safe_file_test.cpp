// Saving a file: a save cut off at any byte leaves the old file as it was and
// nothing else behind; a save that goes through replaces the contents exactly
// with the permissions a user expects.
#include <ostream>
#include <string_view>

#include "tests/ui/common/file_fixture.h"
#include "ui/common/safe_file.h"

namespace velra::test {
namespace {

using ui::FileProblem;
using ui::FileProblemKind;
using ui::WriteFileSafely;

constexpr std::string_view kOld = "the old contents, which a failed save must keep\n";

// A set-up as the gear window saves it.
constexpr std::string_view kSetupJson = R"({
  "format": "velra-gear-setups",
  "version": 1,
  "A": {
    "chainrings": [50, 34],
    "sprockets": [11, 12, 13, 14, 15, 17, 19, 21, 24, 28],
    "circumferenceMm": 2096,
    "crankTenthMm": 1700,
    "cadenceRpm": 90,
    "speedMilli": 30000,
    "unit": "km/h"
  }
}
)";

// A table export; its Japanese headings put a cut inside a character too.
constexpr std::string_view kTableCsv =
    "\"前\",\"後\",\"ギア比\",\"展開 (m)\",\"速度 (km/h)\"\n"
    "50,11,4.545,9.53,51.5\n50,12,4.167,8.73,47.2\n50,13,3.846,8.06,43.5\n"
    "50,14,3.571,7.49,40.4\n50,15,3.333,6.99,37.7\n50,17,2.941,6.17,33.3\n"
    "50,19,2.632,5.52,29.8\n50,21,2.381,4.99,26.9\n50,24,2.083,4.37,23.6\n"
    "50,28,1.786,3.74,20.2\n34,11,3.091,6.48,35.0\n34,12,2.833,5.94,32.1\n"
    "34,13,2.615,5.48,29.6\n34,14,2.429,5.09,27.5\n34,15,2.267,4.75,25.7\n"
    "34,17,2.000,4.19,22.6\n34,19,1.789,3.75,20.3\n34,21,1.619,3.39,18.3\n"
    "34,24,1.417,2.97,16.0\n34,28,1.214,2.55,13.7\n";

// The start of a PNG: its signature and header chunk hold zero bytes, which
// a save that stops at the first one would lose.
const std::string kPngStart(
    "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x02\x80\0\0\x01\xe0\x08\x06\0\0\0"
    "\x35\xd1\xdc\xe4\0\0\0\0IEND\xae\x42\x60\x82",
    45);

// A chart picture of some 5 KB: a bar and a label per gear.
std::string ChartSvg() {
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"480\" "
        "viewBox=\"0 0 640 480\">\n<title>ギア表</title>\n";
    for (int gear = 0; gear < 40; ++gear) {
        const std::string x = std::to_string(20 + gear * 15);
        const std::string height = std::to_string(40 + gear * 9);
        svg += "<rect x=\"" + x + "\" y=\"20\" width=\"12\" height=\"" + height +
               "\" fill=\"#3a6ea5\"/>\n<text x=\"" + x + "\" y=\"470\">" + std::to_string(gear) +
               "</text>\n";
    }
    return svg + "</svg>\n";
}

struct Payload {
    const char* name;
    std::string bytes;
};

void PrintTo(const Payload& payload, std::ostream* os) {
    *os << payload.name << " (" << payload.bytes.size() << " bytes)";
}

class SaveCutOff : public FileTest, public ::testing::WithParamInterface<Payload> {};

// The file size limit stops the save after each byte in turn, as a full disk
// would: k bytes go out, the next write is refused with EFBIG. Every k from 0
// to size - 1 must fail as "disk full" with the old file whole and no
// temporary file left; with k = size every byte fits and the save succeeds.
TEST_P(SaveCutOff, AtEveryByteKeepsTheOldFile) {
    const std::string& bytes = GetParam().bytes;
    const fs::path target = Folder() / "setup.velragear";
    WriteWhole(target, std::string(kOld));
    const FileProblem diskFull{FileProblemKind::DiskFull, EFBIG, 0};
    for (std::size_t allowed = 0; allowed < bytes.size(); ++allowed) {
        std::optional<FileProblem> problem;
        {
            const FileSizeLimit limit(allowed);
            problem = WriteFileSafely(target, bytes);
        }
        ASSERT_EQ(problem, diskFull) << "cut off after " << allowed << " bytes";
        ASSERT_EQ(ReadWhole(target), kOld) << "cut off after " << allowed << " bytes";
        ASSERT_EQ(Entries(Folder()), std::vector<std::string>{"setup.velragear"})
            << "cut off after " << allowed << " bytes";
    }
    {
        const FileSizeLimit limit(bytes.size());
        ASSERT_EQ(WriteFileSafely(target, bytes), std::nullopt);
    }
    EXPECT_EQ(ReadWhole(target), bytes);
    EXPECT_EQ(Entries(Folder()), std::vector<std::string>{"setup.velragear"});
}

INSTANTIATE_TEST_SUITE_P(Exports, SaveCutOff,
                         ::testing::Values(Payload{"set-up JSON", std::string(kSetupJson)},
                                           Payload{"table CSV", std::string(kTableCsv)},
                                           Payload{"chart SVG", ChartSvg()},
                                           Payload{"picture PNG", kPngStart}));

struct Replacement {
    const char* name;
    std::string old;
    std::string replacement;
};

void PrintTo(const Replacement& c, std::ostream* os) { *os << c.name; }

class SaveReplaces : public FileTest, public ::testing::WithParamInterface<Replacement> {};

TEST_P(SaveReplaces, ContentsExactly) {
    const fs::path target = Folder() / "table.csv";
    WriteWhole(target, GetParam().old);
    ASSERT_EQ(WriteFileSafely(target, GetParam().replacement), std::nullopt);
    EXPECT_EQ(ReadWhole(target), GetParam().replacement);
    EXPECT_EQ(Entries(Folder()), std::vector<std::string>{"table.csv"});
}

INSTANTIATE_TEST_SUITE_P(Contents, SaveReplaces,
                         ::testing::Values(
                             // An in-place write that forgot to truncate would leave the old tail.
                             Replacement{"shorter than the old", std::string(kTableCsv), "a,b\n"},
                             Replacement{"longer than the old", "a,b\n", std::string(kTableCsv)},
                             Replacement{"with zero bytes", std::string(kOld), kPngStart},
                             Replacement{"with nothing", std::string(kOld), ""},
                             Replacement{"over an empty file", "", std::string(kSetupJson)}));

TEST_F(FileTest, SaveCreatesAMissingFile) {
    const fs::path target = Folder() / "new.velragear";
    ASSERT_EQ(WriteFileSafely(target, kSetupJson), std::nullopt);
    EXPECT_EQ(ReadWhole(target), kSetupJson);
    EXPECT_EQ(Entries(Folder()), std::vector<std::string>{"new.velragear"});
}

// 255 bytes is the longest name ext4, XFS and tmpfs take; the hidden
// temporary name cannot also hold all of it.
TEST_F(FileTest, SaveTakesTheLongestName) {
    const std::string name = std::string(250, 'n') + ".json";
    ASSERT_EQ(name.size(), 255u);
    WriteWhole(Folder() / name, std::string(kOld));
    ASSERT_EQ(WriteFileSafely(Folder() / name, kSetupJson), std::nullopt);
    EXPECT_EQ(ReadWhole(Folder() / name), kSetupJson);
    EXPECT_EQ(Entries(Folder()), std::vector<std::string>{name});
}

// A relative path counts from the working folder, as in any other call.
TEST_F(FileTest, SaveTakesAPathRelativeToTheWorkingFolder) {
    const fs::path saved = fs::current_path();
    fs::current_path(Folder());
    const auto problem = WriteFileSafely("here.csv", kTableCsv);
    fs::current_path(saved);
    ASSERT_EQ(problem, std::nullopt);
    EXPECT_EQ(ReadWhole(Folder() / "here.csv"), kTableCsv);
    EXPECT_EQ(Entries(Folder()), std::vector<std::string>{"here.csv"});
}

struct ModeCase {
    const char* name;
    mode_t umask;
    std::optional<mode_t> old;  // none: the file is new
    mode_t expected;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class SaveMode : public FileTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SaveMode, IsWhatAUserExpects) {
    const fs::path target = Folder() / "chart.svg";
    const Umask mask(GetParam().umask);
    if (GetParam().old) {
        WriteWhole(target, std::string(kOld));
        ASSERT_EQ(::chmod(target.c_str(), *GetParam().old), 0);
    }
    ASSERT_EQ(WriteFileSafely(target, ChartSvg()), std::nullopt);
    EXPECT_EQ(ModeOf(target), GetParam().expected) << std::oct << ModeOf(target);
}

// A new file: 0666 with the umask's bits taken out (0666 & ~umask), as
// open(2) makes it. A replaced file keeps its own mode whatever the umask.
INSTANTIATE_TEST_SUITE_P(
    Permissions, SaveMode,
    ::testing::Values(ModeCase{"new, umask 022", 022, std::nullopt, 0644},
                      ModeCase{"new, umask 077", 077, std::nullopt, 0600},
                      ModeCase{"new, umask 027", 027, std::nullopt, 0640},
                      ModeCase{"new, umask 0", 0, std::nullopt, 0666},
                      ModeCase{"private file, umask 022", 022, 0600, 0600},
                      ModeCase{"group-writable file, umask 022", 022, 0664, 0664},
                      ModeCase{"executable file, umask 077", 077, 0751, 0751}));

}  // namespace
}  // namespace velra::test
