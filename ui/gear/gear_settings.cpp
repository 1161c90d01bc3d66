#include "ui/gear/gear_settings.h"

#include "ui/common/file_names.h"
#include "ui/common/message_boxes.h"
#include "ui/common/safe_file.h"
#include "ui/common/utf8_text.h"
#include "ui/gear/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>
#include <QTimer>

#include <cerrno>
#include <utility>
#include <variant>

namespace velra::ui::gear {

namespace {

using velra::gear::kListSeparator;

// The window's size and place, as the toolkit saves and restores it.
constexpr QLatin1StringView kGeometryKey{"window/geometry"};

// The window's settings take some two kilobytes; a file of more than a
// megabyte is not its settings, and is not read whole into memory.
constexpr std::size_t kMaxSettingsBytes = std::size_t{1} << 20;

// A value as the core reads it: a list is its entries joined by
// kListSeparator. A value of another type (a point, a blob) is no text, and
// reads as the empty text.
std::string TextOf(const QVariant& value) {
    if (value.typeId() != QMetaType::QStringList) return ToUtf8(value.toString());
    return ToUtf8(value.toStringList().join(QChar::fromLatin1(kListSeparator)));
}

QVariant ValueOf(const std::string& text) {
    const QString value = ToQString(text);
    const QChar separator = QChar::fromLatin1(kListSeparator);
    if (!value.contains(separator)) return value;
    return value.split(separator);
}

using Bytes = std::variant<QByteArray, FileProblem>;

// The settings file's text as the toolkit reads it: each key's text as the
// core reads it, and the window's geometry.
struct Parsed {
    velra::gear::SettingsTexts texts;
    QByteArray geometry;

    friend bool operator==(const Parsed&, const Parsed&) = default;
};

Parsed ParsedFrom(const QSettings& settings) {
    Parsed parsed;
    for (const QString& key : settings.allKeys()) {
        if (key == kGeometryKey)
            parsed.geometry = settings.value(key).toByteArray();
        else
            parsed.texts.emplace(ToUtf8(key), TextOf(settings.value(key)));
    }
    return parsed;
}

// The toolkit reads and writes the INI text on a copy of the file's bytes, in
// a temporary file of the program's own; it never touches the file itself.
// A copy that cannot be made is as much a reason why the settings cannot be
// kept, and is said as the file's.
class Copy {
  public:
    explicit Copy(const QByteArray& bytes) {
        errno = 0;
        made_ = file_.open() && file_.write(bytes) == bytes.size() && file_.flush();
    }
    std::optional<FileProblem> Problem() const {
        if (made_) return std::nullopt;
        return WriteProblemOf(errno);
    }
    QString Name() const { return file_.fileName(); }

  private:
    QTemporaryFile file_;
    bool made_ = false;
};

std::variant<Parsed, FileProblem> Parse(const QByteArray& bytes) {
    const Copy copy(bytes);
    if (const auto problem = copy.Problem()) return *problem;
    // A format error is a line the toolkit skipped: the rest was read.
    return ParsedFrom(QSettings(copy.Name(), QSettings::IniFormat));
}

// `bytes` with the texts of `changes` written, and its geometry when given.
Bytes Changed(const QByteArray& bytes, const Parsed& changes, bool withGeometry) {
    const Copy copy(bytes);
    if (const auto problem = copy.Problem()) return *problem;
    {
        QSettings settings(copy.Name(), QSettings::IniFormat);
        for (const auto& [key, text] : changes.texts)
            settings.setValue(ToQString(key), ValueOf(text));
        if (withGeometry) settings.setValue(kGeometryKey, changes.geometry);
        errno = 0;
        settings.sync();
        if (settings.status() == QSettings::AccessError) return WriteProblemOf(errno);
    }
    QFile written(copy.Name());
    if (!written.open(QIODevice::ReadOnly)) return WriteProblemOf(errno);
    return written.readAll();
}

}  // namespace

GearSettings::GearSettings(QObject& window) : window_(window) {
    writeTimer_.setParent(&window_);
    writeTimer_.setObjectName(QStringLiteral("settingsWriteTimer"));
    writeTimer_.setSingleShot(true);
    writeTimer_.setInterval(kWriteDelay);
    QObject::connect(&writeTimer_, &QTimer::timeout, &writeTimer_, [this] { WriteNow(); });
    // The program may end with the window open and changes waiting; the
    // window is not closed then, only destroyed.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &writeTimer_,
                     [this] { WriteNow(); });
}

QString GearSettings::Path() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/velra/velra.conf");
}

std::variant<QByteArray, FileProblem> GearSettings::ReadFile() {
    FileRead read = ReadFileSafely(QFile::encodeName(Path()).constData(), kMaxSettingsBytes);
    if (const auto* problem = std::get_if<FileProblem>(&read)) {
        // Nothing kept yet.
        if (problem->kind == FileProblemKind::FileMissing) return QByteArray();
        return *problem;
    }
    const std::string& bytes = std::get<std::string>(read);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

GearSettings::Kept GearSettings::Read() {
    const Bytes file = ReadFile();
    const auto parsed = std::holds_alternative<FileProblem>(file)
                            ? std::variant<Parsed, FileProblem>(std::get<FileProblem>(file))
                            : Parse(std::get<QByteArray>(file));
    Kept kept;
    if (const auto* problem = std::get_if<FileProblem>(&parsed)) {
        // As the window opens, after its first frame, so that the rider sees
        // what the message speaks of.
        Tell(SettingsUnreadableText(ShownPath(PathBytes(Path())), *problem), false);
        kept.read = velra::gear::ReadSettings({});
        return kept;
    }
    Parsed read = std::get<Parsed>(parsed);
    for (const auto& [key, text] : waiting_) read.texts[key] = text;
    kept.read = velra::gear::ReadSettings(read.texts);
    kept.geometry = waitingGeometry_.value_or(read.geometry);
    return kept;
}

void GearSettings::Write(const velra::gear::KeptSettings& settings,
                         velra::gear::SettingsPart part) {
    Keep(velra::gear::WriteSettings(settings, part), nullptr);
}

void GearSettings::WriteView(const velra::gear::KeptView& view, const QByteArray& geometry) {
    velra::gear::KeptSettings settings;
    settings.view = view;
    Keep(velra::gear::WriteSettings(settings, velra::gear::SettingsPart::View), &geometry);
}

void GearSettings::Keep(const velra::gear::SettingsTexts& texts, const QByteArray* geometry) {
    for (const auto& [key, text] : texts) waiting_[key] = text;
    if (geometry != nullptr) waitingGeometry_ = *geometry;
    writeTimer_.start();
}

void GearSettings::WriteNow() {
    writeTimer_.stop();
    if (waiting_.empty() && !waitingGeometry_) return;
    // Taken before the write: a message box it shows runs events, and a
    // change made meanwhile waits for a write of its own.
    const velra::gear::SettingsTexts texts = std::exchange(waiting_, {});
    const std::optional<QByteArray> geometry = std::exchange(waitingGeometry_, std::nullopt);
    if (const auto problem = Written(texts, geometry ? &*geometry : nullptr))
        Tell(SettingsUnwritableText(ShownPath(PathBytes(Path())), *problem), true);
}

std::optional<FileProblem> GearSettings::Written(const velra::gear::SettingsTexts& texts,
                                                 const QByteArray* geometry) {
    const Parsed changes{texts, geometry != nullptr ? *geometry : QByteArray()};
    const bool withGeometry = geometry != nullptr;
    // The other keys of the file stay as they are: it is read first, and a
    // file that cannot be read is not replaced.
    const Bytes file = ReadFile();
    if (const auto* problem = std::get_if<FileProblem>(&file)) return *problem;
    const QByteArray& old = std::get<QByteArray>(file);
    const auto before = Parse(old);
    if (const auto* problem = std::get_if<FileProblem>(&before)) return *problem;
    const Bytes changed = Changed(old, changes, withGeometry);
    if (const auto* problem = std::get_if<FileProblem>(&changed)) return *problem;
    const QByteArray& bytes = std::get<QByteArray>(changed);
    if (bytes == old) return std::nullopt;

    // The toolkit may report a write that was cut short as done: the new
    // text must read as the old one with the changes.
    Parsed expected = std::get<Parsed>(before);
    for (const auto& [key, text] : changes.texts) expected.texts[key] = text;
    if (withGeometry) expected.geometry = changes.geometry;
    const auto after = Parse(bytes);
    if (const auto* problem = std::get_if<FileProblem>(&after)) return *problem;
    // Cut short while said to be written: the write ran out of room, on a
    // full disk or at a file size limit.
    if (!(std::get<Parsed>(after) == expected)) return WriteProblemOf(ENOSPC);

    const QString path = Path();
    // The folder is made on the first write; when it cannot be, the write
    // says that the folder is not there.
    QDir().mkpath(QFileInfo(path).path());
    return WriteFileSafely(QFile::encodeName(path).constData(),
                           {bytes.constData(), static_cast<std::size_t>(bytes.size())});
}

void GearSettings::Tell(const QString& message, bool now) {
    if (told_) return;
    told_ = true;
    if (now) {
        ShowWarning(ToUtf8(message));
        return;
    }
    QTimer::singleShot(0, &window_, [message] { ShowWarning(ToUtf8(message)); });
}

}  // namespace velra::ui::gear
