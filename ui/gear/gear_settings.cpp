#include "ui/gear/gear_settings.h"

#include "ui/common/message_boxes.h"
#include "ui/common/safe_file.h"
#include "ui/common/utf8_text.h"
#include "ui/gear/texts.h"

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

// What the toolkit makes of the settings file's bytes, on a copy of them in
// a temporary file: `use` reads the settings or changes them, and the
// copy's bytes afterwards are the file's text with the changes.
template <class Use>
Bytes OnACopy(const QByteArray& bytes, Use use) {
    QTemporaryFile copy;
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return FileProblem{FileProblemKind::Other, errno, 0};
    QSettings settings(copy.fileName(), QSettings::IniFormat);
    use(settings);
    settings.sync();
    // A format error is a line the toolkit skipped: the rest was read.
    if (settings.status() == QSettings::AccessError) return FileProblem{};
    QFile written(copy.fileName());
    if (!written.open(QIODevice::ReadOnly)) return FileProblem{FileProblemKind::Other, errno, 0};
    return written.readAll();
}

}  // namespace

GearSettings::GearSettings(QObject& window) : window_(window) {}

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
    Kept kept;
    Bytes file = ReadFile();
    velra::gear::SettingsTexts texts;
    if (const auto* bytes = std::get_if<QByteArray>(&file)) {
        file = OnACopy(*bytes, [&](QSettings& settings) {
            for (const QString& key : settings.allKeys()) {
                if (key == kGeometryKey)
                    kept.geometry = settings.value(key).toByteArray();
                else
                    texts.emplace(ToUtf8(key), TextOf(settings.value(key)));
            }
        });
    }
    if (const auto* problem = std::get_if<FileProblem>(&file)) {
        // As the window opens, after its first frame, so that the rider sees
        // what the message speaks of.
        Tell(SettingsUnreadableText(Path(), *problem), false);
        texts.clear();
        kept.geometry.clear();
    }
    kept.read = velra::gear::ReadSettings(texts);
    return kept;
}

void GearSettings::Write(const velra::gear::KeptSettings& settings,
                         velra::gear::SettingsPart part) {
    Write(velra::gear::WriteSettings(settings, part), nullptr);
}

void GearSettings::WriteView(const velra::gear::KeptView& view, const QByteArray& geometry) {
    velra::gear::KeptSettings settings;
    settings.view = view;
    Write(velra::gear::WriteSettings(settings, velra::gear::SettingsPart::View), &geometry);
}

void GearSettings::Write(const velra::gear::SettingsTexts& texts, const QByteArray* geometry) {
    // The other keys of the file stay as they are: it is read first, and a
    // file that cannot be read is not replaced.
    const Bytes file = ReadFile();
    Bytes changed = file;
    if (const auto* bytes = std::get_if<QByteArray>(&file)) {
        changed = OnACopy(*bytes, [&](QSettings& settings) {
            for (const auto& [key, text] : texts) settings.setValue(ToQString(key), ValueOf(text));
            if (geometry != nullptr) settings.setValue(kGeometryKey, *geometry);
        });
    }
    if (const auto* bytes = std::get_if<QByteArray>(&changed)) {
        if (*bytes == std::get<QByteArray>(file)) return;
        const QString path = Path();
        // The folder is made on the first write; when it cannot be, the
        // write says that the folder is not there.
        QDir().mkpath(QFileInfo(path).path());
        const auto problem =
            WriteFileSafely(QFile::encodeName(path).constData(),
                            {bytes->constData(), static_cast<std::size_t>(bytes->size())});
        if (!problem) return;
        changed = *problem;
    }
    Tell(SettingsUnwritableText(Path(), std::get<FileProblem>(changed)), true);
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
