#pragma once
// The gear table window's File menu: New, Open..., Save, Save As... and the
// recent files, and the window's title, which names the open file and marks
// unsaved changes. A file is read and checked by the core; a refused file is
// named with its first problem and changes nothing. A file is read and
// written only through ui/common/safe_file.h: a save replaces the old file
// whole or not at all, and reading never waits on a pipe nor reads more than
// a set-up file can hold.
//
// The open file is kept by its name's bytes (a name need not be UTF-8) and
// by what it held when it was read or saved: before Save writes over a file
// that another program changed, deleted or replaced meanwhile, the rider is
// asked whether to overwrite it, save under another name or cancel. Every
// name is shown escaped and shortened (ShownFileName).
#include "core/gear/file/setup_file.h"
#include "ui/common/safe_file.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QMenu;
class QMenuBar;
class QWidget;

namespace velra::ui::gear {

class GearSettings;

class SetupFileMenu : public QObject {
    Q_OBJECT
  public:
    // `current` gives the window's document, none while a field is invalid;
    // `show` puts a document into the window. A refused file's message
    // writes its ranges with `separator`, the window's. The recent files are
    // kept in `settings`.
    SetupFileMenu(QWidget* window, QMenuBar* bar, GearSettings& settings,
                  std::function<std::optional<velra::gear::SetupDocument>()> current,
                  std::function<void(const velra::gear::SetupDocument&)> show, char separator);

    // Each reports its own failure to the rider and returns false. A name
    // from the toolkit is taken back to the bytes of the file it shows
    // (PathBytes).
    bool OpenFile(const QString& path);
    bool SaveTo(const QString& path);
    // Save: to the open file, asking first when it changed underneath; to
    // a name chosen when none is open. False when nothing was saved.
    bool Save();
    void New();

    // Whether the window's document differs from the open file's.
    bool HasUnsavedChanges() const;
    // The window's document changed: the title's mark follows.
    void DocumentEdited();
    // Asks to save unsaved changes first; false when the rider cancels (or
    // the save failed), so that the window stays as it is.
    bool MaySetAside();
    // The open file's name as the toolkit holds it; empty when none is open.
    QString CurrentPath() const;
    // The window shows what it starts with (its kept or imported set-ups):
    // with no file open, only changes made since are the rider's to lose.
    void StartUntitled();

  private:
    // Before New or Open replaces the window's set-ups: as MaySetAside, and
    // with no file open, set-ups changed since the window started or was
    // made new are work that was never saved, so the rider is asked too; an
    // untouched window is not. (Closing the window loses nothing of them:
    // the window keeps its set-up in its settings.)
    bool MayReplace();
    void ChooseAndOpen();
    bool SaveAs();
    bool OpenPath(const std::string& path);
    bool SaveToPath(const std::string& path);
    // Before Save writes over the open file: true when it is as it was read
    // or saved, or when the rider chooses to overwrite it; Save As chosen
    // instead is done here, and `savedAs` tells whether it saved.
    bool MayOverwrite(bool& savedAs);
    void FillRecent();
    void Remember(const std::string& path);
    // The file's name and whether it has unsaved changes, in the title.
    void ShowTitle();

    QWidget* window_;
    GearSettings& settings_;
    std::function<std::optional<velra::gear::SetupDocument>()> current_;
    std::function<void(const velra::gear::SetupDocument&)> show_;
    QMenu* recent_ = nullptr;
    // The open file's bytes, its stamp and the window's document as last
    // shown from it or saved to it; while no file is open, no path or stamp,
    // and the document the window started with or was made new with.
    std::string path_;
    std::optional<FileStamp> stamp_;
    std::optional<velra::gear::SetupDocument> saved_;
    char separator_;
};

}  // namespace velra::ui::gear
