#pragma once
// The one way the program writes and reads the user's files: set-ups,
// table exports and pictures. A save either replaces the file whole or leaves
// the old one as it was, and says so truthfully; a read never blocks on a pipe
// nor takes more memory than its caller allows.
//
// Paths are the file system's own bytes. A name from a file dialog comes
// through QFile::encodeName(name).constData(), so that it reaches the disk in
// the encoding Qt uses for every other file name.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace velra::ui {

enum class FileProblemKind {
    DiskFull,            // no space, quota used up, or file size limit reached
    NoPermission,        // the user may not write (or read) there
    ReadOnlyFileSystem,  // the folder is on a disk mounted read-only
    FolderMissing,       // writing: the folder named in the path is not there
    FileMissing,         // reading: no file of that name
    NotRegularFile,      // a folder, pipe, device or socket; refused untouched
    TooLarge,            // reading: more bytes than the caller allows
    Other,               // any other system error; see `error`
};

struct FileProblem {
    FileProblemKind kind = FileProblemKind::Other;
    // The system's errno for the failed call; 0 when the program itself
    // refused (not a regular file, too large).
    int error = 0;
    // For TooLarge: the most bytes the caller allowed.
    std::size_t limit = 0;

    friend bool operator==(const FileProblem&, const FileProblem&) = default;
};

// What a write that failed with the system's error number `error` met.
FileProblem WriteProblemOf(int error);

// What a file held when the program last read or wrote it, so that a later
// save can tell whether another program changed it meanwhile. The size and
// the modification time alone miss a rewrite of the same size within one
// tick of the kernel's clock (a few milliseconds), so the bytes' hash is
// kept too.
struct FileStamp {
    std::uintmax_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::uint64_t hash = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Replaces the file at `path` with `bytes`, or creates it. The bytes go to a
// hidden temporary file in the same folder which only takes the file's name
// once every byte is on the disk, so on any problem the old file is as it was
// and no temporary file remains. A new file gets the permissions a plain
// create would give it; a replaced one keeps its own. A symbolic link is
// followed and the file it names is replaced; the link stays. A target that
// is not a regular file is refused before anything is written.
//
// Once the new file has taken the name, the folder is flushed so that the
// rename survives a power cut; a failure of that last step is reported too,
// although the new contents are then already in place.
//
// `written`, when given, receives the stamp of the file as written.
std::optional<FileProblem> WriteFileSafely(const std::filesystem::path& path,
                                           std::string_view bytes, FileStamp* written = nullptr);

// The bytes of a regular file of at most `maxBytes` bytes, or why not.
using FileRead = std::variant<std::string, FileProblem>;

// Reads the regular file at `path` (a symbolic link is followed). A pipe,
// device, socket or folder is refused without waiting on it; a file larger
// than `maxBytes` is refused without reading it, and one that grows past the
// limit while being read is refused after at most `maxBytes` + 1 bytes.
FileRead ReadFileSafely(const std::filesystem::path& path, std::size_t maxBytes);

// The same, with the stamp of what was read.
struct StampedBytes {
    std::string bytes;
    FileStamp stamp;
};
std::variant<StampedBytes, FileProblem> ReadFileStamped(const std::filesystem::path& path,
                                                        std::size_t maxBytes);

// How the file at `path` stands against the stamp of when it was last read
// or written: as it was, changed (or no longer readable, so that nobody can
// tell), gone, or something else than a regular file in its place (a
// folder, say).
enum class FileChange { None, Changed, Missing, NotRegularFile };
FileChange ChangeSince(const std::filesystem::path& path, const FileStamp& stamp,
                       std::size_t maxBytes);

}  // namespace velra::ui
