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
//
// Each write reads the file whole, checks and replaces it: too much for
// every keystroke in a field. The window's changes wait instead and are
// written together once no change has come for a second; closing the window
// and quitting the program write what waits at once, so nothing is lost.
#include "core/gear/settings/settings.h"
#include "ui/common/safe_file.h"

#include <QByteArray>
#include <QString>
#include <QTimer>

#include <chrono>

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
    // What the file keeps, with the changes still waiting to be written; the
    // defaults for a file that is not there. A file that cannot be read is
    // said once, as the window shows its first frame, and gives the defaults
    // too.
    Kept Read();

    // How long the changes wait for the next one before they are written.
    static constexpr std::chrono::milliseconds kWriteDelay{1000};

    // One part of the settings to write, the view with the window's
    // geometry: written kWriteDelay after the last change, or by WriteNow.
    // The first write that fails is said as it fails; later ones are not.
    void Write(const velra::gear::KeptSettings& settings, velra::gear::SettingsPart part);
    void WriteView(const velra::gear::KeptView& view, const QByteArray& geometry);
    // Writes the changes that wait, if any, without waiting: as the window
    // closes. The program's quitting calls it too.
    void WriteNow();

    // Whether the window has said that its settings are not kept.
    bool ProblemTold() const { return told_; }

  private:
    // Adds `texts`, and the geometry when given, to the changes that wait,
    // and starts the wait again.
    void Keep(const velra::gear::SettingsTexts& texts, const QByteArray* geometry);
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
    // The changes not written yet, each key's latest text.
    velra::gear::SettingsTexts waiting_;
    std::optional<QByteArray> waitingGeometry_;
    // A child of the window ("settingsWriteTimer"), so that it stops with it.
    QTimer writeTimer_;
};

}  // namespace velra::ui::gear
