#include "ui/common/safe_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <system_error>
#include <utility>

namespace velra::ui {

namespace {

// The kernel gives up after this many links in one path; so do we.
constexpr int kMostLinksFollowed = 40;
// Names are random, so a clash is already unlikely; many in a row mean
// something else is wrong with the folder.
constexpr int kMostTemporaryNameTries = 100;
// The tag that marks a leftover of an interrupted save (a crash, a power
// cut) for what it is.
constexpr std::string_view kTemporaryTag = ".velra-save-";
constexpr std::string_view kNameLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomLetterCount = 6;
// The first step when a file turns out to hold more than its size said.
constexpr std::size_t kLeastGrowth = 4096;

FileProblem Problem(FileProblemKind kind, int error) { return {kind, error, 0}; }

// `whenMissing` tells what a missing path component means for the caller:
// when writing, only the folder can be missing.
FileProblem ProblemFromError(int error, FileProblemKind whenMissing) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return Problem(FileProblemKind::DiskFull, error);
        case EACCES:
        case EPERM:
            return Problem(FileProblemKind::NoPermission, error);
        case EROFS:
            return Problem(FileProblemKind::ReadOnlyFileSystem, error);
        case ENOENT:
        case ENOTDIR:
            return Problem(whenMissing, error);
        default:
            return Problem(FileProblemKind::Other, error);
    }
}

FileProblem ReadProblem(int error) { return ProblemFromError(error, FileProblemKind::FileMissing); }

FileProblem NotRegular() { return Problem(FileProblemKind::NotRegularFile, 0); }

// Owns one open file descriptor.
class Descriptor {
  public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    int get() const { return descriptor_; }

    // Closes now; 0 or close()'s errno. Some file systems (NFS, for one)
    // report a failed write only here. Linux releases the descriptor even
    // when close() fails, so it is never closed twice.
    int Close() { return ::close(std::exchange(descriptor_, -1)) == 0 ? 0 : errno; }

  private:
    int descriptor_;
};

// A temporary file in the target's folder, open for writing.
struct Temporary {
    Descriptor file;
    std::string name;
};

// Removes the temporary file on every way out except the rename that made
// it the target, so that a failed save leaves nothing behind.
class RemovedUnlessKept {
  public:
    RemovedUnlessKept(int folder, std::string name) : folder_(folder), name_(std::move(name)) {}
    RemovedUnlessKept(const RemovedUnlessKept&) = delete;
    RemovedUnlessKept& operator=(const RemovedUnlessKept&) = delete;
    ~RemovedUnlessKept() {
        if (!kept_) ::unlinkat(folder_, name_.c_str(), 0);
    }

    void Keep() { kept_ = true; }

  private:
    int folder_;
    std::string name_;
    bool kept_ = false;
};

// The symbolic links at the end of `path` followed to the name they lead to,
// which need not exist yet. Renaming over a link would replace the link
// itself with a plain file: the file it points at (often in another folder,
// where the user keeps it) would keep its old contents and the link would be
// gone. So a save goes to the file the link names, as an in-place write
// would.
std::variant<std::filesystem::path, FileProblem> FollowLinks(std::filesystem::path path) {
    for (int followed = 0; followed < kMostLinksFollowed; ++followed) {
        struct stat status {};
        // A name that cannot be looked at is not a link; the steps after
        // this find out what is wrong with it.
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
        std::error_code failure;
        const std::filesystem::path target = std::filesystem::read_symlink(path, failure);
        if (failure) return WriteProblemOf(failure.value());
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return Problem(FileProblemKind::Other, ELOOP);
}

// A hidden name that says which file it is the unfinished save of, or just
// the tag when the file's own name leaves no room for that.
std::variant<std::string, FileProblem> TemporaryNameFor(const std::string& name) {
    std::array<unsigned char, kRandomLetterCount> random{};
    if (::getrandom(random.data(), random.size(), 0) != static_cast<ssize_t>(random.size())) {
        return Problem(FileProblemKind::Other, errno);
    }
    std::string letters;
    for (const unsigned char byte : random) letters += kNameLetters[byte % kNameLetters.size()];
    std::string full = "." + name;
    full += kTemporaryTag;
    full += letters;
    if (full.size() <= NAME_MAX) return full;
    return std::string(kTemporaryTag) + letters;
}

// Creates the temporary file as open(2) creates any file: with `mode`
// narrowed by the umask or by the folder's default access list.
std::variant<Temporary, FileProblem> CreateTemporary(int folder, const std::string& name,
                                                     mode_t mode) {
    for (int tries = 1;; ++tries) {
        auto temporaryName = TemporaryNameFor(name);
        if (auto* problem = std::get_if<FileProblem>(&temporaryName)) return *problem;
        std::string& chosen = std::get<std::string>(temporaryName);
        const int file = ::openat(folder, chosen.c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
        if (file >= 0) return Temporary{Descriptor(file), std::move(chosen)};
        if (errno != EEXIST || tries == kMostTemporaryNameTries) return WriteProblemOf(errno);
    }
}

// 0 when every byte went out, else the errno of the write that failed. A
// write may take fewer bytes than offered (the disk filling up shows first
// as one), so the rest is offered again until it is refused outright.
int WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // A regular file takes at least one byte or says why not; taking
        // none would loop here for ever.
        if (written == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// FNV-1a: a file's bytes told apart from what another program wrote there,
// not a defence against someone crafting a collision on purpose.
std::uint64_t HashOf(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1099511628211ULL;
    }
    return hash;
}

FileStamp StampOf(const struct stat& status, std::string_view bytes) {
    return {static_cast<std::uintmax_t>(bytes.size()), status.st_mtim.tv_sec,
            status.st_mtim.tv_nsec, HashOf(bytes)};
}

}  // namespace

FileProblem WriteProblemOf(int error) {
    return ProblemFromError(error, FileProblemKind::FolderMissing);
}

std::optional<FileProblem> WriteFileSafely(const std::filesystem::path& path,
                                           std::string_view bytes, FileStamp* written) {
    auto followed = FollowLinks(path);
    if (auto* problem = std::get_if<FileProblem>(&followed)) return *problem;
    const std::filesystem::path& target = std::get<std::filesystem::path>(followed);
    const std::string name = target.filename();
    // "folder/" names the folder itself.
    if (name.empty()) return NotRegular();
    const std::filesystem::path folderPath =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");

    // Every later step works relative to this folder, which also stays the
    // same folder if its name changes meanwhile, and is flushed at the end.
    Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) return WriteProblemOf(errno);

    struct stat old {};
    bool replacing = false;
    if (::fstatat(folder.get(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0) {
        // A device node, pipe, socket or folder: renaming over it would put a
        // plain file in its place, so it is refused before anything is made.
        if (!S_ISREG(old.st_mode)) return NotRegular();
        // The rename needs only the folder's permission; a file the user may
        // not write is refused, as a write into it would be.
        if (::faccessat(folder.get(), name.c_str(), W_OK, AT_EACCESS) != 0) {
            return WriteProblemOf(errno);
        }
        replacing = true;
    } else if (errno != ENOENT) {
        return WriteProblemOf(errno);
    }

    // Only the owner may see a replacement until it has the old file's
    // permissions, which may be narrower than those of a new file.
    auto created = CreateTemporary(folder.get(), name, replacing ? S_IRUSR | S_IWUSR : 0666);
    if (auto* problem = std::get_if<FileProblem>(&created)) return *problem;
    Temporary& temporary = std::get<Temporary>(created);
    RemovedUnlessKept removal(folder.get(), temporary.name);

    if (const int error = WriteAll(temporary.file.get(), bytes)) return WriteProblemOf(error);
    if (replacing && ::fchmod(temporary.file.get(), old.st_mode & 07777) != 0) {
        return WriteProblemOf(errno);
    }
    // Without this, a full disk or an I/O error may only surface after the
    // rename, when the old contents are already gone.
    if (::fsync(temporary.file.get()) != 0) return WriteProblemOf(errno);
    // The rename keeps the modification time, so the stamp taken now is the
    // stamp of the file under its name.
    struct stat madeStatus {};
    if (::fstat(temporary.file.get(), &madeStatus) != 0) return WriteProblemOf(errno);
    if (const int error = temporary.file.Close()) return WriteProblemOf(error);
    if (::renameat(folder.get(), temporary.name.c_str(), folder.get(), name.c_str()) != 0) {
        return WriteProblemOf(errno);
    }
    removal.Keep();
    if (written != nullptr) *written = StampOf(madeStatus, bytes);
    if (::fsync(folder.get()) != 0) return WriteProblemOf(errno);
    return std::nullopt;
}

FileRead ReadFileSafely(const std::filesystem::path& path, std::size_t maxBytes) {
    auto read = ReadFileStamped(path, maxBytes);
    if (auto* problem = std::get_if<FileProblem>(&read)) return *problem;
    return std::move(std::get<StampedBytes>(read).bytes);
}

FileChange ChangeSince(const std::filesystem::path& path, const FileStamp& stamp,
                       std::size_t maxBytes) {
    const auto read = ReadFileStamped(path, maxBytes);
    if (const auto* problem = std::get_if<FileProblem>(&read)) {
        if (problem->kind == FileProblemKind::FileMissing) return FileChange::Missing;
        if (problem->kind == FileProblemKind::NotRegularFile) return FileChange::NotRegularFile;
        return FileChange::Changed;
    }
    return std::get<StampedBytes>(read).stamp == stamp ? FileChange::None : FileChange::Changed;
}

std::variant<StampedBytes, FileProblem> ReadFileStamped(const std::filesystem::path& path,
                                                        std::size_t maxBytes) {
    // One byte past the limit must fit in a string, to tell a file that grew
    // beyond it.
    maxBytes = std::min(maxBytes, std::string().max_size() - 1);
    const FileProblem tooLarge{FileProblemKind::TooLarge, 0, maxBytes};

    // Without O_NONBLOCK, opening a pipe waits for a writer, and the window
    // with it; O_NOCTTY keeps a terminal device from becoming the program's.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) return ReadProblem(errno);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return ReadProblem(errno);
    // A device such as /dev/zero never ends; a pipe may never answer.
    if (!S_ISREG(status.st_mode)) return NotRegular();
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return tooLarge;

    // The size is only where reading starts: a file may grow while it is
    // read, and the files under /proc say 0 and have more.
    const std::size_t most = maxBytes + 1;
    std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled == most) return tooLarge;
            bytes.resize(std::min(most, std::max(2 * filled, kLeastGrowth)));
        }
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            return ReadProblem(errno);
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    // The time as it was once every byte was read: a writer that came in
    // between changed it, and is then taken for a change next time.
    if (::fstat(file.get(), &status) != 0) return ReadProblem(errno);
    FileStamp stamp = StampOf(status, bytes);
    return StampedBytes{std::move(bytes), stamp};
}

}  // namespace velra::ui
