#pragma once
// Where the gear window keeps its state between runs: the user's settings
// file of the program (the main window keeps nothing there). The core reads
// and checks every key (core/gear/settings); here the file is found, read
// and written, and only the window's size and place, a blob that only the
// toolkit reads, is handled as it is.
//
// The file is read and written through ui/common/safe_file.h, as the set-up
// files are: a pipe or a folder in its place never holds the window, and a
// failed write (a full disk, no permission, a read-only disk) keeps the old
// file and is found out, which the toolkit's own settings writer does not
// always report. The toolkit still reads and writes the file's text (INI
// lines, escapes, lists), on a private copy of the file.
#include "core/gear/settings/settings.h"
#include "ui/common/safe_file.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

class QObject;

namespace velra::ui::gear {

class GearSettings {
  public:
    // `window` is the window that says a problem with the file, once.
    explicit GearSettings(QObject& window);

    // "~/.config/velra/velra.conf", where XDG_CONFIG_HOME says.
    static QString Path();

    struct Kept {
        velra::gear::SettingsRead read;
        // Empty before the window was first closed.
        QByteArray geometry;
    };
    // What the file keeps; the defaults for a file that is not there. A file
    // that cannot be read is said once, as the window shows its first frame,
    // and gives the defaults too.
    Kept Read();

    // Writes one part of the settings; the view with the window's geometry.
    // The first write that fails is said at once; later ones are not.
    void Write(const velra::gear::KeptSettings& settings, velra::gear::SettingsPart part);
    void WriteView(const velra::gear::KeptView& view, const QByteArray& geometry);

    // Whether the window has said that its settings are not kept.
    bool ProblemTold() const { return told_; }

  private:
    // Writes `texts`, and the geometry when given; says the first failure.
    void Write(const velra::gear::SettingsTexts& texts, const QByteArray* geometry);
    // The same, saying nothing: none when written, or why not.
    static std::optional<FileProblem> Written(const velra::gear::SettingsTexts& texts,
                                              const QByteArray* geometry);
    // The file's bytes, none when it is not there yet; or why it cannot be
    // read.
    static std::variant<QByteArray, FileProblem> ReadFile();
    // Says `message` unless a problem was said before: `now`, or once the
    // window has shown its first frame.
    void Tell(const QString& message, bool now);

    QObject& window_;
    bool told_ = false;
};

}  // namespace velra::ui::gear
