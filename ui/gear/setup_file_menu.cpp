#include "ui/gear/setup_file_menu.h"
#include "ui/common/utf8_text.h"

#include "ui/common/event_guard.h"
#include "ui/common/file_names.h"
#include "ui/common/message_boxes.h"
#include "ui/common/safe_file.h"
#include "ui/gear/gear_settings.h"
#include "ui/gear/save_file_dialog.h"
#include "ui/gear/texts.h"

#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

#include <filesystem>
#include <variant>

namespace velra::ui::gear {

namespace {

constexpr QLatin1StringView kSuffix{"velragear"};

QString FileFilter() { return Tr("ギア設定 (*.velragear);;すべてのファイル (*)"); }

// Save, Discard or Cancel; the text is shown as it reads, with whatever the
// file's name holds ("<i>" is not taken for markup).
QMessageBox::StandardButton AskToSave(QWidget* window, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window);
    box.setDefaultButton(QMessageBox::Save);
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// What the rider chose for a file changed underneath.
enum class ChangedFileAnswer { Overwrite, SaveAs, Cancel };

ChangedFileAnswer AskAboutChange(QWidget* window, FileChange change, const QString& name) {
    QString text;
    QString overwrite;
    switch (change) {
        case FileChange::Changed:
            text = Tr("%1 は、開いた後（または保存した後）にほかのプログラムによって"
                      "変更されています。上書きすると、その変更は失われます。")
                       .arg(name);
            overwrite = Tr("上書き保存(&O)");
            break;
        case FileChange::Missing:
            text = Tr("%1 は、開いた後（または保存した後）に削除されたか、"
                      "名前が変わっています。")
                       .arg(name);
            overwrite = Tr("この名前で保存(&S)");
            break;
        case FileChange::NotRegularFile:
        case FileChange::None:
            // A folder or the like cannot be written over: only another name.
            text = Tr("%1 のあった場所に、ファイルではないもの（フォルダーなど）が"
                      "あります。")
                       .arg(name);
            break;
    }
    QMessageBox box(QMessageBox::Warning, WindowTitle(), text, QMessageBox::Cancel, window);
    box.setTextFormat(Qt::PlainText);
    QPushButton* overwriteButton =
        overwrite.isEmpty() ? nullptr : box.addButton(overwrite, QMessageBox::DestructiveRole);
    QPushButton* saveAs = box.addButton(Tr("名前を付けて保存(&A)..."), QMessageBox::AcceptRole);
    // Nothing is lost by the default: another name keeps both versions.
    box.setDefaultButton(saveAs);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (overwriteButton != nullptr && box.clickedButton() == overwriteButton)
        return ChangedFileAnswer::Overwrite;
    if (box.clickedButton() == saveAs) return ChangedFileAnswer::SaveAs;
    return ChangedFileAnswer::Cancel;
}

}  // namespace

SetupFileMenu::SetupFileMenu(QWidget* window, QMenuBar* bar, GearSettings& settings,
                             std::function<std::optional<velra::gear::SetupDocument>()> current,
                             std::function<void(const velra::gear::SetupDocument&)> show,
                             char separator)
    : QObject(window),
      window_(window),
      settings_(settings),
      current_(std::move(current)),
      show_(std::move(show)),
      separator_(separator) {
    QMenu* file = bar->addMenu(Tr("ファイル(&F)"));
    file->setObjectName(QStringLiteral("fileMenu"));
    const auto add = [&](const QString& text, const char* name, QKeySequence keys, auto handler) {
        QAction* action = file->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this,
                [this, handler] { Guarded([&] { (this->*handler)(); }); });
    };
    add(Tr("新規(&N)"), "fileNew", QKeySequence::New, &SetupFileMenu::New);
    add(Tr("開く(&O)..."), "fileOpen", QKeySequence::Open, &SetupFileMenu::ChooseAndOpen);
    add(Tr("保存(&S)"), "fileSave", QKeySequence::Save, &SetupFileMenu::Save);
    add(Tr("名前を付けて保存(&A)..."), "fileSaveAs", QKeySequence::SaveAs, &SetupFileMenu::SaveAs);
    recent_ = file->addMenu(Tr("最近使ったファイル(&R)"));
    recent_->setObjectName(QStringLiteral("recentFiles"));
    connect(recent_, &QMenu::aboutToShow, this, &SetupFileMenu::FillRecent);
    // Closing by keyboard without the window manager's help; the window's own
    // close asks about unsaved changes. Escape closes it too, as it closes
    // the program's other secondary windows.
    file->addSeparator();
    QAction* close = file->addAction(Tr("閉じる(&C)"));
    close->setObjectName(QStringLiteral("fileClose"));
    QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    closeKeys << QKeySequence(Qt::Key_Escape);
    close->setShortcuts(closeKeys);
    connect(close, &QAction::triggered, window_, &QWidget::close);
    ShowTitle();
}

bool SetupFileMenu::HasUnsavedChanges() const { return !path_.empty() && current_() != saved_; }

QString SetupFileMenu::CurrentPath() const { return QFile::decodeName(path_.c_str()); }

void SetupFileMenu::DocumentEdited() { window_->setWindowModified(HasUnsavedChanges()); }

void SetupFileMenu::ShowTitle() {
    // Without a file the title names none, and there is no file to differ from.
    window_->setWindowTitle(path_.empty() ? WindowTitle()
                                          : WindowTitleOfFile(ShownFileNameOf(path_)));
    DocumentEdited();
}

bool SetupFileMenu::MaySetAside() {
    if (!HasUnsavedChanges()) return true;
    const auto answer = AskToSave(window_, WindowTitle(),
                                  Tr("%1 への変更を保存しますか?").arg(ShownFileNameOf(path_)));
    if (answer == QMessageBox::Cancel) return false;
    return answer == QMessageBox::Discard || Save();
}

void SetupFileMenu::StartUntitled() {
    if (path_.empty()) saved_ = current_();
}

bool SetupFileMenu::MayReplace() {
    if (!path_.empty()) return MaySetAside();
    const auto current = current_();
    if (current == saved_ || current == velra::gear::SetupDocument{}) return true;
    const auto answer = AskToSave(window_, WindowTitle(), Tr("保存していない設定を保存しますか?"));
    if (answer == QMessageBox::Cancel) return false;
    if (answer == QMessageBox::Discard) return true;
    return SaveAs();
}

void SetupFileMenu::New() {
    if (!MayReplace()) return;
    show_(velra::gear::SetupDocument{});
    path_.clear();
    stamp_.reset();
    saved_ = current_();
    ShowTitle();
}

void SetupFileMenu::ChooseAndOpen() {
    if (!MayReplace()) return;
    // The dialog's own check that the file exists encodes the name it
    // shows, which has lost the bytes of a name that is not UTF-8: such a
    // file would be "not found". So the dialog takes any name, and opening
    // it finds the file by its bytes or says itself that it is missing.
    QFileDialog dialog(window_, Tr("開く"), CurrentPath(), FileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    OpenFile(dialog.selectedFiles().front());
}

bool SetupFileMenu::OpenFile(const QString& path) { return OpenPath(PathBytes(path)); }

bool SetupFileMenu::OpenPath(const std::string& path) {
    // A pipe, a device or a file far too large is refused here at once: the
    // window would otherwise wait for a writer, or read until memory ran out.
    auto bytes = ReadFileStamped(path, velra::gear::kSetupFileMaxBytes);
    if (const auto* problem = std::get_if<FileProblem>(&bytes)) {
        ShowWarning(
            ToUtf8(Tr("%1 を開けません: %2").arg(ShownPath(path), FileProblemText(*problem))));
        return false;
    }
    const StampedBytes& stamped = std::get<StampedBytes>(bytes);
    const velra::gear::SetupFileResult read = velra::gear::ReadSetupFile(stamped.bytes);
    if (!read.document) {
        ShowWarning(ToUtf8(
            Tr("%1 は読み込めません。\n%2")
                .arg(ShownFileNameOf(path), SetupFileProblemText(*read.problem, separator_))));
        return false;
    }
    show_(*read.document);
    path_ = path;
    stamp_ = stamped.stamp;
    // What the window shows of it: with a file of version 1, the climbing
    // inputs it kept.
    saved_ = current_();
    Remember(path);
    ShowTitle();
    return true;
}

bool SetupFileMenu::Save() {
    if (path_.empty()) return SaveAs();
    bool savedAs = false;
    if (!MayOverwrite(savedAs)) return savedAs;
    return SaveToPath(path_);
}

bool SetupFileMenu::MayOverwrite(bool& savedAs) {
    if (!stamp_) return true;
    const FileChange change = ChangeSince(path_, *stamp_, velra::gear::kSetupFileMaxBytes);
    if (change == FileChange::None) return true;
    switch (AskAboutChange(window_, change, ShownFileNameOf(path_))) {
        case ChangedFileAnswer::Overwrite:
            return true;
        case ChangedFileAnswer::SaveAs:
            savedAs = SaveAs();
            return false;
        case ChangedFileAnswer::Cancel:
            return false;
    }
    return false;
}

bool SetupFileMenu::SaveAs() {
    const QString path =
        ChooseNameToSave(window_, Tr("名前を付けて保存"), CurrentPath(), FileFilter(), kSuffix);
    return !path.isEmpty() && SaveTo(path);
}

bool SetupFileMenu::SaveTo(const QString& path) { return SaveToPath(PathBytes(path)); }

bool SetupFileMenu::SaveToPath(const std::string& path) {
    const auto document = current_();
    if (!document) {
        ShowWarning(ToUtf8(Tr("入力に誤りがあるため保存できません")));
        return false;
    }
    // On failure the file keeps its old contents and the window stays
    // unsaved, so that closing it still asks.
    const std::string text = velra::gear::WriteSetupFile(*document);
    FileStamp written;
    if (const auto problem = WriteFileSafely(path, text, &written)) {
        ShowWarning(
            ToUtf8(Tr("%1 に保存できません: %2").arg(ShownPath(path), FileProblemText(*problem))));
        return false;
    }
    path_ = path;
    stamp_ = written;
    saved_ = document;
    Remember(path);
    ShowTitle();
    return true;
}

void SetupFileMenu::Remember(const std::string& path) {
    // The settings keep texts: a name that is not UTF-8 opens, but is not
    // offered again.
    std::error_code failure;
    const std::string absolute = std::filesystem::absolute(path, failure).lexically_normal();
    if (failure || ToUtf8(ToQString(absolute)) != absolute) return;
    velra::gear::KeptSettings kept;
    kept.recentFiles =
        velra::gear::WithRecentFile(settings_.Read().read.settings.recentFiles, absolute);
    settings_.Write(kept, velra::gear::SettingsPart::RecentFiles);
}

void SetupFileMenu::FillRecent() {
    recent_->clear();
    const std::vector<std::string> recent = settings_.Read().read.settings.recentFiles;
    for (std::size_t i = 0; i < recent.size(); ++i) {
        const std::string path = recent[i];
        // A "&" of the name is shown, not taken for an access key.
        QString name = ShownFileNameOf(path);
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = recent_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        action->setToolTip(ShownPath(path));
        connect(action, &QAction::triggered, this, [this, path] {
            Guarded([&] {
                if (MaySetAside()) OpenPath(path);
            });
        });
    }
    if (recent.empty()) recent_->addAction(Tr("(なし)"))->setEnabled(false);
}

}  // namespace velra::ui::gear
